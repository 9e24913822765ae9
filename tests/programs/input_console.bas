' Keyboard INPUT in console mode: each INPUT reads the next line of standard
' input as if it were typed on the main window and ended with Enter.
DIM AGE%, NAME$, PRICE, A(3)
INPUT_MARK_ON
INPUT "Age"; AGE%
INPUT "Name"; NAME$
PRINT NAME$; " is "; AGE% + 1; " next year"
INPUT_MARK_OFF
INPUT_VISIBLE_OFF
INPUT "Price: "; PRICE
PRINT "price "; PRICE * 2
INPUT_VISIBLE_ON
' An empty line asks again while INPUT_REDO is on.
INPUT_REDO_ON
INPUT A(2)
PRINT "A(2) = "; A(2)
INPUT_REDO_OFF
' Without INPUT_REDO an empty line leaves the variable as it was.
INPUT A(2)
PRINT "still "; A(2)
PRINT "a", "b";
PRINT "c",
PRINT
INPUT "Last"; AGE%
