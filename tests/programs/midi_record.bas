' Notes recorded by --midi-record: each message's bytes, without its time.
DIM LINE$, P%
MIDI_ON
MIDI_INSTRUMENT 41
MIDI_VOLUME 70
MIDI_PLAY 69, 10
MIDI_OFF
FILE_OPEN_READ 1, "notes.txt"
WHILE FILE_EOF(1) = 0
  FILE_READLN 1, LINE$
  P% = INSTR(LINE$, " ")
  PRINT RIGHT$(LINE$, LEN(LINE$) - P%)
END_WHILE
FILE_CLOSE 1
