' Text files in an empty folder: write, append, read back line by line and
' character by character, list the folder.
DIM I%, LINE$, N%, TOTAL
FILE_OPEN_WRITE 1, "notes.txt"
FOR I% = 1 TO 3
  FILE_WRITELN 1, "line " + STR$(I%)
NEXT I%
FILE_WRITE 1, "no end"
FILE_CLOSE 1
FILE_OPEN_APPEND 2, "notes.txt"
FILE_WRITELN 2, ""
FILE_WRITELN 2, "appended"
FILE_CLOSE 2
FILE_OPEN_READ 1, "notes.txt"
WHILE FILE_EOF(1) = 0
  FILE_READLN 1, LINE$
  PRINT "[" + LINE$ + "]"
END_WHILE
FILE_CLOSE 1
' Numbers go out as texts and come back as numbers.
FILE_OPEN_WRITE 3, "numbers.txt"
FOR I% = 1 TO 4
  FILE_WRITELN 3, STR$(I% * 2.5)
NEXT I%
FILE_CLOSE 3
FILE_OPEN_READ 3, "numbers.txt"
TOTAL = 0
WHILE FILE_EOF(3) = 0
  FILE_READLN 3, LINE$
  TOTAL = TOTAL + VAL(LINE$)
END_WHILE
FILE_CLOSE 3
PRINT "total "; TOTAL
' FILE_READ stays on its line; FILE_READBUF takes characters, line ends too.
FILE_OPEN_READ 4, "notes.txt"
FILE_READ 4, LINE$
PRINT "read: " + LINE$
FILE_READ 4, LINE$
PRINT "again: [" + LINE$ + "]"
PRINT "function: " + FILE_READLN$(4)
FILE_READBUF 4, LINE$, 8
PRINT "buffer: " + LEFT$(LINE$, 6); " "; ASC(MID$(LINE$, 7, 1)); " "; ASC(RIGHT$(LINE$, 1))
FILE_CLOSE 4
FILE_OPEN_WRITE 5, "fixed.txt"
FILE_WRITEBUF 5, "ab", 4
FILE_WRITEBUF 5, "cdefgh", 3
FILE_CLOSE 5
FILE_OPEN_READ 5, "fixed.txt"
PRINT "fixed: [" + FILE_READ$(5) + "]"
FILE_CLOSE 5
' The folder, as the search lists it.
DIR_MAKE "sub"
LINE$ = FILE_FIND_FIRST$
WHILE LINE$ <> "_"
  PRINT "found " + LINE$
  LINE$ = FILE_FIND_NEXT$
END_WHILE
FILE_FIND_CLOSE
