avrdude
