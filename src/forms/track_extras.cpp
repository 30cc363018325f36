#include "forms/track_extras.h"

#include <cmath>
#include <numbers>

#include "forms/sphere.h"

namespace brasswick {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// Longitude to above -180 up to 180 degrees.
long double normalLongitude(long double degrees) {
  long double d = std::fmod(degrees, 360.0L);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

long double normalCourse(long double degrees) {
  long double d = std::fmod(degrees, 360.0L);
  if (d < 0) d += 360;
  return d >= 360 ? 0 : d;
}

// The meridional part of a latitude, in radians: ln tan(45 + L/2).
long double meridionalPart(long double latitude) {
  return std::log(std::tan(kPi / 4 + radians(latitude) / 2));
}

bool onAMeridian(long double difference) { return difference == 0 || std::fabs(difference) == 180; }

// Where a point of the track's circle lies on the passage, `ahead` degrees
// of longitude from the first position in the direction of travel.
VertexPlace placeOf(long double ahead, long double difference) {
  if (std::fabs(ahead) < 1e-9L) return VertexPlace::kAtStart;
  if (ahead < 0) return VertexPlace::kBehindFirst;
  return ahead < std::fabs(difference) ? VertexPlace::kBetween : VertexPlace::kBeyondSecond;
}

Vertex vertexOf(const TrackForm& form) {
  const TrackRequest& r = form.request;
  const long double l1 = r.fromLatitude.degrees;
  const long double dlo = form.difference.degrees;
  Vertex v;
  if (onAMeridian(dlo)) {
    // A pole: the one the track passes over when DLo is 180 degrees, else
    // the one on the first position's side of the equator.
    v.pole = true;
    const bool northward = form.straightCourse == 0;
    const bool over = std::fabs(dlo) == 180;
    const bool north = over || l1 == 0 ? northward : l1 > 0;
    v.position.latitude = north ? 90 : -90;
    v.place = over                 ? VertexPlace::kBetween
              : north == northward ? VertexPlace::kBeyondSecond
                                   : VertexPlace::kBehindFirst;
    return v;
  }
  if (l1 == 0 && r.toLatitude.degrees == 0) {
    v.none = true;
    return v;
  }
  // cos Lv = |sin C0 cos L1|, and tan DLo_v = 1 / (sin L1 tan C0), east
  // positive: the vertex within 90 degrees of longitude, on the first
  // position's side of the equator. From the equator, the one ahead.
  const long double c0 = radians(form.straightCourse);
  const long double latitude =
      degreesOf(std::acos(std::fabs(std::sin(c0) * std::cos(radians(l1)))));
  const long double travel = dlo > 0 ? 1 : -1;
  long double toward = 0;
  bool north = l1 > 0;
  if (l1 == 0) {
    toward = 90 * travel;
    north = std::cos(c0) > 0;
  } else {
    toward = degreesOf(std::atan(std::cos(c0) / (std::sin(radians(l1)) * std::sin(c0))));
  }
  long double ahead = toward * travel;
  // The other vertex, 180 degrees of longitude away, when that one lies
  // between the points.
  const long double other = ahead < 0 ? ahead + 180 : ahead - 180;
  if (placeOf(ahead, dlo) != VertexPlace::kBetween &&
      placeOf(other, dlo) == VertexPlace::kBetween) {
    ahead = other;
    toward = other * travel;
    north = !north;
  }
  v.position.latitude = north ? latitude : -latitude;
  v.position.longitude = normalLongitude(r.fromLongitude.degrees + toward);
  v.place = placeOf(ahead, dlo);
  return v;
}

// The latitude where the track crosses the longitude `lon`: tan L = tan Lv
// cos(lon - lon_v); on the equator 0.
long double latitudeAt(const Vertex& v, long double longitude) {
  if (v.none) return 0;
  return degreesOf(std::atan(std::tan(radians(v.position.latitude)) *
                             std::cos(radians(longitude - v.position.longitude))));
}

}  // namespace

RhumbLine rhumbLine(const Position& from, const Position& to) {
  const long double dlat = radians(to.latitude - from.latitude);
  const long double dlo = radians(normalLongitude(to.longitude - from.longitude));
  const long double dpsi = meridionalPart(to.latitude) - meridionalPart(from.latitude);
  RhumbLine line;
  line.course = normalCourse(degreesOf(std::atan2(dlo, dpsi)));
  // The departure's factor: d lat / d psi, or cos L along a parallel.
  const long double q = dlat == 0 ? std::cos(radians(from.latitude)) : dlat / dpsi;
  line.distance = 60 * degreesOf(std::sqrt(dlat * dlat + q * q * dlo * dlo));
  return line;
}

long double waypointCount(const TrackForm& form, long double waypointStep) {
  return waypointStep > 0 ? std::fabs(form.difference.degrees) / waypointStep : 0;
}

TrackExtras workTrackExtras(const TrackForm& form, long double waypointStep) {
  TrackExtras e;
  if (form.straight.undefined != Undefined::kNone) return e;
  e.worked = true;
  const TrackRequest& r = form.request;
  const Position from{r.fromLatitude.degrees, normalLongitude(r.fromLongitude.degrees)};
  const Position to{r.toLatitude.degrees, normalLongitude(r.toLongitude.degrees)};
  const long double dlo = form.difference.degrees;

  const StraightThrough back =
      workStraight(r.toLatitude.degrees, r.fromLatitude.degrees, std::fabs(dlo));
  if (back.undefined == Undefined::kNone) {
    e.finalCourse = normalCourse(courseOf(back.z, -dlo) + 180);
  }
  e.vertex = vertexOf(form);

  e.waypointStep = waypointStep;
  if (waypointStep > 0 && !onAMeridian(dlo)) {
    e.waypoints.push_back(from);
    const long double sign = dlo > 0 ? 1 : -1;
    // Every step short of the second position, which ends the list.
    for (long k = 1; k * waypointStep < std::fabs(dlo) - 1e-9L; ++k) {
      const long double longitude = normalLongitude(from.longitude + sign * k * waypointStep);
      e.waypoints.push_back({latitudeAt(e.vertex, longitude), longitude});
    }
    e.waypoints.push_back(to);
    for (std::size_t i = 1; i < e.waypoints.size(); ++i) {
      e.legs.push_back(rhumbLine(e.waypoints[i - 1], e.waypoints[i]));
    }
  }
  e.rhumb = rhumbLine(from, to);
  e.longer = e.rhumb.distance - nauticalMiles(form.straight.zenithDistance);
  return e;
}

}  // namespace brasswick
