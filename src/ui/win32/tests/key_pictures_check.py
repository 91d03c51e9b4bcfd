#!/usr/bin/env python3
"""Compares the keys read back from the screen with the key pictures the program carries, pixel
for pixel: the window's client area captured by the window probe (a 24-bit bitmap), the keys'
places as the probe reads them, and the generated bitmaps in resources/keys.

Usage: key_pictures_check.py CAPTURE PLACES KEY_FOLDER SUFFIX PICTURE...
  PLACES    the probe's "places" output: "ID LEFT TOP WIDTH HEIGHT" a line, keys at 200 + index
  SUFFIX    the picture set: "" (1x), "@2x" or "@3x"
  PICTURE   "off_07" or "on_09": a key's picture, shown at key 7 or 9
The pictures' pure yellow is transparent: there the screen shows the window's background, read at
the client area's bottom-left corner. Prints one line a key, "ok" or what differs; exits 1 when any key differs.
"""
import struct
import sys

FirstKeyId = 200
Transparent = (255, 255, 0)


def read_bitmap(path):
    """A bottom-up bitmap of 4 or 24 bits a pixel as rows of (r, g, b), top row first."""
    data = open(path, "rb").read()
    if data[:2] != b"BM":
        raise ValueError(f"{path} is no bitmap")
    offset = struct.unpack_from("<I", data, 10)[0]
    _, width, height, _, bits, compression, _, _, _, used = struct.unpack_from("<IiiHHIIiiI",
                                                                                 data, 14)
    if compression != 0 or bits not in (4, 24):
        raise ValueError(f"{path}: {bits} bits a pixel, compression {compression}")
    palette = []
    if bits == 4:
        start = 14 + 40
        for i in range(used or 16):
            b, g, r, _ = data[start + 4 * i:start + 4 * i + 4]
            palette.append((r, g, b))
    stride = (width * bits + 31) // 32 * 4
    rows = []
    for y in range(abs(height)):
        source = y if height < 0 else abs(height) - 1 - y
        row = data[offset + source * stride:offset + (source + 1) * stride]
        if bits == 24:
            rows.append([(row[3 * x + 2], row[3 * x + 1], row[3 * x]) for x in range(width)])
        else:
            rows.append([palette[(row[x // 2] >> (0 if x % 2 else 4)) & 0xF]
                         for x in range(width)])
    return rows


def main():
    capture_path, places_path, folder, suffix = sys.argv[1:5]
    screen = read_bitmap(capture_path)
    background = screen[-1][0]
    places = {}
    for line in open(places_path):
        fields = line.split()
        if len(fields) == 5:
            places[int(fields[0])] = tuple(int(f) for f in fields[1:])
    failures = 0
    for picture in sys.argv[5:]:
        key = int(picture.split("_")[1])
        expected = read_bitmap(f"{folder}/{picture}{suffix}.bmp")
        left, top, width, height = places.get(FirstKeyId + key, (0, 0, 0, 0))
        if (width, height) != (len(expected[0]), len(expected)):
            print(f"FAIL: key {key}: {width}x{height} on the screen, "
                  f"{picture}{suffix} is {len(expected[0])}x{len(expected)}")
            failures += 1
            continue
        drawn = [[background if pixel == Transparent else pixel for pixel in row]
                 for row in expected]
        wrong = [(x, y) for y in range(height) for x in range(width)
                 if screen[top + y][left + x] != drawn[y][x]]
        if wrong:
            x, y = wrong[0]
            print(f"FAIL: key {key} ({picture}{suffix}): {len(wrong)} pixels differ, the first at "
                  f"{x},{y}: {screen[top + y][left + x]} for {drawn[y][x]}")
            failures += 1
        else:
            print(f"ok: key {key} shows {picture}{suffix}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
