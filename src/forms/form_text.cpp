#include "forms/form_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "console/code_page.h"

namespace brasswick {
namespace {

constexpr std::size_t kLabelWidth = 28;
constexpr std::size_t kAngleWidth = 10;
constexpr std::size_t kValueWidth = 14;
constexpr std::size_t kNoteColumns = 79;
constexpr long kHalfCircle = kTenthsPerCircle / 2;
const std::string kTheta(1, static_cast<char>(233));
const std::string kDegree(1, kDegreeSign);

void pad(std::string& out, std::size_t width, std::string_view piece, bool right) {
  const std::size_t blanks = piece.size() < width ? width - piece.size() : 0;
  if (right) out.append(blanks, ' ');
  out += piece;
  if (!right) out.append(blanks, ' ');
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

// The lines of a form: what each is, the angle it is of, the value the
// tables give and a note, in columns wide enough for the places that the
// values stand apart; the blanks at a line's end are left out.
class FormWriter {
 public:
  explicit FormWriter(int places)
      : places_(places), valueWidth_(std::max<std::size_t>(kValueWidth, places + 5)) {}

  void line(std::string_view label, std::string_view angle, std::string_view value = "",
            std::string_view note = "") {
    const std::size_t start = out_.size();
    pad(out_, kLabelWidth, label, false);
    pad(out_, kAngleWidth, angle, true);
    pad(out_, valueWidth_, value, true);
    if (!note.empty()) {
      out_ += "  ";
      out_ += note;
    }
    while (out_.size() > start && out_.back() == ' ') out_.pop_back();
    out_ += '\n';
  }

  void number(std::string_view label, std::string_view angle, const TableNumber& value,
              std::string_view note = "") {
    line(label, angle, tableNumberText(value), note);
  }

  // A sentence under the form, its words carried over to lines of at most
  // 79 columns.
  void note(std::string_view sentence) {
    std::size_t column = 0;
    while (!sentence.empty()) {
      const std::size_t end = sentence.find(' ');
      const std::string_view word = sentence.substr(0, end);
      if (column > 0 && column + 1 + word.size() > kNoteColumns) {
        out_ += '\n';
        column = 0;
      } else if (column > 0) {
        out_ += ' ';
        ++column;
      }
      out_ += word;
      column += word.size();
      sentence = end == std::string_view::npos ? "" : sentence.substr(end + 1);
    }
    out_ += '\n';
  }

  void text(std::string_view text) { out_ += text; }
  int places() const { return places_; }
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
  int places_;
  std::size_t valueWidth_;
};

std::string placesHeading(std::string_view what, int places) {
  return std::string(what) + " BY HAVERSINES, TABLES TO " + std::to_string(places) + " PLACES\n\n";
}

std::string tablesName(int places) { return "the " + std::to_string(places) + "-place tables"; }

// An angle with its name after it; 0 has no name.
std::string namedAngle(long tenths, char positive, char negative) {
  std::string text = tenthsText(std::labs(tenths));
  if (tenths != 0) text += tenths > 0 ? positive : negative;
  return text;
}

// Tenths of a minute of arc as nautical miles to the tenth: "4.2".
std::string milesNumber(long tenths) {
  const long magnitude = std::labs(tenths);
  return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." +
         std::to_string(magnitude % 10);
}

std::string milesText(long tenths) { return milesNumber(tenths) + " nm"; }

std::string milesText(long double minutes) {
  return milesText(std::lround(static_cast<double>(minutes * 10)));
}

std::string tenthsOfUnit(long double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.1Lf", value);
  return text;
}

// A true direction to the tenth of a degree, as a course or an azimuth is
// laid off: "133.7°".
std::string directionText(long tenths) {
  const long tenthsOfDegree = ((tenths + 30) / 60) % 3600;
  return std::to_string(tenthsOfDegree / 10) + "." + std::to_string(tenthsOfDegree % 10) + kDegree;
}

std::string directionText(long double degrees) {
  long double shown = std::round(degrees * 10) / 10;
  if (shown >= 360) shown -= 360;
  return tenthsOfUnit(shown) + kDegree;
}

long straightTenths(long double degrees) {
  return std::lround(static_cast<double>(degrees * kTenthsPerDegree));
}

std::string straightAngleText(long double degrees) { return tenthsText(straightTenths(degrees)); }

// "toward" or "away" for an intercept of `tenths`, nothing for none.
std::string_view interceptWay(long tenths) {
  return tenths > 0 ? "toward" : tenths < 0 ? "away" : "";
}

std::string sightUndefinedText(Undefined why, const FormWriter& w, long altitude) {
  switch (why) {
    case Undefined::kPole:
      return "the observer is at a pole";
    case Undefined::kZenith:
      return "the body is at the zenith";
    case Undefined::kNadir:
      return "the body is at the nadir";
    case Undefined::kUnresolved:
      return tablesName(w.places()) + " give Hc " +
             tenthsText(altitude).substr(tenthsText(altitude).find_first_not_of(' ')) +
             ", where sec Hc is infinite";
    case Undefined::kNone:
      break;
  }
  return "";
}

std::string trackUndefinedText(Undefined why, const FormWriter& w, long distance) {
  switch (why) {
    case Undefined::kPole:
      return "the first position is at a pole";
    case Undefined::kZenith:
      return "the positions coincide";
    case Undefined::kNadir:
      return "the positions are antipodal";
    case Undefined::kUnresolved:
      return tablesName(w.places()) + " give a distance of " + milesText(distance);
    case Undefined::kNone:
      break;
  }
  return "";
}

std::string_view namingText(Naming naming) {
  switch (naming) {
    case Naming::kSame:
      return "same name: difference";
    case Naming::kContrary:
      return "contrary name: sum";
    case Naming::kNeither:
      return "one is 0"
             "\xF8"
             ": no name";
  }
  return "";
}

void altitudeLines(FormWriter& out, const AltitudeWorking& w, const Names& n, long hourAngle,
                   long latitude, long declination) {
  const std::string hav = "log hav ";
  out.number(hav + std::string(n.hourAngle), tenthsText(hourAngle), w.logHavHourAngle);
  out.number("log cos " + std::string(n.latitude), tenthsText(std::labs(latitude)),
             w.logCosLatitude);
  out.number("log cos " + std::string(n.declination), tenthsText(std::labs(declination)),
             w.logCosDeclination);
  out.number(hav + kTheta, "", w.logHavTheta, "sum, tens dropped");
  out.number("nat hav " + kTheta, "", w.natHavTheta);
  const std::string difference = std::string(n.latitude) + " ~ " + std::string(n.declination);
  out.line(difference, tenthsText(w.latitudeDeclination), "", namingText(w.naming));
  out.number("nat hav (" + difference + ")", "", w.natHavLatitudeDeclination);
  out.number("nat hav " + std::string(n.zenithDistance), "", w.natHavZenithDistance,
             w.pastOne ? "sum: past 1" : "sum");
  out.line(n.zenithDistance, tenthsText(w.zenithDistance), "",
           w.pastOne ? "180"
                       "\xF8"
                       ", as for 1"
                     : "");
}

// L ~ Hc: the difference of L and Hc when they have one sign (L north and
// the body above the horizon, or L south and the body below it), their sum
// when they have not; the angle is positive, its haversine the same.
std::string_view latitudeAltitudeNote(long latitude, long altitude) {
  if (latitude == 0 || altitude == 0) return "one is 0\xF8";
  return (latitude > 0) == (altitude > 0) ? "same sign: difference" : "contrary sign: sum";
}

void azimuthLines(FormWriter& out, const AzimuthWorking& w, const Names& n, long latitude,
                  long altitude) {
  const std::string polar = "p = 90" + kDegree + " - " + std::string(n.declination);
  out.line(polar, tenthsText(w.polarDistance), "", "from the north pole");
  out.number("nat hav p", "", w.natHavPolarDistance);
  const std::string less = std::string(n.latitude) + " ~ " + std::string(n.altitude);
  out.line(less, tenthsText(std::labs(w.latitudeLessAltitude)), "",
           latitudeAltitudeNote(latitude, altitude));
  out.number("nat hav (" + less + ")", "", w.natHavLatitudeLessAltitude);
  out.number("difference", "", w.difference,
             w.belowZero ? "of the two: below 0" : "of the two above");
  out.number("log difference", "", w.logDifference);
  out.number("log sec " + std::string(n.latitude), tenthsText(std::labs(latitude)),
             w.logSecLatitude);
  out.number("log sec " + std::string(n.altitude), tenthsText(std::labs(altitude)),
             w.logSecAltitude);
  out.number("log hav Z", "", w.logHavZ, w.pastOne ? "sum: hav Z past 1" : "sum, tens dropped");
  out.line("Z", tenthsText(w.z), "",
           w.belowZero ? "from north, as for 0"
           : w.pastOne ? "from north, as for 1"
                       : "from north");
}

// Zn from Z off the meridian, east of it or west.
std::string_view ruleText(AzimuthRule rule) {
  return rule == AzimuthRule::kEast ? "Z (LHA > 180\xF8)" : "360\xF8 - Z (LHA < 180\xF8)";
}

std::string meridianText(long z, std::string_view what) {
  return "meridian: " + std::string(what) + (z == 0 ? " north" : " south");
}

// The sentences under a form about its rounded lines: a sum past 1 or a
// difference below 0, which no angle's haversine is.
void roundingNotes(FormWriter& out, const AltitudeWorking& a, const AzimuthWorking& z,
                   const Names& n) {
  if (a.pastOne) {
    out.note("The rounded lines nat hav " + kTheta + " + nat hav (" + std::string(n.latitude) +
             " ~ " + std::string(n.declination) + ") add up past 1, to " +
             tableNumberText(a.natHavZenithDistance) + ": no angle has that haversine, and " +
             std::string(n.zenithDistance) + " is taken as 180" + kDegree + ", the angle of 1.");
  }
  if (z.undefined == Undefined::kNone && !z.byRule && z.belowZero) {
    out.note("The rounded lines nat hav p - nat hav (" + std::string(n.latitude) + " ~ " +
             std::string(n.altitude) + ") come to " + tableNumberText(z.difference) +
             ", below 0: no angle has that haversine, and Z is taken as 0" + kDegree +
             ", the angle of 0.");
  }
  if (z.undefined == Undefined::kNone && !z.byRule && z.pastOne) {
    out.note(
        "The rounded lines of log hav Z add up past 0 (tens dropped): hav Z is past 1, "
        "no angle has that haversine, and Z is taken as 180" +
        kDegree + ", the angle of 1.");
  }
}

// The sentence under a form whose results lie farther from the
// straight-through line than the tables' rounding should take them.
void agreementNote(FormWriter& out, const Agreement& a, bool unresolved, std::string_view altitude,
                   std::string_view altitudeUnit, std::string_view direction) {
  if (!a.apart && !unresolved) return;
  std::vector<std::string> apart;
  if (std::fabs(a.minutes) > kAltitudeTolerance) {
    apart.push_back(tenthsOfUnit(std::fabs(a.minutes)) + std::string(altitudeUnit) + " in " +
                    std::string(altitude));
  }
  if (a.degrees && std::fabs(*a.degrees) > kDirectionTolerance) {
    apart.push_back(tenthsOfUnit(std::fabs(*a.degrees)) + kDegree + " in " +
                    std::string(direction));
  }
  std::string sentence = tablesName(out.places()) + " cannot resolve this case: ";
  sentence[0] = 'T';
  if (apart.empty()) {
    sentence += "the form finds no " + std::string(direction) + ".";
  } else {
    sentence += "the form and the straight-through line differ by " + apart[0];
    if (apart.size() > 1) sentence += " and " + apart[1];
    if (unresolved) sentence += ", and the form finds no " + std::string(direction);
    sentence += ".";
  }
  sentence += out.places() < 11 ? " Work it to more places (-p 11), or take the straight-through "
                                  "values."
                                : " Take the straight-through values.";
  out.note(sentence);
}

// Near a pole or the zenith (or with the positions close together or
// nearly antipodal) sec L . sec Hc makes every unit of the last place
// count; elsewhere it is the haversine's flatness near 0 and 180 degrees.
constexpr long double kSteep = 84;  // degrees: a secant of about 10

std::string_view steepness(long double latitude, long double altitude,
                           std::string_view nearAltitude, std::string_view nearMeridian) {
  if (std::fabs(latitude) >= kSteep && std::fabs(latitude) >= std::fabs(altitude)) {
    return "near a pole";
  }
  return std::fabs(altitude) >= kSteep ? nearAltitude : nearMeridian;
}

void spreadNote(FormWriter& out, long double spread, std::string_view where) {
  if (spread <= kIllConditioned) return;
  out.note("The azimuth is ill-conditioned here, " + std::string(where) + ": the rounding of " +
           tablesName(out.places()) + " alone can move Z by up to " + tenthsOfUnit(spread) +
           kDegree + ".");
}

// Comma-separated fields: the names on one line, the values on the next.
class Fields {
 public:
  void add(std::string_view name, std::string value) {
    names_ += names_.empty() ? "" : ",";
    names_ += name;
    values_ += first_ ? "" : ",";
    values_ += value;
    first_ = false;
  }
  void add(std::string_view name, const TableNumber& number) {
    if (number.infinity != 0) {
      add(name, number.infinity < 0 ? "-inf" : "inf");
    } else {
      add(name, tableNumberText(number));
    }
  }
  void addDegrees(std::string_view name, long double degrees) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(degrees)).ptr;
    add(name, std::string(text, end));
  }
  void addTenths(std::string_view name, long tenths) {
    addDegrees(name, static_cast<long double>(tenths) / kTenthsPerDegree);
  }
  std::string text() const { return names_ + "\n" + values_ + "\n"; }

 private:
  std::string names_;
  std::string values_;
  bool first_ = true;
};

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
  if (w.undefined == Undefined::kNone) {
    f.addTenths("z", w.z);
  } else {
    f.add("z", "");
  }
}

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
  f.add("resolved", a.apart || undefined == Undefined::kUnresolved ? "no" : "yes");
  f.add("ill_conditioned", spread > kIllConditioned ? "yes" : "no");
}

}  // namespace

std::string sightText(const SightForm& form) {
  const SightRequest& r = form.request;
  FormWriter out(r.places);
  out.text(placesHeading("SIGHT REDUCTION", r.places));
  std::string heading = "L " + namedAngle(r.latitude.tenths, 'N', 'S') + "   d " +
                        namedAngle(r.declination.tenths, 'N', 'S') + "   LHA " +
                        tenthsText(r.hourAngle.tenths);
  if (r.observed) heading += "   Ho " + tenthsText(r.observed->tenths);
  out.text(heading + "\n\n");

  if (r.greenwichHourAngle && r.longitude) {
    const long gha = r.greenwichHourAngle->tenths;
    const long lon = r.longitude->tenths;
    out.line("GHA", tenthsText(gha));
    out.line("longitude", namedAngle(lon, 'E', 'W'));
    const long sum = gha + lon;
    std::string rule = lon < 0 ? "GHA - long. W" : "GHA + long. E";
    if (sum >= kTenthsPerCircle) rule += " - 360\xF8";
    if (sum < 0) rule += " + 360\xF8";
    out.line("LHA", tenthsText(r.hourAngle.tenths), "", rule);
  }
  const Names names{"LHA", "L", "d", "ZD", "Hc"};
  altitudeLines(out, form.altitude, names, r.hourAngle.tenths, r.latitude.tenths,
                r.declination.tenths);
  const long hc = form.altitude.altitude;
  out.line("Hc", tenthsText(hc), "",
           hc < 0    ? "below the horizon"
           : hc == 0 ? "on the horizon"
                     : "90\xF8 - ZD");

  const AzimuthWorking& az = form.azimuth;
  if (az.undefined != Undefined::kNone) {
    out.note("Z and Zn undefined: " + sightUndefinedText(az.undefined, out, hc));
  } else if (az.byRule) {
    out.line("Zn", "", directionText(form.zn), meridianText(az.z, "bears"));
  } else {
    azimuthLines(out, az, names, r.latitude.tenths, hc);
    out.line("Zn", "", directionText(form.zn), ruleText(form.rule));
  }
  if (form.intercept) {
    const long a = *form.intercept;
    out.line("Intercept Ho - Hc", "", milesText(std::labs(a)),
             a == 0 ? "Ho = Hc" : interceptWay(a));
  }

  const StraightThrough& s = form.straight;
  std::string straight = "\nStraight through: Hc " + straightAngleText(s.altitude);
  if (s.undefined == Undefined::kNone) straight += "   Zn " + directionText(form.straightZn);
  if (form.straightIntercept) {
    const long a = std::lround(static_cast<double>(*form.straightIntercept * 10));
    straight += "   intercept " + milesText(std::labs(a));
    if (a != 0) straight += " " + std::string(interceptWay(a));
  }
  out.text(straight + "\n");
  if (s.undefined != Undefined::kNone) {
    out.text("Zn undefined straight through: " + sightUndefinedText(s.undefined, out, 0) + "\n");
  }
  if (straightTenths(s.altitude) < 0) out.text("The body is below the horizon.\n");

  roundingNotes(out, form.altitude, az, names);
  agreementNote(out, form.agreement, az.undefined == Undefined::kUnresolved, "Hc", "'", "Zn");
  spreadNote(out, form.azimuthSpread,
             steepness(r.latitude.degrees, form.straight.altitude,
                       form.straight.altitude > 0 ? "near the zenith" : "near the nadir",
                       "with the body near the meridian"));
  return out.take();
}

std::string sightCsv(const SightForm& form) {
  const SightRequest& r = form.request;
  Fields f;
  f.addDegrees("lat", r.latitude.degrees);
  f.addDegrees("dec", r.declination.degrees);
  if (r.greenwichHourAngle && r.longitude) {
    f.addDegrees("gha", r.greenwichHourAngle->degrees);
    f.addDegrees("lon", r.longitude->degrees);
  } else {
    f.add("gha", "");
    f.add("lon", "");
  }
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
  return f.text();
}

std::string trackText(const TrackForm& form) {
  const TrackRequest& r = form.request;
  FormWriter out(r.places);
  out.text(placesHeading("GREAT-CIRCLE TRACK", r.places));
  out.text("From " + namedAngle(r.fromLatitude.tenths, 'N', 'S') + " " +
           namedAngle(r.fromLongitude.tenths, 'E', 'W') + "   to " +
           namedAngle(r.toLatitude.tenths, 'N', 'S') + " " +
           namedAngle(r.toLongitude.tenths, 'E', 'W') + "\n\n");

  const Names names{"DLo", "lat 1", "lat 2", "D", "(90\xF8 - D)"};
  const long dlo = form.difference.tenths;
  out.line("DLo", namedAngle(dlo, 'E', 'W'), "",
           dlo == 0 || dlo == kHalfCircle ? "on a meridian" : "");
  altitudeLines(out, form.distance, names, std::labs(dlo), r.fromLatitude.tenths,
                r.toLatitude.tenths);
  out.line("Distance", "", milesText(form.distance.zenithDistance), "D in minutes of arc");
  const long altitude = form.distance.altitude;
  out.line("90\xF8 - D", tenthsText(altitude));

  const AzimuthWorking& az = form.azimuth;
  if (az.undefined != Undefined::kNone) {
    out.note("Course undefined: " +
             trackUndefinedText(az.undefined, out, form.distance.zenithDistance));
  } else if (az.byRule) {
    out.line("Course", "", directionText(form.course), meridianText(az.z, "due"));
  } else {
    azimuthLines(out, az, names, r.fromLatitude.tenths, altitude);
    out.line("Course", "", directionText(form.course),
             dlo > 0 ? "Z (eastward)" : "360\xF8 - Z (westward)");
  }

  const StraightThrough& s = form.straight;
  std::string straight =
      "\nStraight through: distance " + milesText(nauticalMiles(s.zenithDistance));
  if (s.undefined == Undefined::kNone)
    straight += "   course " + directionText(form.straightCourse);
  out.text(straight + "\n");
  if (s.undefined != Undefined::kNone) {
    out.text("Course undefined straight through: " + trackUndefinedText(s.undefined, out, 0) +
             "\n");
  }

  roundingNotes(out, form.distance, az, names);
  agreementNote(out, form.agreement, az.undefined == Undefined::kUnresolved, "distance", " nm",
                "course");
  spreadNote(out, form.azimuthSpread,
             steepness(r.fromLatitude.degrees, 90 - s.zenithDistance,
                       s.zenithDistance < 90 ? "with the positions close together"
                                             : "with the positions nearly antipodal",
                       "with the course near north or south"));
  return out.take();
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
  return f.text();
}

}  // namespace brasswick
