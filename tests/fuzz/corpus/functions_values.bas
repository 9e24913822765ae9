' Built-in functions in a running program, then the comma as decimal separator.
LABEL DONE
DIM A, T$, K%
A = 2.5
T$ = "Hello"
PRINT INT(A) + FRAC(A)
PRINT MOD(0-7, 3)
PRINT UPPER$(T$) + LOWER$(T$) + REVERSE$(T$)
PRINT MID$(T$, 2, 3) + "|" + LEFT$(T$, 1) + "|" + RIGHT$(T$, 2)
PRINT INSTR(T$, "l") + INSTR_POS(T$, "l", 4)
PRINT HEX$(255) + HEX$(0-1)
PRINT STR$(1/3)
PRINT VAL("12.5") * 2
PRINT STRING$(3, "*") + INSERT$("ac", "b", 2)
PRINT CHR$(65) + STR$(ASC("a"))
PRINT NUMERIC("1.5") + NUMERIC("x")
PRINT FILE_EXTRACT_NAME$("C:\progs\demo.bas") + FILE_EXTRACT_EXTENSION$("C:\progs\demo.bas")
PRINT LABEL("DONE") + VARIABLE("T$") * 10
K% = POWER(2, 10)
PRINT K%
SEPARATOR_IS_COMMA
PRINT A
PRINT STR$(1/4)
PRINT VAL("1,5") + 1
PRINT NUMERIC("1,5")
PRINT 0.5 * 3
SEPARATOR_IS_POINT
PRINT STR$(A)
DONE:
