' INKEY$ sees the characters a script types on FORM0 while the program waits for them
DIM K$, TYPED$
WHILE LEN(TYPED$) < 3
  K$ = INKEY$
  IF K$ <> "" THEN TYPED$ = TYPED$ + K$
END_WHILE
PRINT "typed "; TYPED$
END
