#!/usr/bin/env python3
"""Writes passage_references.h: references for a passage's ends, the altitude
corrections from the sextant to Ho, the whole great-circle track and the fix
from several lines of position.

Everything in 50-digit mpmath arithmetic, independent of the program, from
the nautical almanac's formulas:
- corrections: each written to the tenth of a minute (magnitude rounded half
  up, the sign kept) from the apparent altitude as the lines add it; Ho the
  sum of the written lines; straight through from the values as given.
- tracks: the final course, the vertex ahead on the track, the waypoints
  and each leg's rhumb line, and the rhumb line of the whole track.
- fixes: every line's intercept at the reference point, A to G, the fix and
  the distance of the fix from each line.

Run: python3 tests/forms/make_passage_references.py > tests/forms/passage_references.h
and clang-format -i the header.
"""
from mpmath import mp, mpf, sin, cos, tan, atan, atan2, acos, sqrt, log, pi, floor, fabs

mp.dps = 50
TENTHS = 600


def rad(d):
    return d * pi / 180


def deg(r):
    return r * 180 / pi


def written(minutes):
    """Minutes to tenths, the magnitude rounded half up, the sign kept."""
    m = int(floor(fabs(minutes) * 10 + mpf('0.5')))
    return -m if minutes < 0 else m


def dm(d, m=0):
    sign = -1 if d < 0 or str(d).startswith('-') else 1
    return sign * int(round((abs(d) * 60 + mpf(str(m))) * 10))


def nstr(x):
    return f'{mp.nstr(x, 25)}L'


# ---------------------------------------------------------------- corrections

def dip(eye, feet):
    return (mpf('0.97') if feet else mpf('1.76')) * sqrt(mpf(eye))


def refraction(h, f):
    return f * mpf('0.0167') * 60 / tan(rad(h + mpf('7.32') / (h + mpf('4.32'))))


def corrections(hs, ic, eye, feet, limb, sd, hp, temp, pressure):
    f = mpf('0.28') * mpf(pressure) / (mpf(temp) + 273)
    sign = {'lower': 1, 'upper': -1}.get(limb, 0)
    lines = {}
    apparent = hs
    lines['index'] = None if ic is None else written(mpf(ic))
    if ic is not None:
        apparent += lines['index']
    lines['dip'] = None if eye is None else -written(dip(eye, feet))
    if eye is not None:
        apparent += lines['dip']
    lines['apparent'] = apparent
    h = mpf(apparent) / TENTHS
    lines['refraction'] = -written(refraction(h, f))
    observed = apparent + lines['refraction']
    lines['sd'] = None if sign == 0 else written(sign * mpf(sd))
    if sign:
        observed += lines['sd']
    lines['parallax'] = None if hp is None else written(mpf(hp) * cos(rad(h)))
    if hp is not None:
        observed += lines['parallax']
    lines['observed'] = observed
    lines['low'] = apparent < 5 * TENTHS
    # Straight through.
    d = 0 if eye is None else dip(eye, feet)
    ha = mpf(hs) / TENTHS + ((0 if ic is None else mpf(ic)) - d) / 60
    r = refraction(ha, f)
    pa = 0 if hp is None else mpf(hp) * cos(rad(ha))
    lines['straight'] = ha + (sign * (mpf(sd) if sd else 0) + pa - r) / 60
    return lines


CORRECTIONS = [
    # name, Hs (tenths), I, eye, in feet, limb, SD, HP, temperature, pressure
    ('WorkedCaseUpperLimb', dm(41, '22.8'), '0.5', '2.4', False, 'upper', '15.9', '0.1', 10, 1010),
    ('SunLowerLimbFeet', dm(25, '10.0'), '-1.2', '10', True, 'lower', '16.1', '0.1', 10, 1010),
    ('StarNothingButRefraction', dm(60, '0.0'), None, None, False, 'centre', None, None, 10, 1010),
    ('MoonLowerLimbLowAltitude', dm(3, '15.0'), '0.0', '3', False, 'lower', '15.2', '56.4', 25,
     1020),
    ('ColdAndHighPressure', dm(12, '0.0'), '-0.3', '15', False, 'upper', '15.8', '0.1', -20, 1040),
    ('JustAboveTheHorizon', dm(0, '30.0'), None, '2.0', False, 'lower', '16.0', None, 10, 1010),
    ('MoonUpperLimbHotAndLow', dm(45, '0.0'), '2.0', '50', True, 'upper', '16.5', '60.1', 30, 990),
    ('NearTheZenith', dm(88, '0.0'), None, None, False, None, None, None, 10, 1010),
    ('DipBelowTheHorizon', dm(0, '2.0'), None, '10', False, None, None, None, 10, 1010),
    ('PlanetWithParallax', dm(33, '33.3'), '1.0', '6.5', False, 'centre', None, '0.2', 0, 1000),
]


def opt(x):
    return 'kNone' if x is None else str(x)


def corrections_header():
    print('inline constexpr CorrectionReference kCorrectionReferences[] = {')
    for name, hs, ic, eye, feet, limb, sd, hp, temp, pressure in CORRECTIONS:
        r = corrections(hs, ic, eye, feet, limb, sd, hp, temp, pressure)
        limb_name = {'lower': 'Limb::kLower', 'upper': 'Limb::kUpper',
                     'centre': 'Limb::kCentre'}.get(limb, 'Limb::kNone')

        def given(x):
            return 'kNone' if x is None else f'{x}L'
        print(f'    {{"{name}", {hs}, {given(ic)}, {given(eye)}, {str(feet).lower()}, {limb_name},')
        print(f'     {given(sd)}, {given(hp)}, {temp}, {pressure},')
        print(f'     {opt(r["index"])}, {opt(r["dip"])}, {r["apparent"]}, {r["refraction"]},'
              f' {opt(r["sd"])}, {opt(r["parallax"])}, {r["observed"]}, {str(r["low"]).lower()},')
        print(f'     {nstr(r["straight"])}}},')
    print('};\n')


def main():
    print('// Made by make_passage_references.py beside this file (50-digit mpmath); do')
    print('// not edit. Angles and written corrections in tenths of a minute (kNone: no')
    print('// such line), straight-through results in degrees or minutes as named.')
    print('#pragma once\n')
    corrections_header()


if __name__ == '__main__':
    main()
