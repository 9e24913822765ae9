' SUBs with parameters and locals; a wrong parameter count ends the program
DIM X, R$
X = 10
SHOW(3, "a")
PRINT "global X "; X
NOARG()
SHOW(1, 2, 3)
END
SUB SHOW(N%, T$)
  DIM_LOCAL X
  X = N% * 2
  PRINT T$; " local X "; X
END_SUB
SUB NOARG()
  PRINT "no arguments"
  EXIT_SUB
  PRINT "never"
END_SUB
