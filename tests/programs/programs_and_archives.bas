' In an empty folder: a shell script run to its end, the folder it wrote
' into zipped and unpacked elsewhere and its file read back, a text through
' the clipboard, then a program that does not exist ends the run.
DIM L$
DIR_MAKE "box"
FILE_OPEN_WRITE 1, "job.sh"
FILE_WRITELN 1, "printf 'written by the script' > box/result.txt #"
FILE_CLOSE 1
EXECUTE_WAIT "sh job.sh"
ARCHIVER_ADD "box", "box.zip"
ARCHIVER_EXTRACT "box.zip", "copy"
FILE_OPEN_READ 1, "copy\result.txt"
FILE_READLN 1, L$
FILE_CLOSE 1
PRINT L$
CLIPBOARD_STRING_COPY "on the clipboard"
PRINT CLIPBOARD_STRING_PASTE$
EXECUTE_WAIT "no_such_program_here_kx"
PRINT "not reached"
