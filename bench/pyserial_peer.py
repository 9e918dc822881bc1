#!/usr/bin/python3
"""The serial-line benchmark's peer: what a user would write instead of the program, a plain
pyserial loop of register writes (register 05 := A5, as the benchmark's script), each sent once
the board has acknowledged the one before.

    pyserial_peer.py PORT ROWS

Prints its own CPU time and wall time per write, "cpu_us_per_tx=... wall_us_per_tx=...", and
exits 1 when an acknowledgement is missing or wrong. Needs pyserial (python3-serial).
"""
import sys
import time

import serial

WRITE_REGISTERS = 0x30
ACKNOWLEDGE = b"\xff"


def register_write(packet, address, value):
    # Command, packet number over the pair count less one, the pair, then the trailer: the sum of
    # all hex digits before it, modulo 16, in the high nibble and D in the low one.
    body = bytes([WRITE_REGISTERS, (packet & 0xF) << 4, address, value])
    digits = sum((b >> 4) + (b & 0xF) for b in body)
    return body + bytes([(digits % 16) << 4 | 0xD])


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: pyserial_peer.py PORT ROWS")
    port_name, rows = sys.argv[1], int(sys.argv[2])
    if rows < 1:
        sys.exit("ROWS must be at least 1")
    with serial.Serial(port_name, 57600, timeout=2) as port:
        port.reset_input_buffer()
        wall = time.perf_counter()
        cpu = time.process_time()
        for row in range(rows):
            port.write(register_write(row, 0x05, 0xA5))
            answer = port.read(1)
            if answer != ACKNOWLEDGE:
                sys.exit("row %d: %s instead of the acknowledgement" % (row, answer.hex() or "nothing"))
        cpu = time.process_time() - cpu
        wall = time.perf_counter() - wall
    print("cpu_us_per_tx=%.2f wall_us_per_tx=%.2f" % (cpu * 1e6 / rows, wall * 1e6 / rows))


if __name__ == "__main__":
    main()
