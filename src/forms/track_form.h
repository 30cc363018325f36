// A great-circle track by haversines: the distance in nautical miles and
// the initial course from one position to another, worked as the sight is
// (the second latitude in the place of the declination, the difference of
// longitude in the place of the hour angle, 90 degrees - D in the place of
// Hc) as the tables give them and straight through.
#pragma once

#include "forms/agreement.h"
#include "forms/working.h"

namespace brasswick {

struct TrackRequest {
  FormAngle fromLatitude;   // north positive
  FormAngle fromLongitude;  // east positive
  FormAngle toLatitude;
  FormAngle toLongitude;
  int places = 5;
};

// The difference of longitude, east positive, reduced to above -180 up to
// 180 degrees.
FormAngle longitudeDifference(const FormAngle& from, const FormAngle& to);

// The course from Z: Z toward the east (a difference of longitude of 0 to
// 180 degrees, both excluded), 360 degrees - Z toward the west, and Z on a
// meridian, where it is 0 or 180 degrees; 0 to below 360 degrees.
long courseOf(long z, long longitudeDifference);
long double courseOf(long double z, long double longitudeDifference);

struct TrackForm {
  TrackRequest request;
  FormAngle difference;      // the difference of longitude
  AltitudeWorking distance;  // its zenith distance is D, its altitude 90 - D
  AzimuthWorking azimuth;    // its Z gives the course
  long course = 0;
  StraightThrough straight;
  long double straightCourse = 0;
  // The form's distance and course against the straight-through line's,
  // and how far the rounding of the tables can move its Z.
  Agreement agreement;
  long double azimuthSpread = 0;
};
TrackForm workTrack(const TrackRequest& request);

// Minutes of arc are nautical miles.
inline long double nauticalMiles(long double degrees) { return degrees * 60; }

}  // namespace brasswick
