' Functions of objects in console mode: a file dialog writes its line on
' standard error and takes the name from standard input (an empty line or
' the end of input cancels it: "_").
DIM N$
OPEN_DIALOG 1
SAVE_DIALOG 2
BUTTON 3
N$ = FILE_NAME$(1)
PRINT N$
PRINT FILE_NAME$(2)
PRINT FILE_NAME$(1)
PRINT WIDTH(3)
PRINT CLICKED(3)
PRINT OBJECT_TYPE(2)
PRINT OBJECT_TYPE(4)
PRINT CAPTION$(0)
PRINT TEXT$(0)
