' A function that fails gives the statement's error with the function's message, in French here.
ERROR_FRENCH
DIM T$
T$ = "abc"
PRINT LEFT$(T$, 2)
PRINT LEFT$(T$, 0-1)
