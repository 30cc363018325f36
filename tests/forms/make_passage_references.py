#!/usr/bin/env python3
"""Writes the references for a passage's ends: the altitude corrections from
the sextant to Ho (correction_references.h), the whole great-circle track
(track_extras_references.h) and the fix from several lines of position
(fix_references.h).

Everything in 50-digit mpmath arithmetic, independent of the program, from
the nautical almanac's formulas:
- corrections: each written to the tenth of a minute (magnitude rounded half
  up, the sign kept) from the apparent altitude as the lines add it; Ho the
  sum of the written lines; straight through from the values as given.
- tracks: the final course, the vertex ahead on the track, the waypoints
  and each leg's rhumb line, and the rhumb line of the whole track.
- fixes: every line's intercept at the reference point, A to G, the fix and
  the distance of the fix from each line.

Run: python3 tests/forms/make_passage_references.py corrections|tracks|fixes
> tests/forms/correction_references.h (track_extras_references.h,
fix_references.h) and clang-format -i the header.
"""
import sys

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

# ---------------------------------------------------------------- the whole track

def vec(lat, lon):
    return [cos(rad(lat)) * cos(rad(lon)), cos(rad(lat)) * sin(rad(lon)), sin(rad(lat))]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def unit(a):
    n = sqrt(dot(a, a))
    return [x / n for x in a]


def normal_lon(d):
    d = d % 360
    return d - 360 if d > 180 else d


def course(lat1, lon1, lat2, lon2):
    dlo = rad(lon2 - lon1)
    c = deg(atan2(sin(dlo) * cos(rad(lat2)),
                  cos(rad(lat1)) * sin(rad(lat2)) - sin(rad(lat1)) * cos(rad(lat2)) * cos(dlo)))
    return c % 360


def rhumb(lat1, lon1, lat2, lon2):
    dlo = normal_lon(lon2 - lon1)
    dpsi = log(tan(pi / 4 + rad(lat2) / 2) / tan(pi / 4 + rad(lat1) / 2))
    c = deg(atan2(rad(dlo), dpsi)) % 360
    if lat1 == lat2:
        return c, 60 * fabs(dlo) * cos(rad(lat1))
    return c, fabs(60 * (lat2 - lat1) / cos(rad(c)))


def whole_track(lat1, lon1, lat2, lon2, step):
    """Degrees in. The vertex by vectors: the points of the track's circle
    nearest the poles, measured along the direction of travel from the
    first position; the one between the points, else the one within 90
    degrees of the first."""
    p1, p2 = vec(lat1, lon1), vec(lat2, lon2)
    d = deg(atan2(sqrt(dot(cross(p1, p2), cross(p1, p2))), dot(p1, p2)))
    n = unit(cross(p1, p2))
    r = {'final': (course(lat2, lon2, lat1, lon1) + 180) % 360}
    pole = [mpf(0), mpf(0), mpf(1)]
    along_pole = dot(pole, n)
    if fabs(fabs(along_pole) - 1) < mpf(10) ** -40:
        r['vertex'] = ('none', 0, 0, 'kBetween')
    else:
        v = unit([pole[i] - along_pole * n[i] for i in range(3)])
        candidates = []
        for w in (v, [-x for x in v]):
            theta = deg(atan2(dot(cross(p1, w), n), dot(p1, w)))
            candidates.append((w, 0 < theta < d, theta))
        between = [c for c in candidates if c[1]]
        best = between[0] if between else [c for c in candidates if fabs(c[2]) <= 90][0]
        w, between, theta = best
        lat = deg(atan2(w[2], sqrt(w[0] ** 2 + w[1] ** 2)))
        is_pole = fabs(fabs(lat) - 90) < mpf(10) ** -30
        lon = 0 if is_pole else deg(atan2(w[1], w[0]))
        place = ('kAtStart' if fabs(theta) < mpf(10) ** -20 else 'kBetween' if between
                 else 'kBehindFirst' if theta < 0 else 'kBeyondSecond')
        r['vertex'] = ('pole' if is_pole else 'point', lat, lon, place)
    # Waypoints where the circle crosses every step of longitude.
    dlo = normal_lon(lon2 - lon1)
    points = []
    if step and dlo not in (0, 180, -180):
        sign = 1 if dlo > 0 else -1
        points.append((mpf(lat1), mpf(lon1)))
        k = 1
        while k * step < fabs(dlo) - mpf(10) ** -9:
            lon = normal_lon(lon1 + sign * k * mpf(step))
            lat = deg(atan(-(n[0] * cos(rad(lon)) + n[1] * sin(rad(lon))) / n[2]))
            points.append((lat, lon))
            k += 1
        points.append((mpf(lat2), mpf(lon2)))
    r['points'] = points
    r['legs'] = [rhumb(a[0], a[1], b[0], b[1]) for a, b in zip(points, points[1:])]
    r['rhumb'] = rhumb(lat1, lon1, lat2, lon2)
    r['longer'] = r['rhumb'][1] - 60 * d
    return r


WHOLE_TRACKS = [
    # name, lat1, lon1, lat2, lon2 (tenths, east positive), waypoints every (degrees)
    ('AcrossTheAtlantic', dm(50, '12.3'), dm(-4, '30.0'), dm(40, '40.0'), dm(-73, '50.0'), 10),
    ('EastAcrossTheDateLine', dm(-35, '0.0'), dm(175, '0.0'), dm(-20, '0.0'), dm(-170, '0.0'), 5),
    ('WestAcrossTheDateLine', dm(10, '0.0'), dm(-170, '0.0'), dm(20, '0.0'), dm(160, '0.0'), 7),
    ('NorthPacificOverTheDateLine', dm(35, '0.0'), dm(140, '0.0'), dm(37, '48.0'),
     dm(-122, '30.0'), 10),
    ('SydneyToCallao', dm(-33, '51.6'), dm(151, '12.0'), dm(-12, '3.0'), dm(-77, '9.0'), 15),
    ('AcrossTheEquator', dm(-10, '0.0'), dm(-20, '0.0'), dm(50, '0.0'), dm(10, '0.0'), 7.5),
    ('FromTheEquator', dm(0, '0.0'), dm(0, '0.0'), dm(30, '0.0'), dm(60, '0.0'), 20),
    ('AlongAParallel', dm(30, '0.0'), dm(-10, '0.0'), dm(30, '0.0'), dm(-40, '0.0'), 10),
    ('AlongTheEquator', dm(0, '0.0'), dm(10, '0.0'), dm(0, '0.0'), dm(40, '0.0'), 20),
    ('DueSouthOnAMeridian', dm(50, '0.0'), dm(-10, '0.0'), dm(30, '0.0'), dm(-10, '0.0'), 0),
    ('OverThePole', dm(70, '0.0'), dm(0, '0.0'), dm(80, '0.0'), dm(180, '0.0'), 0),
]

MOST_POINTS = 16


def array(values):
    values = list(values)
    values += [0] * (MOST_POINTS - len(values))
    return '{' + ', '.join(nstr(mpf(v)) for v in values) + '}'


def whole_tracks_header():
    print('inline constexpr TrackExtrasReference kTrackExtrasReferences[] = {')
    for name, lat1, lon1, lat2, lon2, step in WHOLE_TRACKS:
        r = whole_track(mpf(lat1) / TENTHS, mpf(lon1) / TENTHS, mpf(lat2) / TENTHS,
                        mpf(lon2) / TENTHS, mpf(step))
        kind, vlat, vlon, place = r['vertex']
        assert len(r['points']) <= MOST_POINTS
        print(f'    {{"{name}", {lat1}, {lon1}, {lat2}, {lon2}, {step}L, {nstr(r["final"])},')
        print(f'     VertexKind::k{kind.capitalize()}, {nstr(vlat)}, {nstr(vlon)}, VertexPlace::{place},')
        print(f'     {len(r["points"])}, {array(p[0] for p in r["points"])},')
        print(f'     {array(p[1] for p in r["points"])},')
        print(f'     {array(leg[0] for leg in r["legs"])},')
        print(f'     {array(leg[1] for leg in r["legs"])},')
        print(f'     {nstr(r["rhumb"][0])}, {nstr(r["rhumb"][1])}, {nstr(r["longer"])}}},')
    print('};\n')




# ---------------------------------------------------------------- the fix

def fix(lines):
    """lines: (lat, lon, zn, p, run or None), degrees and miles. Every line
    brought to the first line's assumed position; the fix by solving the
    normal equations of the least squares in x = DLat and y = DLo cos L0
    (minutes), the distance of the fix from each line."""
    from mpmath import matrix, lu_solve
    lat0, lon0 = mpf(lines[0][0]), mpf(lines[0][1])
    reduced = []
    for lat, lon, zn, p, run in lines:
        z = rad(mpf(zn))
        dlo = normal_lon(mpf(lon) - lon0)
        moved = 60 * ((mpf(lat) - lat0) * cos(z) + dlo * cos(rad(lat0)) * sin(z))
        advanced = 0 if run is None else mpf(run[1]) * cos(rad(mpf(run[0])) - z)
        reduced.append((z, mpf(p) + moved + advanced))
    r = {'p': [q for _, q in reduced]}
    r['a'] = sum(cos(z) ** 2 for z, _ in reduced)
    r['b'] = sum(sin(z) * cos(z) for z, _ in reduced)
    r['c'] = sum(sin(z) ** 2 for z, _ in reduced)
    r['d'] = sum(q * cos(z) for z, q in reduced)
    r['e'] = sum(q * sin(z) for z, q in reduced)
    r['g'] = r['a'] * r['c'] - r['b'] ** 2
    zs = [float(zn) for _, _, zn, _, _ in lines]
    parallel = all(min(abs(x - y) % 180, 180 - abs(x - y) % 180) <= 10
                   for i, x in enumerate(zs) for y in zs[i + 1:])
    r['nofix'] = 'kTooFew' if len(lines) < 2 else 'kParallel' if parallel else 'kNone'
    if r['nofix'] != 'kNone':
        r.update(dlat=0, dlon=0, lat=0, lon=0, far=0, dist=[0] * len(lines))
        return r
    normal = matrix([[r['a'], r['b']], [r['b'], r['c']]])
    x, y = lu_solve(normal, matrix([r['d'], r['e']]))
    r['dlat'] = x
    r['dlon'] = y / cos(rad(lat0))
    r['lat'] = lat0 + x / 60
    r['lon'] = normal_lon(lon0 + r['dlon'] / 60)
    r['far'] = sqrt(x ** 2 + y ** 2)
    r['dist'] = [q - (x * cos(z) + y * sin(z)) for z, q in reduced]
    return r


FIXES = [
    # name, lines: (lat, lon, Zn, intercept toward positive, run (course, miles) or None)
    ('WorkedCaseThreeLines', [(41, -50, 60, '4.0', None), (41, -50, 180, '-2.5', None),
                              (41, -50, 300, '1.5', None)]),
    ('TwoLinesCross', [(41, -50, 45, '3.0', None), (41, -50, 135, '-2.0', None)]),
    ('ThreeLinesFromSeveralPositions',
     [(41, -50, 60, '4.0', None), ('41.083333333333333333', '-50.166666666666666667', 170, '-3.0', None),
      ('40.916666666666666667', '-49.833333333333333333', 300, '1.5', None)]),
    ('RunningFixOfTwoSights', [(-33.5, 151.25, 95, '6.2', (20, 18.5)),
                               ('-33.25', '151.5', 350, '-3.1', None)]),
    ('FiveLinesWithARun',
     [(50, -4.5, 20, '2.1', None), ('50.1', '-4.6', 95, '-1.4', None),
      ('49.95', '-4.4', 160, '0.8', (45, 10)), (50, -4.5, 230, '3.3', None),
      ('50.05', '-4.45', 310, '-0.6', None)]),
    ('AcrossTheDateLine', [(10, 179.8, 40, '2.0', None), (10, -179.9, 150, '1.0', None),
                           ('10.1', 179.9, 270, '-1.5', None)]),
    ('FarFromTheReference', [(20, 30, 10, '30.0', None), (20, 30, 100, '25.0', None)]),
    ('ParallelPair', [(41, -50, 60, '4.0', None), (41, -50, 245, '2.5', None)]),
    ('OneLine', [(41, -50, 60, '4.0', None)]),
]

MOST_LINES = 5


def fixes_header():
    print('inline constexpr FixReference kFixReferences[] = {')
    for name, lines in FIXES:
        r = fix(lines)

        def pad(values):
            values = list(values)
            values += [0] * (MOST_LINES - len(values))
            return '{' + ', '.join(nstr(mpf(v)) for v in values) + '}'
        entries = []
        for lat, lon, zn, p, run in lines:
            course, miles = run if run else (-1, 0)
            entries.append(f'{{{nstr(mpf(lat))}, {nstr(mpf(lon))}, {zn}, {p}L, {course}, {miles}L}}')
        print(f'    {{"{name}", {len(lines)}, {{{", ".join(entries)}}},')
        print(f'     {pad(r["p"])},')
        print(f'     {nstr(r["a"])}, {nstr(r["b"])}, {nstr(r["c"])}, {nstr(r["d"])}, {nstr(r["e"])},')
        print(f'     {nstr(r["g"])}, NoFix::{r["nofix"]}, {nstr(mpf(r["dlat"]))}, {nstr(mpf(r["dlon"]))},')
        print(f'     {nstr(mpf(r["lat"]))}, {nstr(mpf(r["lon"]))}, {nstr(mpf(r["far"]))}, {pad(r["dist"])}}},')
    print('};\n')

HEADERS = {'corrections': lambda: corrections_header(), 'tracks': lambda: whole_tracks_header(),
           'fixes': lambda: fixes_header()}


def main():
    print('// Made by make_passage_references.py beside this file (50-digit mpmath); do')
    print('// not edit. Angles and written corrections in tenths of a minute (kNone: no')
    print('// such line), straight-through results in degrees or nautical miles.')
    print('#pragma once\n')
    HEADERS[sys.argv[1]]()


if __name__ == '__main__':
    main()
