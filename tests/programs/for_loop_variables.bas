' FOR loops whose variables are created, freed and shadowed while they run
DIM I%, S, K%
FOR I% = 1 TO 3
  DIM T%
  T% = I% * 10
  S = S + T%
  FREE T%
NEXT I%
PRINT I%; " "; S
COUNT(2)
PRINT "global I% "; I%
FOR K% = 5 TO 1 STEP -2
  PRINT K%;
NEXT K%
PRINT
FOR S = 0.5 TO 2
  PRINT S;
NEXT S
PRINT
FOR I% = 1 TO 2
  FREE I%
NEXT I%
END
SUB COUNT(N%)
  DIM_LOCAL I%
  FOR I% = 1 TO N%
    PRINT "local "; I%
  NEXT I%
END_SUB
