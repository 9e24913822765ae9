' GOSUB nests to 999; the thousandth nested GOSUB is refused
DIM D%
LABEL DOWN
GOSUB DOWN
END
DOWN:
D% = D% + 1
IF D% = 999 THEN PRINT "depth "; D%
GOSUB DOWN
RETURN
