#!/bin/sh
# Writes AVR_firmware/main.hex into the board's MCU with the avrdude programmer. "Update Firm." puts
# this file's path into the command box on the Firm. page; Return there runs it.
# Made for the common choice: an "Atmel AVR ISP mkII" on USB and an ATmega328p. Edit the line below
# for yours: -c usbasp for a USBasp; -p atmega168p or -p atmega2560 for those MCUs.
cd "$(dirname "$0")/AVR_firmware" || exit 1
exec avrdude -c avrispmkII -P usb -p atmega328p -U flash:w:main.hex:i
