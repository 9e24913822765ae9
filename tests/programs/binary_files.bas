' Binary files in an empty folder: bytes, hexadecimal texts and blocks
' written, then read back with the position and the size.
DIM I%, B%, H$, A%(8), C%(8)
FILEBIN_OPEN_WRITE 1, "data.bin"
FOR I% = 0 TO 4
  FILEBIN_WRITE 1, I% * 60
NEXT I%
FILEBIN_HEXA_WRITE 1, 3, "CAFE01"
FOR I% = 1 TO 8
  A%(I%) = 256 - I%
NEXT I%
FILEBIN_BLOCK_WRITE 1, 8, A%(1)
PRINT "written "; FILEBIN_POS(1); " "; FILEBIN_SIZE(1)
FILEBIN_CLOSE 1
FILEBIN_OPEN_READ 2, "data.bin"
PRINT "size "; FILEBIN_SIZE(2)
FOR I% = 1 TO 5
  FILEBIN_READ 2, B%
  PRINT B%; " ";
NEXT I%
PRINT ""
FILEBIN_HEXA_READ 2, 3, H$
PRINT "hexa " + H$
FILEBIN_BLOCK_READ 2, 8, C%(1)
PRINT "block "; C%(1); " "; C%(8); " "; FILEBIN_POS(2)
FILEBIN_POSITION 2, 5
PRINT "again " + FILEBIN_HEXA_READ$(2, 2); " "; FILEBIN_READ(2)
' A second number may write the same file under another name; the
' reader sees it once it goes back to a position.
FILEBIN_OPEN_WRITE 3, "./data.bin"
FILEBIN_WRITE 3, 255
FILEBIN_CLOSE 3
FILEBIN_POSITION 2, 0
PRINT "first now "; FILEBIN_READ(2); " "; FILEBIN_SIZE(2)
FILEBIN_CLOSE 2
