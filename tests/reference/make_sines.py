#!/usr/bin/env python3
"""Writes sines_every_tenth_minute.txt: the sine of every tenth of a minute
from 0 to 90 degrees, one a line (line n is the sine of n tenths of a
minute), to 21 significant digits, worked out with mpmath at 40 digits.
The accuracy tests derive every other function of every angle of the
circle from these and the cosines they hold (cos x = sin(90 degrees - x)).
Run: python3 make_sines.py > sines_every_tenth_minute.txt"""
from mpmath import mp, mpf, sin, pi, nstr

mp.dps = 40
TENTHS_PER_RIGHT_ANGLE = 54000
for n in range(TENTHS_PER_RIGHT_ANGLE + 1):
    value = sin(mpf(n) / 600 * pi / 180)
    print("0" if n == 0 else nstr(value, 21, min_fixed=1, max_fixed=0))
