"""Checks a screenshot (a PPM image on standard input) for the main window's
drawing area holding exactly the start-up line and nothing else.

Arguments: the left, top, width and height of the main window on the
screen, frame or not. The drawing area is found inside as the 400 x 300
rectangle of the light grey background: the rows and the columns that hold
more of it than any other control does (the background swatch, the only
other light grey, is 49 x 17).

The start-up line (0,0)-(100,100) is set, by Bresenham's method at thickness
1, at column x, row 300 - x for x = 1..100 (its start point falls on row 300,
just below the area); every other pixel shows the light grey background.
Exits 0 when so, else 1 with what differs.
"""

import sys

AREA_WIDTH, AREA_HEIGHT = 400, 300
BACKGROUND = (224, 224, 224)
# More background pixels than the swatch has, fewer than a row or column of
# the area keeps with the line drawn across it.
LEAST_IN_AREA = 100


def read_ppm(data):
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos : pos + 1].isspace():
            pos += 1
        if data[pos : pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end : end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1
    if fields[0] != b"P6":
        raise SystemExit("not a binary PPM image")
    width, height, maxval = (int(f) for f in fields[1:])
    size = 2 if maxval > 255 else 1
    pixels = data[pos:]

    def pixel(x, y):
        i = (y * width + x) * 3 * size
        return tuple(pixels[i + c * size] for c in range(3))

    return width, height, pixel


def find_area(pixel, left, top, width, height):
    rows = [
        y for y in range(top, top + height)
        if sum(pixel(x, y) == BACKGROUND for x in range(left, left + width)) >= LEAST_IN_AREA
    ]
    if not rows:
        return None
    columns = [
        x for x in range(left, left + width)
        if sum(pixel(x, y) == BACKGROUND for y in rows) >= LEAST_IN_AREA
    ]
    return columns[0], rows[0], columns[-1] - columns[0] + 1, rows[-1] - rows[0] + 1


def main():
    left, top, width, height = (int(a) for a in sys.argv[1:5])
    screen_width, screen_height, pixel = read_ppm(sys.stdin.buffer.read())
    width = min(width, screen_width - left)
    height = min(height, screen_height - top)
    area = find_area(pixel, left, top, width, height)
    if area is None or area[2:] != (AREA_WIDTH, AREA_HEIGHT):
        print(f"no 400 x 300 drawing area in the window: found {area}")
        return 1
    area_left, area_top = area[:2]
    expected = {(x, 300 - x) for x in range(1, 101)}
    drawn = {}
    for y in range(AREA_HEIGHT):
        for x in range(AREA_WIDTH):
            colour = pixel(area_left + x, area_top + y)
            if colour != BACKGROUND:
                drawn[(x, y)] = colour
    missing = sorted(expected - drawn.keys())
    extra = sorted(drawn.keys() - expected)
    colours = {drawn[p] for p in expected if p in drawn}
    if missing or extra or len(colours) != 1:
        print(f"drawing area at ({area_left},{area_top}): {len(drawn)} pixels set, "
              f"missing {missing[:5]}, extra {extra[:5]}, colours {sorted(colours)[:5]}")
        return 1
    print(f"the start-up line: exactly its {len(expected)} pixels, in {colours.pop()}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
