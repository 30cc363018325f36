// The forms for scripts: the names of the fields on one line and their
// values on the next.
#include <optional>
#include <string>
#include <string_view>

#include "forms/form_text.h"  // declares them
#include "forms/form_writer.h"

namespace brasswick {
namespace {

// Comma-separated fields: the names on one line, the values on the next.
class Fields {
 public:
  // Both lines grow together, so names and values stay in step. The values need first_ because a
  // first value may itself be empty: testing values_.empty() would then drop a comma and shift the
  // later columns. Nothing is quoted, so neither a name nor a value may contain a comma or a line
  // break.
  void add(std::string_view name, std::string value) {
    names_ += names_.empty() ? "" : ",";
    names_ += name;
    values_ += first_ ? "" : ",";
    values_ += value;
    first_ = false;
  }
  // An infinite table entry carries its sign in a flag and not in its digits, so it is written as
  // the word "inf" or "-inf" before the digits are looked at.
  void add(std::string_view name, const TableNumber& number) {
    if (number.infinity != 0) {
      add(name, number.infinity < 0 ? "-inf" : "inf");
    } else {
      add(name, tableNumberText(number));
    }
  }
  void addDegrees(std::string_view name, long double degrees) {
    add(name, shortestDecimal(degrees));
  }
  // Turns the form's integer unit into decimal degrees: 12345 tenths of a minute, or 1234.5
  // minutes, is written as 20.575.
  void addTenths(std::string_view name, long tenths) {
    addDegrees(name, static_cast<long double>(tenths) / kTenthsPerDegree);
  }
  std::string text() const { return names_ + "\n" + values_ + "\n"; }

 private:
  std::string names_;
  std::string values_;
  bool first_ = true;
};

// Shared by the sight and the track, which do the same working under other names. The two name
// arguments are pasted into the column names, so "lha" gives log_hav_lha and "dlo" gives
// log_hav_dlo. The zenith distance name also picks between log_cos_dec and log_cos_lat2: whatever
// is not "zd" is taken for a track, whose second place stands where the declination does.
void altitudeFields(Fields& f, const AltitudeWorking& w, std::string_view hourAngle,
                    std::string_view zenithDistance) {
  f.add("log_hav_" + std::string(hourAngle), w.logHavHourAngle);
  f.add("log_cos_lat", w.logCosLatitude);
  f.add(zenithDistance == "zd" ? "log_cos_dec" : "log_cos_lat2", w.logCosDeclination);
  f.add("log_hav_theta", w.logHavTheta);
  f.add("nat_hav_theta", w.natHavTheta);
  f.add("name", w.naming == Naming::kSame       ? "same"
                : w.naming == Naming::kContrary ? "contrary"
                                                : "neither");
  f.addTenths("lat_diff", w.latitudeDeclination);
  f.add("nat_hav_lat_diff", w.natHavLatitudeDeclination);
  f.add("nat_hav_" + std::string(zenithDistance), w.natHavZenithDistance);
  f.addTenths(zenithDistance, w.zenithDistance);
}

void azimuthFields(Fields& f, const AzimuthWorking& w) {
  // An azimuth found by rule, or not defined at all, has no haversine working to show. The lambdas
  // below then add the column with an empty value, because leaving it out would change the header
  // from one run to the next.
  const bool worked = w.undefined == Undefined::kNone && !w.byRule;
  auto number = [&](std::string_view name, const TableNumber& value) {
    if (worked) {
      f.add(name, value);
    } else {
      f.add(name, "");
    }
  };
  auto angle = [&](std::string_view name, long tenths) {
    if (worked) {
      f.addTenths(name, tenths);
    } else {
      f.add(name, "");
    }
  };
  angle("p", w.polarDistance);
  number("nat_hav_p", w.natHavPolarDistance);
  angle("lat_less_alt", w.latitudeLessAltitude);
  number("nat_hav_lat_less_alt", w.natHavLatitudeLessAltitude);
  number("difference", w.difference);
  number("log_difference", w.logDifference);
  number("log_sec_lat", w.logSecLatitude);
  number("log_sec_alt", w.logSecAltitude);
  number("log_hav_z", w.logHavZ);
  // Tests the undefined state alone, not `worked`: an azimuth given by rule still has a value for
  // z although its working columns are blank.
  if (w.undefined == Undefined::kNone) {
    f.addTenths("z", w.z);
  } else {
    f.add("z", "");
  }
}

// A track uses the same states for two places on the globe: a zenith distance of 0 means that they
// coincide, one of 180 degrees that they are antipodal. The switch has no default, so a new state
// without a case would come out as an empty field, just like kNone.
const char* undefinedField(Undefined why, bool track) {
  switch (why) {
    case Undefined::kPole:
      return "pole";
    case Undefined::kZenith:
      return track ? "coincident" : "zenith";
    case Undefined::kNadir:
      return track ? "antipodal" : "nadir";
    case Undefined::kUnresolved:
      return "unresolved";
    case Undefined::kNone:
      break;
  }
  return "";
}

// Whether the form holds within the tolerances of the straight-through
// line, and whether its azimuth is ill-conditioned.
void agreementFields(Fields& f, const Agreement& a, Undefined undefined, long double spread) {
  // An unresolved azimuth counts as not resolved even when the figures that can be compared agree.
  f.add("resolved", a.apart || undefined == Undefined::kUnresolved ? "no" : "yes");
  f.add("ill_conditioned", spread > kIllConditioned ? "yes" : "no");
}

// The sextant altitude, what its corrections were worked with and each
// correction as written in minutes (signed as added), empty without --hs.
void correctionFields(Fields& f, const std::optional<AltitudeCorrections>& c) {
  // These 17 names must match the add calls below in spelling and order. They serve the case
  // without corrections, so a column added below has to be added here too, or the header would
  // depend on whether a sextant altitude was given.
  const char* names[] = {"hs",           "ic",         "eye",        "eye_unit", "limb",
                         "sd",           "hp",         "temp",       "pressure", "index_corr",
                         "dip",          "apparent",   "refraction", "sd_corr",  "parallax",
                         "low_altitude", "ho_straight"};
  if (!c) {
    for (const char* name : names) f.add(name, "");
    return;
  }
  const SextantRequest& r = c->request;
  auto minutes = [&](std::string_view name, const std::optional<long>& tenths) {
    f.add(name, tenths ? milesNumber(*tenths) : "");
  };
  // A value that was not given stays blank, so that a script can tell it from a given 0.
  auto given = [&](std::string_view name, const std::optional<long double>& value) {
    if (value) {
      f.addDegrees(name, *value);
    } else {
      f.add(name, "");
    }
  };
  f.addDegrees("hs", r.sextant.degrees);
  given("ic", r.indexCorrection);
  given("eye", r.eye ? std::optional(r.eye->value) : std::nullopt);
  f.add("eye_unit", !r.eye ? "" : r.eye->feet ? "ft" : "m");
  f.add("limb", r.limb == Limb::kLower    ? "lower"
                : r.limb == Limb::kUpper  ? "upper"
                : r.limb == Limb::kCentre ? "centre"
                                          : "");
  // semiDiameter is a plain number that defaults to 0, so the limb decides whether it was used;
  // for the centre or no limb the column is blank.
  given("sd", r.limb == Limb::kLower || r.limb == Limb::kUpper ? std::optional(r.semiDiameter)
                                                               : std::nullopt);
  given("hp", r.horizontalParallax);
  f.addDegrees("temp", r.temperature);
  f.addDegrees("pressure", r.pressure);
  minutes("index_corr", c->index);
  minutes("dip", c->dip);
  // The altitude is in degrees, while the corrections around it are in minutes.
  f.addTenths("apparent", c->apparent);
  minutes("refraction", c->refraction);
  minutes("sd_corr", c->semiDiameter);
  minutes("parallax", c->parallax);
  f.add("low_altitude", c->low ? "yes" : "no");
  // The unrounded counterpart of the summed lines, which sightCsv writes as "ho".
  f.addDegrees("ho_straight", c->straightObserved);
}

// The whole track straight through, in degrees and nautical miles; the
// waypoints and legs as lists separated by semicolons.
void extrasFields(Fields& f, const TrackExtras& e) {
  auto degrees = [&](std::string_view name, std::optional<long double> value) {
    if (value) {
      f.addDegrees(name, *value);
    } else {
      f.add(name, "");
    }
  };
  const Vertex& v = e.vertex;
  // The vertex columns need both the extras worked out and a vertex on this track; otherwise all
  // three are blank.
  const bool vertex = e.worked && !v.none;
  degrees("final_course", e.worked ? e.finalCourse : std::nullopt);
  degrees("vertex_lat", vertex ? std::optional(v.position.latitude) : std::nullopt);
  // Longitude has no meaning at a pole, so there the latitude stands without one.
  degrees("vertex_lon", vertex && !v.pole ? std::optional(v.position.longitude) : std::nullopt);
  // "beyond" is the last branch and takes whatever place the tests above do not name, so a new
  // VertexPlace needs its own test before it.
  f.add("vertex_place", !vertex                                ? ""
                        : v.place == VertexPlace::kBetween     ? "between"
                        : v.place == VertexPlace::kAtStart     ? "start"
                        : v.place == VertexPlace::kBehindFirst ? "behind"
                                                               : "beyond");
  degrees("rhumb_course", e.worked ? std::optional(e.rhumb.course) : std::nullopt);
  degrees("rhumb_distance_nm", e.worked ? std::optional(e.rhumb.distance) : std::nullopt);
  degrees("rhumb_longer_nm", e.worked ? std::optional(e.longer) : std::nullopt);
  // Joins the values with semicolons so that a list of any length stays one comma-separated field:
  // three legs give "a;b;c", and a count of 0 gives an empty field. `value` is called with an
  // index, which lets one helper read a latitude, a longitude, a course or a distance.
  auto list = [&](std::string_view name, auto value, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += (i > 0 ? ";" : "") + shortestDecimal(value(i));
    f.add(name, text);
  };
  const std::size_t points = e.waypoints.size();
  list(
      "waypoint_lats", [&](std::size_t i) { return e.waypoints[i].latitude; }, points);
  list(
      "waypoint_lons", [&](std::size_t i) { return e.waypoints[i].longitude; }, points);
  // The legs are counted from their own vector, so an index here is never checked against the
  // waypoints.
  list(
      "leg_courses", [&](std::size_t i) { return e.legs[i].course; }, e.legs.size());
  list(
      "leg_distances_nm", [&](std::size_t i) { return e.legs[i].distance; }, e.legs.size());
}

}  // namespace

// Writes the same columns in the same order for any sight: each branch that lacks a value adds the
// name with an empty one. Scripts can therefore read by position, provided a new column keeps to
// this pattern.
std::string sightCsv(const SightForm& form) {
  const SightRequest& r = form.request;
  Fields f;
  f.addDegrees("lat", r.latitude.degrees);
  f.addDegrees("dec", r.declination.degrees);
  // The pair is written together or not at all; the hour angle below is there in either case.
  if (r.greenwichHourAngle && r.longitude) {
    f.addDegrees("gha", r.greenwichHourAngle->degrees);
    f.addDegrees("lon", r.longitude->degrees);
  } else {
    f.add("gha", "");
    f.add("lon", "");
  }
  f.addDegrees("lha", r.hourAngle.degrees);
  // Corrections take precedence over an observed altitude given directly. Their sum is in tenths
  // of a minute and is converted, while a given altitude is written in the degrees it came in.
  if (form.corrections) {
    f.addTenths("ho", form.corrections->observed);
  } else if (r.observed) {
    f.addDegrees("ho", r.observed->degrees);
  } else {
    f.add("ho", "");
  }
  f.add("places", std::to_string(r.places));
  altitudeFields(f, form.altitude, "lha", "zd");
  f.addTenths("hc", form.altitude.altitude);
  azimuthFields(f, form.azimuth);
  if (form.azimuth.undefined == Undefined::kNone) {
    f.addTenths("zn", form.zn);
  } else {
    f.add("zn", "");
  }
  f.add("azimuth_undefined", undefinedField(form.azimuth.undefined, false));
  if (form.intercept) {
    f.add("intercept_nm", milesNumber(*form.intercept));
  } else {
    f.add("intercept_nm", "");
  }
  f.addDegrees("hc_straight", form.straight.altitude);
  // The straight-through azimuth has its own undefined state, so zn and zn_straight can be blank
  // independently of each other.
  if (form.straight.undefined == Undefined::kNone) {
    f.addDegrees("zn_straight", form.straightZn);
  } else {
    f.add("zn_straight", "");
  }
  f.add("azimuth_straight_undefined", undefinedField(form.straight.undefined, false));
  if (form.straightIntercept) {
    f.addDegrees("intercept_straight_nm", *form.straightIntercept);
  } else {
    f.add("intercept_straight_nm", "");
  }
  agreementFields(f, form.agreement, form.azimuth.undefined, form.azimuthSpread);
  correctionFields(f, form.corrections);
  return f.text();
}

// A track is worked as a sight: the distance takes the place of the zenith distance and the
// difference of longitude that of the hour angle, which is why the helpers for altitude and
// azimuth serve here too. The straight-through extras follow last.
std::string trackCsv(const TrackForm& form, const TrackExtras& extras) {
  const TrackRequest& r = form.request;
  Fields f;
  f.addDegrees("lat1", r.fromLatitude.degrees);
  f.addDegrees("lon1", r.fromLongitude.degrees);
  f.addDegrees("lat2", r.toLatitude.degrees);
  f.addDegrees("lon2", r.toLongitude.degrees);
  f.add("places", std::to_string(r.places));
  f.addTenths("dlo", form.difference.tenths);
  altitudeFields(f, form.distance, "dlo", "d");
  // The same integer as column "d" in another unit. A minute of arc counts as a nautical mile, so
  // 12345 tenths is 20.575 degrees there and 1234.5 miles here.
  f.add("distance_nm", milesNumber(form.distance.zenithDistance));
  f.addTenths("alt", form.distance.altitude);
  azimuthFields(f, form.azimuth);
  if (form.azimuth.undefined == Undefined::kNone) {
    f.addTenths("course", form.course);
  } else {
    f.add("course", "");
  }
  f.add("course_undefined", undefinedField(form.azimuth.undefined, true));
  f.addDegrees("distance_straight_nm", nauticalMiles(form.straight.zenithDistance));
  if (form.straight.undefined == Undefined::kNone) {
    f.addDegrees("course_straight", form.straightCourse);
  } else {
    f.add("course_straight", "");
  }
  f.add("course_straight_undefined", undefinedField(form.straight.undefined, true));
  agreementFields(f, form.agreement, form.azimuth.undefined, form.azimuthSpread);
  extrasFields(f, extras);
  return f.text();
}

std::string fixCsv(const PositionFix& fix) {
  Fields f;
  // One line is enough for a reference point and sums, but not for a fix. The two flags blank
  // their columns separately, so a failed fix still shows the sums it failed on.
  const bool any = !fix.lines.empty();
  const bool fixed = fix.noFix == NoFix::kNone;
  auto number = [&](std::string_view name, bool has, long double value) {
    if (has) {
      f.addDegrees(name, value);
    } else {
      f.add(name, "");
    }
  };
  number("ref_lat", any, fix.reference.latitude);
  number("ref_lon", any, fix.reference.longitude);
  f.add("lines", std::to_string(fix.lines.size()));
  number("a", any, fix.a);
  number("b", any, fix.b);
  number("c", any, fix.c);
  number("d", any, fix.d);
  number("e", any, fix.e);
  number("g", any, fix.g);
  f.add("fix", fixed ? "yes" : fix.noFix == NoFix::kParallel ? "parallel" : "too_few");
  number("dlat_min", fixed, fix.latitudeMinutes);
  number("dlon_min", fixed, fix.longitudeMinutes);
  number("fix_lat", fixed, fix.fix.latitude);
  number("fix_lon", fixed, fix.fix.longitude);
  number("from_reference_nm", fixed, fix.fromReference);
  // Follows the rule of fixText: with two lines the fix lies on both, and a largest distance would
  // say nothing.
  number("largest_nm", fixed && fix.lines.size() > 2, fix.largest);
  std::string numbers;
  std::string intercepts;
  std::string distances;
  for (const ReducedLine& r : fix.lines) {
    // Taken before the number is appended. A line number is never empty text, so this one test is
    // right for all three lists and keeps their entries in step.
    const std::string between = numbers.empty() ? "" : ";";
    numbers += between + std::to_string(r.line.number);
    intercepts += between + shortestDecimal(r.intercept);
    // Written with its sign, where fixText prints the magnitude. Without a fix the whole list
    // stays empty, though the line numbers and intercepts are still given.
    if (fixed) distances += between + shortestDecimal(r.fromFix);
  }
  f.add("line_numbers", numbers);
  f.add("intercepts_at_ref_nm", intercepts);
  f.add("distances_nm", distances);
  return f.text();
}

}  // namespace brasswick
