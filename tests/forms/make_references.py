#!/usr/bin/env python3
"""Writes form_references.h: reference lines of sights and great-circle tracks.

Each line is worked as a navigator works it from tables, in 50-digit mpmath
arithmetic independent of the program: every table value is the true value
rounded half up to the places; each sum is the sum of the written values;
each angle is the true angle of the written value, rounded half up to the
tenth of a minute. The straight-through results are the formulas in 50-digit
arithmetic from the angles as given. A written haversine of 1 or more is
180 degrees and one of 0 or less 0 degrees; on the meridian (an hour angle
of 0 or 180 degrees) Z is 0 or 180 degrees by the rule; the azimuth of a
body at the zenith or the nadir, or of an observer at a pole, is not worked,
nor where the tables give an altitude of 90 degrees.

Beside the named cases: a table of the forms' faults, each with the note the
form must write, and a sweep of random sights and tracks (fixed seed) with
the form's results and the straight-through ones.

Run: python3 tests/forms/make_references.py > tests/forms/form_references.h
and clang-format -i the header.
"""
import random

from mpmath import mp, mpf, sin, cos, asin, sqrt, log10, pi, floor, fabs

mp.dps = 50
TENTHS = 600  # tenths of a minute in a degree


def deg(t):
    return mpf(t) / TENTHS


def rad(d):
    return d * pi / 180


def hav(d):
    return sin(rad(d) / 2) ** 2


def units(x, places):
    return int(floor(x * 10**places + mpf('0.5')))


def tabular_log(x, places):
    """The tabular logarithm in units of the last place; 0 for an infinite one,
    as the program holds an infinity."""
    if x <= 0 or x > mpf(10) ** 40:
        return 0
    return units(log10(x) + 10, places)


def cos_d(tenths):
    """cos of an angle in tenths, exactly 0 at 90 degrees."""
    return mpf(0) if abs(tenths) == 90 * TENTHS else cos(rad(deg(abs(tenths))))


def archav(h):
    h = min(max(h, mpf(0)), mpf(1))
    return 2 * asin(sqrt(h)) * 180 / pi


def tenths_of(d):
    return int(floor(d * TENTHS + mpf('0.5')))


def naming(a, b):
    if a == 0 or b == 0:
        return 'Naming::kNeither'
    return 'Naming::kSame' if (a > 0) == (b > 0) else 'Naming::kContrary'


def altitude(lat, dec, lha, places):
    """lat, dec, lha in tenths; returns the lines of the altitude working."""
    p10 = 10**places
    r = {}
    zero = lha % (360 * TENTHS) == 0
    r['logHavHour'] = 0 if zero else tabular_log(hav(deg(lha)), places)
    r['logCosLat'] = tabular_log(cos_d(lat), places)
    r['logCosDec'] = tabular_log(cos_d(dec), places)
    if zero or abs(lat) == 90 * TENTHS or abs(dec) == 90 * TENTHS:
        r['logHavTheta'] = 0
        r['natHavTheta'] = 0
    else:
        r['logHavTheta'] = r['logHavHour'] + r['logCosLat'] + r['logCosDec'] - 20 * p10
        r['natHavTheta'] = units(mpf(10) ** (mpf(r['logHavTheta']) / p10 - 10), places)
    r['naming'] = naming(lat, dec)
    r['latDec'] = abs(lat - dec)
    r['natHavLatDec'] = units(hav(deg(r['latDec'])), places)
    r['natHavZd'] = r['natHavTheta'] + r['natHavLatDec']
    r['zd'] = tenths_of(archav(mpf(r['natHavZd']) / p10))
    r['alt'] = 90 * TENTHS - r['zd']
    return r


def undefined_at(lat, dec, hour):
    """Why the azimuth of these inputs (any units, hour angle in degrees) has
    no value: 'pole', 'zenith', 'nadir' or None."""
    if abs(lat) == 90:
        return 'pole'
    if hour == 0 and lat == dec:
        return 'zenith'
    if hour == 180 and lat == -dec:
        return 'nadir'
    return None


def meridian_z(lat, dec, hour):
    if hour == 0:
        return 0 if dec > lat else 180
    if hour == 180:
        return 0 if lat + dec > 0 else 180
    return None


def azimuth(lat, dec, hour, alt, places):
    """Returns (why undefined or None, by rule, lines or None)."""
    why = undefined_at(deg(lat), deg(dec), deg(hour))
    if why:
        return why, False, None
    rule = meridian_z(deg(lat), deg(dec), deg(hour))
    if rule is not None:
        return None, True, {'z': rule * TENTHS}
    if abs(alt) == 90 * TENTHS:
        return 'unresolved', False, None
    p10 = 10**places
    r = {}
    r['p'] = 90 * TENTHS - dec
    r['natHavP'] = units(hav(deg(r['p'])), places)
    r['latLessAlt'] = lat - alt
    r['natHavLatLessAlt'] = units(hav(deg(r['latLessAlt'])), places)
    r['difference'] = r['natHavP'] - r['natHavLatLessAlt']
    r['logDifference'] = tabular_log(mpf(r['difference']) / p10, places)
    r['logSecLat'] = tabular_log(1 / cos_d(lat), places)
    r['logSecAlt'] = tabular_log(1 / cos_d(alt), places)
    if r['difference'] <= 0:
        r['logHavZ'] = 0
        r['z'] = 0
    else:
        r['logHavZ'] = r['logDifference'] + r['logSecLat'] + r['logSecAlt'] - 20 * p10
        r['z'] = tenths_of(archav(mpf(10) ** (mpf(r['logHavZ']) / p10 - 10)))
    return None, False, r


def straight(lat, dec, hour):
    """Degrees in; ZD, the altitude and Z (None when undefined)."""
    why = undefined_at(lat, dec, hour)
    if why == 'zenith':
        return mpf(0), mpf(90), None
    if why == 'nadir':
        return mpf(180), mpf(-90), None
    h = hav(hour) * cos(rad(lat)) * cos(rad(dec)) + hav(lat - dec)
    zd = archav(h)
    alt = 90 - zd
    if why:
        return zd, alt, None
    rule = meridian_z(lat, dec, hour)
    if rule is not None:
        return zd, alt, mpf(rule)
    hz = (hav(90 - dec) - hav(lat - alt)) / (cos(rad(lat)) * cos(rad(alt)))
    return zd, alt, archav(hz)


KEYS = ['p', 'natHavP', 'latLessAlt', 'natHavLatLessAlt', 'difference', 'logDifference',
        'logSecLat', 'logSecAlt', 'logHavZ', 'z']


def lines(r, a):
    a = dict(dict.fromkeys(KEYS, 0), **(a or {}))
    return ', '.join(str(v) for v in [
        r['logHavHour'], r['logCosLat'], r['logCosDec'], r['logHavTheta'], r['natHavTheta'],
        r['naming'], r['latDec'], r['natHavLatDec'], r['natHavZd'],
        r['zd'], r['alt'], a['p'], a['natHavP'], a['latLessAlt'], a['natHavLatLessAlt'],
        a['difference'], a['logDifference'], a['logSecLat'], a['logSecAlt'], a['logHavZ'],
        a['z']])


def sight_results(lat, dec, lha, places):
    """The form's altitude working, its azimuth, Zn (tenths, or -1) and the
    straight-through ZD, altitude and Zn (degrees, or -1)."""
    r = altitude(lat, dec, lha, places)
    why, rule, a = azimuth(lat, dec, lha, r['alt'], places)
    east = lha > 180 * TENTHS
    zn = -1 if why else a['z'] if east or rule else (360 * TENTHS - a['z']) % (360 * TENTHS)
    zd, alt, z = straight(deg(lat), deg(dec), deg(lha))
    zn_straight = -1 if z is None else z if east or z == 0 else 360 - z
    return r, why, a, zn, zd, alt, zn_straight


def longitude_difference(lon1, lon2):
    dlo = (lon2 - lon1) % (360 * TENTHS)
    return dlo - 360 * TENTHS if dlo > 180 * TENTHS else dlo


def track_results(lat1, lon1, lat2, lon2, places):
    dlo = longitude_difference(lon1, lon2)
    r = altitude(lat1, lat2, abs(dlo), places)
    why, rule, a = azimuth(lat1, lat2, abs(dlo), r['alt'], places)
    east = 0 < dlo < 180 * TENTHS
    course = -1 if why else a['z'] if east else (360 * TENTHS - a['z']) % (360 * TENTHS)
    zd, alt, z = straight(deg(lat1), deg(lat2), deg(abs(dlo)))
    course_straight = -1 if z is None else z if east or z in (0, 180) else 360 - z
    return dlo, r, why, a, course, zd, alt, course_straight


def dm(d, m=0):
    """Degrees and minutes to signed tenths of a minute."""
    sign = -1 if d < 0 or str(d).startswith('-') else 1
    return sign * int(round((abs(d) * 60 + mpf(str(m))) * 10))


SIGHTS = [
    # name, L, d, LHA (tenths), places
    ('WorkedCase', dm(50, '12.3'), dm(-20, '5.1'), dm(310, '12.0'), 5),
    ('WorkedCaseElevenPlaces', dm(50, '12.3'), dm(-20, '5.1'), dm(310, '12.0'), 11),
    ('NorthSameNameWest', dm(42, '30.0'), dm(15, '20.4'), dm(45, '10.2'), 5),
    ('SouthSameNameEast', dm(-33, '51.6'), dm(-23, '26.1'), dm(330, '5.5'), 7),
    ('SouthContraryNameWest', dm(-12, '3.7'), dm(8, '44.2'), dm(100, '0.0'), 5),
    ('EastOfTheLowerMeridian', dm(60, '0.0'), dm(40, '0.0'), dm(181, '30.0'), 5),
    ('WestOfTheLowerMeridian', dm(60, '0.0'), dm(40, '0.0'), dm(178, '30.0'), 9),
    ('NearTheZenith', dm(20, '0.0'), dm(19, '15.0'), dm(1, '0.0'), 5),
    ('CloserToTheZenith', dm(20, '0.0'), dm(19, '58.0'), dm(0, '3.0'), 11),
    ('AtTheZenithByTheTables', dm(20, '0.0'), dm(19, '58.0'), dm(0, '3.0'), 5),
    ('BelowTheHorizon', dm(50, '0.0'), dm(-20, '0.0'), dm(170, '0.0'), 5),
    ('OnTheEquator', dm(0, '0.0'), dm(10, '0.0'), dm(60, '0.0'), 5),
    ('SouthernObserverNorthernBody', dm(-33, '52.0'), dm(-15, '10.0'), dm(40, '0.0'), 5),
    ('UpperTransitSouthOfTheZenith', dm(50, '0.0'), dm(-20, '0.0'), dm(0, '0.0'), 5),
    ('UpperTransitNorthOfTheZenith', dm(-30, '0.0'), dm(10, '0.0'), dm(0, '0.0'), 7),
    ('LowerTransitNorth', dm(60, '0.0'), dm(50, '0.0'), dm(180, '0.0'), 5),
    ('NearTheNadir', dm(40, '0.0'), dm(-39, '50.0'), dm(179, '50.0'), 9),
    ('NearThePole', dm(89, '30.0'), dm(20, '0.0'), dm(100, '0.0'), 11),
]

TRACKS = [
    # name, lat1, lon1, lat2, lon2 (tenths, east positive), places
    ('AcrossTheAtlantic', dm(50, '12.3'), dm(-4, '30.0'), dm(40, '40.0'), dm(-73, '50.0'), 5),
    ('EastAcrossTheDateLine', dm(-35, '0.0'), dm(175, '0.0'), dm(-20, '0.0'), dm(-170, '0.0'), 5),
    ('WestAcrossTheDateLine', dm(10, '0.0'), dm(-170, '0.0'), dm(20, '0.0'), dm(160, '0.0'), 7),
    ('AlongTheEquator', dm(0, '0.0'), dm(10, '0.0'), dm(0, '0.0'), dm(40, '0.0'), 5),
    ('NearlyOppositePoints', dm(30, '0.0'), dm(0, '0.0'), dm(-29, '50.0'), dm(179, '0.0'), 5),
    ('TasmanSea', dm(-33, '51.6'), dm(151, '12.0'), dm(-36, '50.8'), dm(174, '46.0'), 5),
    ('DueSouthOnAMeridian', dm(50, '0.0'), dm(-10, '0.0'), dm(30, '0.0'), dm(-10, '0.0'), 5),
    ('DueNorthOnAMeridian', dm(-40, '0.0'), dm(20, '0.0'), dm(10, '0.0'), dm(20, '0.0'), 7),
    ('NorthOverThePole', dm(70, '0.0'), dm(0, '0.0'), dm(80, '0.0'), dm(180, '0.0'), 5),
    ('ShortLeg', dm(36, '13.4'), dm(64, '42.0'), dm(36, '7.6'), dm(64, '49.4'), 11),
    ('NearlyAntipodal', dm(46, '59.9'), dm(-47, '2.7'), dm(-46, '50.0'), dm(132, '40.0'), 9),
]

# The forms' faults: each case, the form's results (from the working above)
# and what the form must say under the lines, or None for no note.
FAULT_SIGHTS = [
    # name, L, d, LHA (tenths), places, the note
    ('ZenithDistancePastOne', dm(14, '51.0'), dm(-14, '43.2'), dm(179, '56.4'), 5, 'add up past 1'),
    ('ZenithByTheTablesOnly', dm(50, '0.0'), dm(49, '50.0'), dm(0, '10.0'), 5, 'cannot resolve'),
    ('AtTheZenith', dm(20, '0.0'), dm(20, '0.0'), dm(0, '0.0'), 5, 'the body is at the zenith'),
    ('AtTheNadir', dm(50, '0.0'), dm(-50, '0.0'), dm(180, '0.0'), 5, 'the body is at the nadir'),
    ('OnTheHorizon', dm(0, '0.0'), dm(0, '0.0'), dm(90, '0.0'), 5, None),
    ('MeridianBearingSouth', dm(50, '0.0'), dm(-20, '0.0'), dm(0, '0.0'), 5, None),
    ('MeridianBearingNorth', dm(40, '0.0'), dm(60, '0.0'), dm(0, '0.0'), 5, None),
    ('LowerMeridianNorth', dm(50, '0.0'), dm(60, '0.0'), dm(180, '0.0'), 5, None),
    ('LowerMeridianSouth', dm(-50, '0.0'), dm(-60, '0.0'), dm(180, '0.0'), 5, None),
    ('IllConditionedNearThePole', dm(89, '59.9'), dm(20, '0.0'), dm(100, '0.0'), 5, 'ill-conditioned'),
    ('DifferenceBelowZero', dm(0, '0.1'), dm(26, '29.2'), dm(0, '16.1'), 5, 'below 0'),
    ('AzimuthPastOne', dm(40, '0.0'), dm(20, '0.0'), dm(0, '3.0'), 5, 'past 1'),
    ('ClearOfTheTablesLimits', dm(50, '12.3'), dm(-20, '5.1'), dm(310, '12.0'), 5, None),
]

FAULT_TRACKS = [
    # name, lat1, lon1, lat2, lon2 (tenths), places, the note
    ('DistancePastOne', dm(-46, '59.9'), dm(-47, '2.7'), dm(46, '56.5'), dm(132, '46.3'), 5,
     'add up past 1'),
    ('CoincidentByTheTablesOnly', dm(-36, '13.4'), dm(64, '42.0'), dm(-36, '7.6'), dm(64, '49.4'),
     5, 'cannot resolve'),
    ('Coincident', dm(30, '0.0'), dm(-20, '0.0'), dm(30, '0.0'), dm(-20, '0.0'), 5,
     'the positions coincide'),
    ('Antipodal', dm(30, '0.0'), dm(-20, '0.0'), dm(-30, '0.0'), dm(160, '0.0'), 5,
     'the positions are antipodal'),
    ('DueSouth', dm(50, '0.0'), dm(-10, '0.0'), dm(30, '0.0'), dm(-10, '0.0'), 11, None),
    ('DueSouthShort', dm(50, '0.0'), dm(-10, '0.0'), dm(40, '0.0'), dm(-10, '0.0'), 5, None),
    ('DueNorthOverThePole', dm(60, '0.0'), dm(-90, '0.0'), dm(70, '0.0'), dm(90, '0.0'), 5, None),
    ('DueSouthOverThePole', dm(-60, '0.0'), dm(-90, '0.0'), dm(-70, '0.0'), dm(90, '0.0'), 5, None),
    ('ClearOfTheTablesLimits', dm(50, '12.3'), dm(-4, '30.0'), dm(40, '40.0'), dm(-73, '50.0'), 5,
     None),
]


def random_sights(rng, count):
    """Random sights across both hemispheres, with some near the zenith, the
    nadir, the poles and the meridian."""
    out = []
    for i in range(count):
        kind = i % 5
        lat = rng.randint(-89 * TENTHS, 89 * TENTHS)
        if kind == 1:  # near the zenith
            dec = max(-89 * TENTHS, min(89 * TENTHS, lat + rng.randint(-300, 300)))
            lha = rng.choice([rng.randint(0, 600), rng.randint(359 * TENTHS, 360 * TENTHS - 1)])
        elif kind == 2:  # near the nadir
            dec = max(-89 * TENTHS, min(89 * TENTHS, -lat + rng.randint(-300, 300)))
            lha = 180 * TENTHS + rng.randint(-600, 600)
        elif kind == 3:  # on or near the meridian
            dec = rng.randint(-89 * TENTHS, 89 * TENTHS)
            lha = rng.choice([0, 180 * TENTHS, rng.randint(-30, 30) % (360 * TENTHS)])
        else:
            dec = rng.randint(-89 * TENTHS, 89 * TENTHS)
            lha = rng.randint(0, 360 * TENTHS - 1)
        out.append((lat, dec, lha, rng.randint(5, 11)))
    return out


def random_tracks(rng, count):
    """Random tracks, with short legs, nearly antipodal ones and meridian
    tracks due north and due south among them."""
    out = []
    for i in range(count):
        kind = i % 5
        lat1 = rng.randint(-89 * TENTHS, 89 * TENTHS)
        lon1 = rng.randint(-180 * TENTHS + 1, 180 * TENTHS)
        if kind == 1:  # a short leg
            lat2 = max(-89 * TENTHS, min(89 * TENTHS, lat1 + rng.randint(-200, 200)))
            lon2 = lon1 + rng.randint(-200, 200)
        elif kind == 2:  # nearly antipodal
            lat2 = max(-89 * TENTHS, min(89 * TENTHS, -lat1 + rng.randint(-300, 300)))
            lon2 = lon1 + 180 * TENTHS + rng.randint(-300, 300)
        elif kind == 3:  # a meridian, either way or over the pole
            lat2 = rng.randint(-89 * TENTHS, 89 * TENTHS)
            lon2 = lon1 + rng.choice([0, 180 * TENTHS])
        else:
            lat2 = rng.randint(-89 * TENTHS, 89 * TENTHS)
            lon2 = rng.randint(-180 * TENTHS + 1, 180 * TENTHS)
        lon2 = (lon2 + 180 * TENTHS - 1) % (360 * TENTHS) - 180 * TENTHS + 1
        out.append((lat1, lon1, lat2, lon2, rng.randint(5, 11)))
    return out


def nstr(x):
    return f'{mp.nstr(x, 20)}L'


def main():
    print('// Made by make_references.py beside this file (50-digit mpmath); do not edit.')
    print('// Lines: log hav hour angle, log cos lat, log cos dec, log hav theta,')
    print('// nat hav theta, naming, lat ~ dec, its nat hav, nat hav ZD, ZD, altitude,')
    print('// p, nat hav p, lat - altitude, its nat hav, difference, log difference,')
    print('// log sec lat, log sec altitude, log hav Z, Z; table numbers in units of the')
    print('// last place (0 for an infinite logarithm), angles in tenths of a minute;')
    print('// then the straight-through zenith distance, altitude, Zn (or course) in')
    print('// degrees. An undefined direction is -1.')
    print('#pragma once\n')
    print('inline constexpr SightReference kSightReferences[] = {')
    for name, lat, dec, lha, places in SIGHTS:
        r, why, a, zn, zd, alt, zn_straight = sight_results(lat, dec, lha, places)
        defined = 'false' if why else 'true'
        print(f'    {{"{name}", {lat}, {dec}, {lha}, {places}, {{{lines(r, a)}}}, {defined}, {zn},')
        print(f'     {nstr(zd)}, {nstr(alt)}, {nstr(zn_straight)}}},')
    print('};\n')
    print('inline constexpr TrackReference kTrackReferences[] = {')
    for name, lat1, lon1, lat2, lon2, places in TRACKS:
        dlo, r, why, a, course, zd, alt, course_straight = track_results(lat1, lon1, lat2, lon2,
                                                                         places)
        print(f'    {{"{name}", {lat1}, {lon1}, {lat2}, {lon2}, {places}, {dlo},')
        print(f'     {{{lines(r, a)}}}, {course},')
        print(f'     {nstr(zd)}, {nstr(alt)}, {nstr(course_straight)}}},')
    print('};\n')

    def note(text):
        return 'nullptr' if text is None else f'"{text}"'

    print('inline constexpr ResultReference kFaultSights[] = {')
    for name, lat, dec, lha, places, expected in FAULT_SIGHTS:
        r, why, a, zn, zd, alt, zn_straight = sight_results(lat, dec, lha, places)
        print(f'    {{"{name}", {lat}, {dec}, {lha}, 0, {places}, {r["zd"]}, {zn}, {nstr(zd)},')
        print(f'     {nstr(zn_straight)}, {note(expected)}}},')
    print('};\n')
    print('inline constexpr ResultReference kFaultTracks[] = {')
    for name, lat1, lon1, lat2, lon2, places, expected in FAULT_TRACKS:
        dlo, r, why, a, course, zd, alt, course_straight = track_results(lat1, lon1, lat2, lon2,
                                                                         places)
        print(f'    {{"{name}", {lat1}, {lon1}, {lat2}, {lon2}, {places}, {r["zd"]}, {course},')
        print(f'     {nstr(zd)}, {nstr(course_straight)}, {note(expected)}}},')
    print('};\n')

    rng = random.Random(1852)
    print('inline constexpr ResultReference kSweepSights[] = {')
    for i, (lat, dec, lha, places) in enumerate(random_sights(rng, 300)):
        r, why, a, zn, zd, alt, zn_straight = sight_results(lat, dec, lha, places)
        print(f'    {{"S{i}", {lat}, {dec}, {lha}, 0, {places}, {r["zd"]}, {zn}, {nstr(zd)},')
        print(f'     {nstr(zn_straight)}, nullptr}},')
    print('};\n')
    print('inline constexpr ResultReference kSweepTracks[] = {')
    for i, (lat1, lon1, lat2, lon2, places) in enumerate(random_tracks(rng, 300)):
        dlo, r, why, a, course, zd, alt, course_straight = track_results(lat1, lon1, lat2, lon2,
                                                                         places)
        print(f'    {{"T{i}", {lat1}, {lon1}, {lat2}, {lon2}, {places}, {r["zd"]}, {course},')
        print(f'     {nstr(zd)}, {nstr(course_straight)}, nullptr}},')
    print('};')


if __name__ == "__main__":
    main()
