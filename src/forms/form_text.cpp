/*
 * Turns a worked sight or track into text, either as a page of aligned lines or as one line of
 * field names above one line of values. Sights and tracks go through the same altitude and azimuth
 * writers, which are told the names to use. The table working and the straight-through results
 * arrive ready in the form and are rounded or converted here just for display. An azimuth or
 * course that is undefined is explained in words on the page and leaves its values empty in the
 * fields.
 */
#include "forms/form_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "console/code_page.h"

namespace brasswick {
namespace {

// The three columns end at positions 28, 38 and 52, and a note follows after two blanks.
constexpr std::size_t kLabelWidth = 28;
constexpr std::size_t kAngleWidth = 10;
constexpr std::size_t kValueWidth = 14;
// Theta is byte 233 in code page 437; the cast is needed because the value does not fit a signed
// char.
const std::string kTheta(1, static_cast<char>(233));
const std::string kDegree(1, kDegreeSign);

// A piece wider than its column is written whole, never cut, and pushes the rest of the line to
// the right. With right set the blanks go in front, so the piece ends at the column's edge.
void pad(std::string& out, std::size_t width, std::string_view piece, bool right) {
  const std::size_t blanks = piece.size() < width ? width - piece.size() : 0;
  if (right) out.append(blanks, ' ');
  out += piece;
  if (!right) out.append(blanks, ' ');
}

// One line of the form: what it is, the angle it is of, the value the
// tables give and a note; the blanks at its end are left out.
void line(std::string& out, std::string_view label, std::string_view angle,
          std::string_view value = "", std::string_view note = "") {
  // The start of this line bounds the trimming below, so that it cannot eat into text already in
  // out.
  const std::size_t start = out.size();
  pad(out, kLabelWidth, label, false);
  pad(out, kAngleWidth, angle, true);
  pad(out, kValueWidth, value, true);
  if (!note.empty()) {
    out += "  ";
    out += note;
  }
  while (out.size() > start && out.back() == ' ') out.pop_back();
  out += '\n';
}

void numberLine(std::string& out, std::string_view label, std::string_view angle,
                const TableNumber& number, std::string_view note = "") {
  line(out, label, angle, tableNumberText(number), note);
}

std::string placesHeading(std::string_view what, int places) {
  return std::string(what) + " BY HAVERSINES, TABLES TO " + std::to_string(places) + " PLACES\n\n";
}

// An angle with its name after it; 0 has no name.
std::string namedAngle(long tenths, char positive, char negative) {
  // The magnitude is written without a minus because the letter carries the sign: -4279 tenths
  // becomes 7°07.9' followed by S for a latitude.
  std::string text = tenthsText(std::labs(tenths));
  if (tenths != 0) text += tenths > 0 ? positive : negative;
  return text;
}

// Tenths of a minute of arc as nautical miles to the tenth: "4.2".
std::string milesNumber(long tenths) {
  // The sign is taken off first because whole-number division would lose it for small values: -4
  // gives "-0.4", where -4 / 10 alone is 0.
  const long magnitude = std::labs(tenths);
  return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." +
         std::to_string(magnitude % 10);
}

// The argument's type selects the unit: a long counts tenths, so 42 is "4.2 nm", while the long
// double overload takes whole minutes, so 42 is "42.0 nm". Passing the wrong type is off by a
// factor of ten.
std::string milesText(long tenths) { return milesNumber(tenths) + " nm"; }

std::string milesText(long double minutes) {
  char text[48];
  std::snprintf(text, sizeof text, "%.1Lf nm", minutes);
  return text;
}

// A true direction to the tenth of a degree, as a course or an azimuth is
// laid off: "133.7°".
std::string directionText(long tenths) {
  // A tenth of a degree is 60 tenths of a minute, so adding 30 rounds to the nearest. The
  // remainder comes after the rounding: 359°57.0' is 215970 tenths, which gives 3600 and wraps to
  // 0.0 instead of showing 360.0. The input must not be negative.
  const long tenthsOfDegree = ((tenths + 30) / 60) % 3600;
  return std::to_string(tenthsOfDegree / 10) + "." + std::to_string(tenthsOfDegree % 10) + kDegree;
}

std::string directionText(long double degrees) {
  char text[48];
  // Rounding comes before the test for 360, so that 359.97 is shown as 0.0 and not as 360.0.
  long double shown = std::round(degrees * 10) / 10;
  if (shown >= 360) shown -= 360;
  std::snprintf(text, sizeof text, "%.1Lf", shown);
  return text + kDegree;
}

std::string straightAngleText(long double degrees) {
  // Rounds to the nearest tenth of a minute, so the straight-through angle is written in the same
  // form as the table angles.
  return tenthsText(std::lround(static_cast<double>(degrees * kTenthsPerDegree)));
}

const char* undefinedText(Undefined why) {
  switch (why) {
    case Undefined::kPole:
      return "the observer is at a pole";
    case Undefined::kZenith:
      return "the body is at the zenith";
    case Undefined::kCoincident:
      return "the positions coincide";
    case Undefined::kAntipodal:
      return "the positions are antipodal";
    case Undefined::kNone:
      break;
  }
  return "";
}

const char* trackUndefinedText(Undefined why) {
  // In a track the first position takes the observer's place, so only the pole needs other words;
  // the remaining cases fall through to the shared texts.
  return why == Undefined::kPole ? "the first position is at a pole" : undefinedText(why);
}

// What the lines call the hour angle, the two latitudes, the zenith
// distance and the altitude: a sight's names, or a track's.
struct Names {
  std::string_view hourAngle;
  std::string_view latitude;
  std::string_view declination;
  std::string_view zenithDistance;
  std::string_view altitude;
};

// Writes the working in the order it is done: three logarithms add up to log hav theta, its
// natural value is added to the natural haversine of the latitude and declination combined, and
// that sum leads to the zenith distance. Latitude and declination are shown without sign, since a
// cosine is the same for either; their names matter only in the line that says difference or sum.
void altitudeLines(std::string& out, const AltitudeWorking& w, const Names& n, long hourAngle,
                   long latitude, long declination) {
  const std::string hav = "log hav ";
  numberLine(out, hav + std::string(n.hourAngle), tenthsText(hourAngle), w.logHavHourAngle);
  numberLine(out, "log cos " + std::string(n.latitude), tenthsText(std::labs(latitude)),
             w.logCosLatitude);
  numberLine(out, "log cos " + std::string(n.declination), tenthsText(std::labs(declination)),
             w.logCosDeclination);
  numberLine(out, hav + kTheta, "", w.logHavTheta, "sum, tens dropped");
  numberLine(out, "nat hav " + kTheta, "", w.natHavTheta);
  // One label serves both the angle's line and its haversine's line, so the two cannot drift
  // apart.
  const std::string difference = std::string(n.latitude) + " ~ " + std::string(n.declination);
  line(out, difference, tenthsText(w.latitudeDeclination), "",
       w.sameName ? "same name: difference" : "contrary name: sum");
  numberLine(out, "nat hav (" + difference + ")", "", w.natHavLatitudeDeclination);
  numberLine(out, "nat hav " + std::string(n.zenithDistance), "", w.natHavZenithDistance, "sum");
  line(out, n.zenithDistance, tenthsText(w.zenithDistance));
}

// Call this only when the azimuth is defined, as both callers check first; it does not look at
// w.undefined itself.
void azimuthLines(std::string& out, const AzimuthWorking& w, const Names& n, long latitude,
                  long altitude) {
  const std::string polar = "p = 90" + kDegree + " - " + std::string(n.declination);
  line(out, polar, tenthsText(w.polarDistance));
  numberLine(out, "nat hav p", "", w.natHavPolarDistance);
  const std::string less = std::string(n.latitude) + " - " + std::string(n.altitude);
  line(out, less, tenthsText(w.latitudeLessAltitude));
  // The longest label comes from a track, "nat hav (lat 1 - (90° - D))", with 27 characters. It
  // just fits the 28 of the label column, so a longer name in Names would shift the angle and
  // value.
  numberLine(out, "nat hav (" + less + ")", "", w.natHavLatitudeLessAltitude);
  numberLine(out, "difference", "", w.difference, "of the two above");
  numberLine(out, "log difference", "", w.logDifference);
  numberLine(out, "log sec " + std::string(n.latitude), tenthsText(std::labs(latitude)),
             w.logSecLatitude);
  numberLine(out, "log sec " + std::string(n.altitude), tenthsText(std::labs(altitude)),
             w.logSecAltitude);
  numberLine(out, "log hav Z", "", w.logHavZ, "sum, tens dropped");
  line(out, "Z", tenthsText(w.z));
}

// The bytes \xF8 are the degree sign of code page 437. A hexadecimal escape takes in every hex
// digit after it, so the character that follows must not be 0 to 9 or a to f.
std::string_view ruleText(AzimuthRule rule) {
  switch (rule) {
    case AzimuthRule::kEast:
      return "Z (LHA above 180\xF8)";
    case AzimuthRule::kWest:
      return "360\xF8 - Z (LHA below 180\xF8)";
    case AzimuthRule::kMeridian:
      return "Z (on the meridian)";
  }
  return "";
}

// Comma-separated fields: the names on one line, the values on the next.
class Fields {
 public:
  // The value is written unquoted, so it must not contain a comma or a line end.
  void add(std::string_view name, std::string value) {
    names_ += names_.empty() ? "" : ",";
    names_ += name;
    // A first value may be an empty string, so values_.empty() could not tell whether a comma is
    // due; first_ can. Names are not empty, so the line of names needs no flag.
    values_ += first_ ? "" : ",";
    values_ += value;
    first_ = false;
  }
  // Infinities become "inf" and "-inf", plain words a script can read, where tableNumberText would
  // write the page's infinity sign.
  void add(std::string_view name, const TableNumber& number) {
    if (number.infinity != 0) {
      add(name, number.infinity < 0 ? "-inf" : "inf");
    } else {
      add(name, tableNumberText(number));
    }
  }
  void addDegrees(std::string_view name, long double degrees) {
    char text[64];
    // Without a precision to_chars writes the shortest digits that read back as the same double.
    // It adds no terminating zero, so the string is built up to the returned end.
    const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(degrees)).ptr;
    add(name, std::string(text, end));
  }
  // Converts to decimal degrees first: 450 tenths of a minute are written as 0.75.
  void addTenths(std::string_view name, long tenths) {
    addDegrees(name, static_cast<long double>(tenths) / kTenthsPerDegree);
  }
  std::string text() const { return names_ + "\n" + values_ + "\n"; }

 private:
  std::string names_;
  std::string values_;
  bool first_ = true;
};

// The zenith distance's name also selects the kind of form: "zd" means a sight and gives
// log_cos_dec, anything else gives log_cos_lat2. Renaming the sight's column therefore changes
// this second one too.
void altitudeFields(Fields& f, const AltitudeWorking& w, std::string_view hourAngle,
                    std::string_view zenithDistance) {
  f.add("log_hav_" + std::string(hourAngle), w.logHavHourAngle);
  f.add("log_cos_lat", w.logCosLatitude);
  f.add(zenithDistance == "zd" ? "log_cos_dec" : "log_cos_lat2", w.logCosDeclination);
  f.add("log_hav_theta", w.logHavTheta);
  f.add("nat_hav_theta", w.natHavTheta);
  f.add("name", w.sameName ? "same" : "contrary");
  f.addTenths("lat_diff", w.latitudeDeclination);
  f.add("nat_hav_lat_diff", w.natHavLatitudeDeclination);
  f.add("nat_hav_" + std::string(zenithDistance), w.natHavZenithDistance);
  f.addTenths(zenithDistance, w.zenithDistance);
}

void azimuthFields(Fields& f, const AzimuthWorking& w) {
  // When the azimuth is undefined every name below is still added, with an empty value, so the
  // columns keep their number and order for scripts.
  const bool worked = w.undefined == Undefined::kNone;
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
  angle("z", w.z);
}

// One-word codes for the comma-separated output; a defined result gives an empty field.
const char* undefinedField(Undefined why) {
  switch (why) {
    case Undefined::kPole:
      return "pole";
    case Undefined::kZenith:
      return "zenith";
    case Undefined::kCoincident:
      return "coincident";
    case Undefined::kAntipodal:
      return "antipodal";
    case Undefined::kNone:
      break;
  }
  return "";
}

}  // namespace

std::string sightText(const SightForm& form) {
  const SightRequest& r = form.request;
  std::string out = placesHeading("SIGHT REDUCTION", r.places);
  out += "L " + namedAngle(r.latitude.tenths, 'N', 'S') + "   d " +
         namedAngle(r.declination.tenths, 'N', 'S') + "   LHA " + tenthsText(r.hourAngle.tenths);
  if (r.observed) out += "   Ho " + tenthsText(r.observed->tenths);
  out += "\n\n";

  // These labels are also joined into longer ones such as "log cos L" and "L ~ d".
  const Names names{"LHA", "L", "d", "ZD", "Hc"};
  altitudeLines(out, form.altitude, names, r.hourAngle.tenths, r.latitude.tenths,
                r.declination.tenths);
  const long hc = form.altitude.altitude;
  line(out, "Hc", tenthsText(hc), "", hc < 0 ? "below the horizon" : "90\xF8 - ZD");

  const AzimuthWorking& az = form.azimuth;
  // The working of an undefined azimuth is left out entirely, and one sentence takes the place of
  // Z and Zn.
  if (az.undefined == Undefined::kNone) {
    azimuthLines(out, az, names, r.latitude.tenths, hc);
    line(out, "Zn", "", directionText(form.zn), ruleText(form.rule));
  } else {
    out += std::string("Z and Zn undefined: ") + undefinedText(az.undefined) + "\n";
  }
  if (form.intercept) {
    const long a = *form.intercept;
    // The value keeps its sign beside the word, as in "-4.2 nm  away"; the straight-through line
    // further down drops the sign and leaves the direction to the word.
    line(out, "Intercept Ho - Hc", "", milesText(a), a > 0 ? "toward" : a < 0 ? "away" : "Ho = Hc");
  }

  const StraightThrough& s = form.straight;
  out += "\nStraight through: Hc " + straightAngleText(s.altitude);
  // The straight-through result has its own undefined state, tested apart from the tables' one, so
  // either azimuth can be shown without the other.
  if (s.undefined == Undefined::kNone) out += "   Zn " + directionText(form.straightZn);
  if (form.straightIntercept) {
    const long double a = *form.straightIntercept;
    out += "   intercept " + milesText(std::fabs(a)) + (a > 0 ? " toward" : a < 0 ? " away" : "");
  }
  out += '\n';
  if (s.undefined != Undefined::kNone) {
    out += std::string("Zn undefined straight through: ") + undefinedText(s.undefined) + "\n";
  }
  if (s.altitude < 0) out += "The body is below the horizon.\n";
  return out;
}

// Each optional value has a branch that adds an empty field, so every sight gives the same
// columns. The input angles are written from their degrees, not from the tenths the tables were
// entered with.
std::string sightCsv(const SightForm& form) {
  const SightRequest& r = form.request;
  Fields f;
  f.addDegrees("lat", r.latitude.degrees);
  f.addDegrees("dec", r.declination.degrees);
  f.addDegrees("lha", r.hourAngle.degrees);
  if (r.observed) {
    f.addDegrees("ho", r.observed->degrees);
  } else {
    f.add("ho", "");
  }
  f.add("places", std::to_string(r.places));
  altitudeFields(f, form.altitude, "lha", "zd");
  f.addTenths("hc", form.altitude.altitude);
  azimuthFields(f, form.azimuth);
  const bool worked = form.azimuth.undefined == Undefined::kNone;
  if (worked) {
    f.addTenths("zn", form.zn);
  } else {
    f.add("zn", "");
  }
  f.add("azimuth_undefined", undefinedField(form.azimuth.undefined));
  if (form.intercept) {
    // The intercept from the tables is kept to a tenth of a mile, as worked, while the
    // straight-through one below is written in full.
    f.add("intercept_nm", milesNumber(*form.intercept));
  } else {
    f.add("intercept_nm", "");
  }
  f.addDegrees("hc_straight", form.straight.altitude);
  if (form.straight.undefined == Undefined::kNone) {
    f.addDegrees("zn_straight", form.straightZn);
  } else {
    f.add("zn_straight", "");
  }
  f.add("azimuth_straight_undefined", undefinedField(form.straight.undefined));
  if (form.straightIntercept) {
    // addDegrees is used here for its number format alone; the value is in miles.
    f.addDegrees("intercept_straight_nm", *form.straightIntercept);
  } else {
    f.add("intercept_straight_nm", "");
  }
  return f.text();
}

std::string trackText(const TrackForm& form) {
  const TrackRequest& r = form.request;
  std::string out = placesHeading("GREAT-CIRCLE TRACK", r.places);
  out += "From " + namedAngle(r.fromLatitude.tenths, 'N', 'S') + " " +
         namedAngle(r.fromLongitude.tenths, 'E', 'W') + "   to " +
         namedAngle(r.toLatitude.tenths, 'N', 'S') + " " +
         namedAngle(r.toLongitude.tenths, 'E', 'W') + "\n\n";

  // A track is the same triangle as a sight: the difference of longitude stands for the hour
  // angle, the second latitude for the declination and the distance for the zenith distance. That
  // is why the sight's line writers can be reused with other names.
  const Names names{"DLo", "lat 1", "lat 2", "D", "(90\xF8 - D)"};
  const long dlo = form.difference.tenths;
  line(out, "DLo", namedAngle(dlo, 'E', 'W'));
  // The difference's E or W was shown on the line above; the working takes the magnitude, as a
  // haversine is the same for either sign.
  altitudeLines(out, form.distance, names, std::labs(dlo), r.fromLatitude.tenths,
                r.toLatitude.tenths);
  // A minute of arc counts as a nautical mile, so the tenths need no conversion: 60°00.0' is 36000
  // tenths, or 3600.0 nm.
  line(out, "Distance", "", milesText(form.distance.zenithDistance), "D in minutes of arc");
  const long altitude = form.distance.altitude;
  line(out, "90\xF8 - D", tenthsText(altitude));

  const AzimuthWorking& az = form.azimuth;
  if (az.undefined == Undefined::kNone) {
    azimuthLines(out, az, names, r.fromLatitude.tenths, altitude);
    line(out, "Course", "", directionText(form.course),
         dlo > 0 && dlo < kTenthsPerCircle / 2 ? "Z (eastward)" : "360\xF8 - Z (westward)");
  } else {
    out += std::string("Course undefined: ") + trackUndefinedText(az.undefined) + "\n";
  }

  const StraightThrough& s = form.straight;
  out += "\nStraight through: distance " + milesText(nauticalMiles(s.zenithDistance));
  if (s.undefined == Undefined::kNone) out += "   course " + directionText(form.straightCourse);
  out += '\n';
  if (s.undefined != Undefined::kNone) {
    out +=
        std::string("Course undefined straight through: ") + trackUndefinedText(s.undefined) + "\n";
  }
  return out;
}

std::string trackCsv(const TrackForm& form) {
  const TrackRequest& r = form.request;
  Fields f;
  f.addDegrees("lat1", r.fromLatitude.degrees);
  f.addDegrees("lon1", r.fromLongitude.degrees);
  f.addDegrees("lat2", r.toLatitude.degrees);
  f.addDegrees("lon2", r.toLongitude.degrees);
  f.add("places", std::to_string(r.places));
  f.addTenths("dlo", form.difference.tenths);
  altitudeFields(f, form.distance, "dlo", "d");
  // Distance is given twice, here in miles and as an angle in the d column that altitudeFields
  // adds.
  f.add("distance_nm", milesNumber(form.distance.zenithDistance));
  f.addTenths("alt", form.distance.altitude);
  azimuthFields(f, form.azimuth);
  if (form.azimuth.undefined == Undefined::kNone) {
    f.addTenths("course", form.course);
  } else {
    f.add("course", "");
  }
  f.add("course_undefined", undefinedField(form.azimuth.undefined));
  // The value is in miles; addDegrees only lends its full-precision format.
  f.addDegrees("distance_straight_nm", nauticalMiles(form.straight.zenithDistance));
  if (form.straight.undefined == Undefined::kNone) {
    f.addDegrees("course_straight", form.straightCourse);
  } else {
    f.add("course_straight", "");
  }
  f.add("course_straight_undefined", undefinedField(form.straight.undefined));
  return f.text();
}

}  // namespace brasswick
