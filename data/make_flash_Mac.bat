avrdude -c avrisp2 -P usb -p m328p -U flash:w:Tindral.hex:i
