#!/usr/bin/env python3
"""Writes typed_angles.txt: the seven functions of navigation of angles as a
user types them, each rounded to 5, 7, 9 and 11 places from its true value,
worked out with mpmath at 150 digits from the exact fraction the angle's
decimal text stands for.

Each line: TEXT PLACES FUNCTION NATURAL LOGARITHM, where NATURAL and
LOGARITHM are floor(x * 10^PLACES + 1/2) (the value rounded, halves up, as a
count of its last place; "-" for a natural value too large to count so), x
being the function's value at the angle the page is made for: |degrees * 60 +
minutes| minutes, moved 0.1 minute inside a multiple of 90 degrees it lies
on (0 up to 0.1'), reduced modulo 360 degrees. TEXT is DEGREES or
DEGREES:MINUTES, as `brasswick page` takes it.

    python3 tests/reference/make_typed_angles.py > tests/reference/typed_angles.txt
"""
import random
from fractions import Fraction

from mpmath import mp, mpf, sin, cos, log10, pi, floor

mp.dps = 150
FUNCTIONS = ["haversine", "sine", "cosecant", "tangent", "cotangent", "secant", "cosine"]


def exact(text):
    """The fraction a decimal text stands for, exponent included."""
    mantissa, _, exponent = text.lower().partition("e")
    value = Fraction(mantissa)
    return value * Fraction(10) ** int(exponent or 0)


def page_minutes(text):
    degrees, _, minutes = text.partition(":")
    a = abs(exact(degrees) * 60 + (exact(minutes) if minutes else 0))
    if a % 5400 == 0:
        a = Fraction(1, 10) if a == 0 else a - Fraction(1, 10)
    return a % 21600


def radians(minutes):
    return mpf(minutes.numerator) / minutes.denominator * pi / 10800


def values(minutes):
    h = minutes if minutes <= 10800 else 21600 - minutes
    q = h if h <= 5400 else 10800 - h
    # Through the octant, so that the distance to 90 degrees keeps its digits.
    if q <= 2700:
        s, c = sin(radians(q)), cos(radians(q))
    else:
        s, c = cos(radians(5400 - q)), sin(radians(5400 - q))
    half = h / 2
    hs = sin(radians(half)) if half <= 2700 else cos(radians(5400 - half))
    return [hs * hs, s, 1 / s, s / c, c / s, 1 / c, c]


def rounded(x, places):
    return int(floor(x * mpf(10) ** places + mpf(1) / 2))


def angles():
    texts = []
    # A hair from each quadrant angle, on either side, as long decimals.
    for q in (0, 90, 180, 270, 360):
        for k in (7, 10, 13, 15, 20, 30, 40):
            hair = "0." + "0" * (k - 1) + "1"
            below = Fraction(q) - exact(hair)
            above = Fraction(q) + exact(hair)
            for value in (below, above):
                if value > 0:
                    texts.append(decimal_text(value, k))
    # Hundredths of a minute near the poles of the reciprocal functions.
    for degrees, minutes in ((0, "0.0{}"), (89, "59.9{}"), (179, "59.9{}"), (180, "0.0{}"),
                             (269, "59.9{}"), (270, "0.0{}"), (359, "59.9{}")):
        for digit in range(1, 10):
            texts.append(f"{degrees}:{minutes.format(digit)}")
    # Nine-decimal degrees all round the circle.
    generator = random.Random(32)
    for _ in range(60):
        texts.append(f"{generator.randrange(0, 360)}.{generator.randrange(0, 10**9):09d}")
    # Halves of a tenth of a minute.
    for text in ("0:21.55", "89:59.95", "47:13.45", "359:59.95", "0:0.05"):
        texts.append(text)
    # Huge angles, and the cases that were wrong before.
    texts += ["1e28", "1e30", "1e300", "3600000000.1", "100000000000000000.1", "1.2345e300",
              "0:0.06", "0:28", "1:20.9", "0:0.0001", "89:59.99", "32:34.47", "89.9999999",
              "89.9999999999999", "269.9994", "179:59.999", "89.9:6", "-30", "30:-30"]
    # Beyond the long double range: the values are worked scaled.
    texts += ["1e-400", "1e-4000", "0:1e-5000", "1e-32000", "180.0000000000000000000000000001"]
    return texts


def decimal_text(value, decimals):
    whole = int(value)
    fraction = value - whole
    digits = str(int(fraction * 10**decimals)).rjust(decimals, "0")
    return f"{whole}.{digits}"


def main():
    for text in angles():
        minutes = page_minutes(text)
        functions = values(minutes)
        for places in (5, 7, 9, 11):
            for name, x in zip(FUNCTIONS, functions):
                natural = rounded(x, places) if x < mpf(10) ** 25 else "-"
                print(text, places, name, natural, rounded(log10(x), places))


main()
