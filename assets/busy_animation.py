"""The busy animation: four columns that rise and fall in turn, as a looping GIF."""

import math
import struct

WIDTH, HEIGHT = 45, 40
COLUMNS, COLUMN_WIDTH, COLUMN_PITCH, LOWEST = 4, 9, 12, 10
FRAMES, FRAME_CENTISECONDS = 20, 5
TRANSPARENT, COLUMN, CAP = range(3)
CAP_HEIGHT = 5


def frame_pixels(frame):
    pixels = bytearray(WIDTH * HEIGHT)
    for column in range(COLUMNS):
        rise = (1 + math.sin(2 * math.pi * (frame / FRAMES - column / 6))) / 2
        top = round((HEIGHT - LOWEST) * (1 - rise))
        for y in range(top, HEIGHT):
            start = y * WIDTH + column * COLUMN_PITCH
            pixels[start:start + COLUMN_WIDTH] = [CAP if y < top + CAP_HEIGHT else COLUMN] * COLUMN_WIDTH
    return pixels


def image_data(pixels):
    """LZW without compression: with 7-bit pixels and a table that is cleared often, each code is one byte."""
    clear, end, run = 0x80, 0x81, 100
    blocks = [bytes([clear]) + pixels[start:start + run] for start in range(0, len(pixels), run)] + [bytes([end])]
    return b"\x07" + b"".join(bytes([len(block)]) + block for block in blocks) + b"\x00"


def busy_animation(column_colour, cap_colour):
    palette = bytes.fromhex("FFFFFF" + column_colour[1:] + cap_colour[1:]).ljust(3 * 128, b"\x00")
    gif = b"GIF89a" + struct.pack("<HHBBB", WIDTH, HEIGHT, 0xF6, TRANSPARENT, 0) + palette
    gif += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"  # Loop for ever.
    for frame in range(FRAMES):
        gif += b"\x21\xf9\x04\x09" + struct.pack("<HBB", FRAME_CENTISECONDS, TRANSPARENT, 0)  # Wipe between frames.
        gif += b"\x2c" + struct.pack("<HHHHB", 0, 0, WIDTH, HEIGHT, 0) + image_data(frame_pixels(frame))
    return gif + b"\x3b"
