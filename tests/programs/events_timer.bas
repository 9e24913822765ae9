' A timer ticks three times, then its handler stops it with TIMER_OFF
DIM N%
LABEL TICK
TIMER 1
TIMER_INTERVAL 1, 50
ON_TIMER 1, TICK
END
TICK:
N% = N% + 1
PRINT "tick "; N%
IF N% = 3 THEN TIMER_OFF 1
RETURN
