' Notes recorded by --midi-record: each message's bytes without its time,
' then whether the quarter note lasted one second (late, never early).
DIM LINE$, P%, T%, ON_TIME%, OFF_TIME%, HELD%
MIDI_ON
MIDI_INSTRUMENT 41
MIDI_VOLUME 70
MIDI_PLAY 69, 4
MIDI_OFF
FILE_OPEN_READ 1, "notes.txt"
WHILE FILE_EOF(1) = 0
  FILE_READLN 1, LINE$
  P% = INSTR(LINE$, " ")
  T% = VAL(LEFT$(LINE$, P% - 1))
  IF RIGHT$(LINE$, 8) = "90 45 46" THEN ON_TIME% = T%
  IF RIGHT$(LINE$, 8) = "80 45 46" THEN OFF_TIME% = T%
  PRINT RIGHT$(LINE$, LEN(LINE$) - P%)
END_WHILE
FILE_CLOSE 1
HELD% = OFF_TIME% - ON_TIME%
IF HELD% >= 1000 AND HELD% < 5000 THEN PRINT "one second"
