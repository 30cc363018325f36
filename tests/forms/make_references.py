#!/usr/bin/env python3
"""Writes form_references.h: reference lines of sights and great-circle tracks.

Each line is worked as a navigator works it from tables, in 50-digit mpmath
arithmetic independent of the program: every table value is the true value
rounded half up to the places; each sum is the sum of the written values;
each angle is the true angle of the written value, rounded half up to the
tenth of a minute. The straight-through results are the formulas in 50-digit
arithmetic from the angles as given.

Run: python3 tests/forms/make_references.py > tests/forms/form_references.h
and clang-format -i the header.
"""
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
    return units(log10(x) + 10, places)


def archav(h):
    h = min(max(h, mpf(0)), mpf(1))
    return 2 * asin(sqrt(h)) * 180 / pi


def tenths_of(d):
    return int(floor(d * TENTHS + mpf('0.5')))


def altitude(lat, dec, lha, places):
    """lat, dec, lha in tenths; returns the lines of the altitude working."""
    p10 = 10**places
    r = {}
    r['logHavHour'] = tabular_log(hav(deg(lha)), places) if lha % (360 * TENTHS) else None
    r['logCosLat'] = tabular_log(cos(rad(deg(abs(lat)))), places)
    r['logCosDec'] = tabular_log(cos(rad(deg(abs(dec)))), places)
    if r['logHavHour'] is None:
        r['logHavTheta'] = None
        r['natHavTheta'] = 0
    else:
        r['logHavTheta'] = r['logHavHour'] + r['logCosLat'] + r['logCosDec'] - 20 * p10
        r['natHavTheta'] = units(mpf(10) ** (mpf(r['logHavTheta']) / p10 - 10), places)
    r['same'] = (lat >= 0) == (dec >= 0) or lat == 0 or dec == 0
    r['latDec'] = abs(lat - dec)
    r['natHavLatDec'] = units(hav(deg(r['latDec'])), places)
    r['natHavZd'] = r['natHavTheta'] + r['natHavLatDec']
    r['zd'] = tenths_of(archav(mpf(r['natHavZd']) / p10))
    r['alt'] = 90 * TENTHS - r['zd']
    return r


def azimuth(lat, dec, alt, places):
    if abs(lat) == 90 * TENTHS or abs(alt) == 90 * TENTHS:
        return None
    p10 = 10**places
    r = {}
    r['p'] = 90 * TENTHS - dec
    r['natHavP'] = units(hav(deg(r['p'])), places)
    r['latLessAlt'] = lat - alt
    r['natHavLatLessAlt'] = units(hav(deg(r['latLessAlt'])), places)
    r['difference'] = max(r['natHavP'] - r['natHavLatLessAlt'], 0)
    r['logDifference'] = tabular_log(mpf(r['difference']) / p10, places)
    r['logSecLat'] = tabular_log(1 / cos(rad(deg(abs(lat)))), places)
    r['logSecAlt'] = tabular_log(1 / cos(rad(deg(abs(alt)))), places)
    r['logHavZ'] = r['logDifference'] + r['logSecLat'] + r['logSecAlt'] - 20 * p10
    r['z'] = tenths_of(archav(mpf(10) ** (mpf(r['logHavZ']) / p10 - 10)))
    return r


def straight(lat, dec, hour):
    h = hav(hour) * cos(rad(lat)) * cos(rad(dec)) + hav(lat - dec)
    zd = archav(h)
    alt = 90 - zd
    hz = (hav(90 - dec) - hav(lat - alt)) / (cos(rad(lat)) * cos(rad(alt)))
    return zd, alt, archav(hz)


def lines(r, a):
    if a is None:
        a = dict.fromkeys(['p', 'natHavP', 'latLessAlt', 'natHavLatLessAlt', 'difference',
                           'logDifference', 'logSecLat', 'logSecAlt', 'logHavZ', 'z'], 0)
    return ', '.join(str(v) for v in [
        r['logHavHour'], r['logCosLat'], r['logCosDec'], r['logHavTheta'], r['natHavTheta'],
        'true' if r['same'] else 'false', r['latDec'], r['natHavLatDec'], r['natHavZd'],
        r['zd'], r['alt'], a['p'], a['natHavP'], a['latLessAlt'], a['natHavLatLessAlt'],
        a['difference'], a['logDifference'], a['logSecLat'], a['logSecAlt'], a['logHavZ'],
        a['z']])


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
]

TRACKS = [
    # name, lat1, lon1, lat2, lon2 (tenths, east positive), places
    ('AcrossTheAtlantic', dm(50, '12.3'), dm(-4, '30.0'), dm(40, '40.0'), dm(-73, '50.0'), 5),
    ('EastAcrossTheDateLine', dm(-35, '0.0'), dm(175, '0.0'), dm(-20, '0.0'), dm(-170, '0.0'), 5),
    ('WestAcrossTheDateLine', dm(10, '0.0'), dm(-170, '0.0'), dm(20, '0.0'), dm(160, '0.0'), 7),
    ('AlongTheEquator', dm(0, '0.0'), dm(10, '0.0'), dm(0, '0.0'), dm(40, '0.0'), 5),
    ('NearlyOppositePoints', dm(30, '0.0'), dm(0, '0.0'), dm(-29, '50.0'), dm(179, '0.0'), 5),
    ('TasmanSea', dm(-33, '51.6'), dm(151, '12.0'), dm(-36, '50.8'), dm(174, '46.0'), 5),
]


def main():
    print('// Made by make_references.py beside this file (50-digit mpmath); do not edit.')
    print('// Lines: log hav hour angle, log cos lat, log cos dec, log hav theta,')
    print('// nat hav theta, same name, lat ~ dec, its nat hav, nat hav ZD, ZD, altitude,')
    print('// p, nat hav p, lat - altitude, its nat hav, difference, log difference,')
    print('// log sec lat, log sec altitude, log hav Z, Z; table numbers in units of the')
    print('// last place, angles in tenths of a minute; then the straight-through')
    print('// zenith distance, altitude, Zn (or course) in degrees.')
    print('#pragma once\n')
    print('inline constexpr SightReference kSightReferences[] = {')
    for name, lat, dec, lha, places in SIGHTS:
        r = altitude(lat, dec, lha, places)
        a = azimuth(lat, dec, r['alt'], places)
        zd, alt, z = straight(deg(lat), deg(dec), deg(lha))
        zn_rule = 'east' if lha > 180 * TENTHS else 'west'
        zn = 0 if a is None else a['z'] if zn_rule == 'east' else (360 * TENTHS - a['z']) % (360 * TENTHS)
        zn_straight = z if zn_rule == 'east' else 360 - z
        defined = 'false' if a is None else 'true'
        print(f'    {{"{name}", {lat}, {dec}, {lha}, {places}, {{{lines(r, a)}}}, {defined}, {zn},')
        print(f'     {mp.nstr(zd, 20)}L, {mp.nstr(alt, 20)}L, {mp.nstr(zn_straight, 20)}L}},')
    print('};\n')
    print('inline constexpr TrackReference kTrackReferences[] = {')
    for name, lat1, lon1, lat2, lon2, places in TRACKS:
        dlo = (lon2 - lon1) % (360 * TENTHS)
        if dlo > 180 * TENTHS:
            dlo -= 360 * TENTHS
        r = altitude(lat1, lat2, abs(dlo), places)
        a = azimuth(lat1, lat2, r['alt'], places)
        zd, alt, z = straight(deg(lat1), deg(lat2), deg(abs(dlo)))
        east = 0 < dlo < 180 * TENTHS
        course = a['z'] if east else (360 * TENTHS - a['z']) % (360 * TENTHS)
        course_straight = z if east else 360 - z
        print(f'    {{"{name}", {lat1}, {lon1}, {lat2}, {lon2}, {places}, {dlo},')
        print(f'     {{{lines(r, a)}}}, {course},')
        print(f'     {mp.nstr(zd, 20)}L, {mp.nstr(alt, 20)}L, {mp.nstr(course_straight, 20)}L}},')
    print('};')


if __name__ == "__main__":
    main()
