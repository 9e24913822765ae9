' the start-up cost that the other figures leave out
END
