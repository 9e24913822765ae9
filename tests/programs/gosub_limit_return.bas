' A RETURN from the handler of the GOSUB nesting error goes on at the
' program's second statement; it never reads past the GOSUB stack
DIM D%
LABEL DOWN, CAUGHT
ON_ERROR_GOTO CAUGHT
GOSUB DOWN
END
DOWN:
D% = D% + 1
GOSUB DOWN
END
CAUGHT:
OFF_ERROR_GOTO
RETURN
