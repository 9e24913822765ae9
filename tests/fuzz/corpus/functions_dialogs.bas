' Dialogs in console mode: the text on standard error, the answer from standard input.
DIM R%, N$
R% = MESSAGE_INFORMATION_OK("Saved")
PRINT R%
R% = MESSAGE_WARNING_YES_NO("Overwrite?")
PRINT R%
R% = MESSAGE_ERROR_YES_NO("Retry?")
PRINT R%
R% = MESSAGE_INPUT("Login", "Name?", "guest")
PRINT R%
PRINT MESSAGE_TEXT$
N$ = MESSAGE_INPUT$("Login", "City?", "Paris")
PRINT N$
PRINT FTESTII$(1, 2)
TESTIII 1.5, 2.5, 0-3
TESTRRR 1/4, 2, 3
TESTSSS "a", "b" + "c", 1 + 2
R% = MESSAGE_INPUT("Login", "Again?", "kept")
PRINT R%
PRINT MESSAGE_TEXT$
R% = MESSAGE_CONFIRMATION_YES_NO("At end of input?")
PRINT R%
