#!/usr/bin/env python3
"""Reference lines of a page for angles typed as decimal degrees and minutes,
worked out with mpmath at 50 digits: python3 page_reference.py DEG MIN PLACES.
A quadrant angle is taken 0.1 minute inside it, as the page takes it."""
import sys
from mpmath import mp, mpf, sin, cos, log10, pi, floor, nint

mp.dps = 50

def fixed(x, places):
    """x rounded half up to `places` decimals, as text."""
    scaled = floor(x * mpf(10) ** places + mpf("0.5"))
    s = str(int(scaled)).rjust(places + 1, "0")
    return s[:-places] + "." + s[-places:]

def logarithm(L, places):
    k = int(floor(L))
    m = fixed(L - k, places)
    if m.startswith("1"):
        k, m = k + 1, fixed(mpf(0), places)
    mant = m[1:]
    signed = ("%2d. " % k) if k >= 0 else ("-%d. " % -k)
    return signed + mant + " OR (%d) " % (10 + k) + mant

def page(deg, minutes, places):
    minutes_total = abs(mpf(deg) * 60 + mpf(minutes))
    if minutes_total % 5400 == 0:
        minutes_total = mpf("0.1") if minutes_total == 0 else minutes_total - mpf("0.1")
    a = minutes_total / 60 * pi / 180
    values = [
        ("NAT. HAVERSINE = ", "LOG  HAVERSINE = ", 4, sin(a / 2) ** 2),
        ("NAT. SINE   = ", "LOG  SINE   =  ", 5, abs(sin(a))),
        ("NAT. COSEC. = ", "LOG  COSEC. =  ", 5, abs(1 / sin(a))),
        ("NAT. TAN.   = ", "LOG  TAN.   =  ", 5, abs(sin(a) / cos(a))),
        ("NAT. COTAN. = ", "LOG  COTAN. =  ", 5, abs(cos(a) / sin(a))),
        ("NAT. SECANT = ", "LOG  SECANT =  ", 5, abs(1 / cos(a))),
        ("NAT. COSINE = ", "LOG  COSINE =  ", 5, abs(cos(a))),
    ]
    lines = []
    for natural_label, log_label, positions, v in values:
        lines.append(natural_label + fixed(v, places).rjust(positions + 1 + places))
        lines.append(log_label + logarithm(log10(v), places))
    return lines

if __name__ == "__main__":
    for line in page(sys.argv[1], sys.argv[2], int(sys.argv[3])):
        print(line)
