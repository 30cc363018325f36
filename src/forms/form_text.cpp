/*
 * Writes a worked sight or a worked track as column text, taking the results as they stand in the
 * form rather than working them again. Both run in the order of the calculation: heading, given
 * values, the altitude or distance lines, then the azimuth or course, the straight-through results
 * and the notes. The two share altitudeLines and azimuthLines, since a track is the same triangle
 * with the first position as observer and the second as body; a Names value supplies the labels.
 * Everything is appended to one FormWriter, whose text is moved out at the end. Angles held as
 * long are tenths of a minute of arc.
 */
#include "forms/form_text.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "forms/corrections_text.h"
#include "forms/form_notes.h"
#include "forms/form_writer.h"
#include "forms/track_extras_text.h"

namespace brasswick {
namespace {

// The test against this uses the signed DLo, so it is met by 180 degrees east and not by a
// negative 180.
constexpr long kHalfCircle = kTenthsPerCircle / 2;

// "toward" or "away" for an intercept of `tenths`, nothing for none.
std::string_view interceptWay(long tenths) {
  // The sign is that of Ho - Hc: an observed altitude greater than the computed one puts the
  // observer nearer the body, so plus is toward.
  return tenths > 0 ? "toward" : tenths < 0 ? "away" : "";
}

// Gives the end of a sentence the caller has begun. The altitude, in tenths of a minute, is used
// by kUnresolved alone; the other cases ignore it.
std::string sightUndefinedText(Undefined why, const FormWriter& w, long altitude) {
  switch (why) {
    case Undefined::kPole:
      return "the observer is at a pole";
    case Undefined::kZenith:
      return "the body is at the zenith";
    case Undefined::kNadir:
      return "the body is at the nadir";
    case Undefined::kUnresolved:
      // The angle's leading blanks, meant for a column, are cut here because FormWriter::note
      // keeps repeated blanks and would leave a gap in the sentence.
      return "the " + tablesName(w.places()) + " give Hc " +
             tenthsText(altitude).substr(tenthsText(altitude).find_first_not_of(' ')) +
             ", where sec Hc is infinite";
    case Undefined::kNone:
      break;
  }
  // Reached for kNone, where the empty text leaves nothing to add.
  return "";
}

// The same cases as for a sight, read on the earth: a body at the zenith is a second position on
// top of the first, one at the nadir is its antipode. The distance is in tenths of a mile and
// matters to kUnresolved alone.
std::string trackUndefinedText(Undefined why, const FormWriter& w, long distance) {
  switch (why) {
    case Undefined::kPole:
      return "the first position is at a pole";
    case Undefined::kZenith:
      return "the positions coincide";
    case Undefined::kNadir:
      return "the positions are antipodal";
    case Undefined::kUnresolved:
      return "the " + tablesName(w.places()) + " give a distance of " + milesText(distance);
    case Undefined::kNone:
      break;
  }
  return "";
}

// Tells how L ~ d was formed: L 40 N with d 10 N gives the difference, 30, but with d 10 S the
// sum, 50.
std::string_view namingText(Naming naming) {
  switch (naming) {
    case Naming::kSame:
      return "same name: difference";
    case Naming::kContrary:
      return "contrary name: sum";
    case Naming::kNeither:
      // F8 is the degree sign in code page 437. A hex escape takes in every hex digit that follows
      // it, so text beginning with 0-9 or a-f must not follow it in the same literal.
      return "one is 0"
             "\xF8"
             ": no name";
  }
  return "";
}

// Sets out hav ZD = hav LHA cos L cos d + hav (L ~ d). The product is a sum of logs, which gives
// theta; its natural haversine is then added to that of L ~ d. Callers pass an hour angle without
// sign trouble: the haversine is the same for plus and minus.
void altitudeLines(FormWriter& out, const AltitudeWorking& w, const Names& n, long hourAngle,
                   long latitude, long declination) {
  const std::string hav = "log hav ";
  out.number(hav + std::string(n.hourAngle), tenthsText(hourAngle), w.logHavHourAngle);
  // The sign is dropped because a cosine is the same north and south; the names count in L ~ d
  // alone.
  out.number("log cos " + std::string(n.latitude), tenthsText(std::labs(latitude)),
             w.logCosLatitude);
  out.number("log cos " + std::string(n.declination), tenthsText(std::labs(declination)),
             w.logCosDeclination);
  out.number(hav + kTheta, "", w.logHavTheta, "sum, tens dropped");
  out.number("nat hav " + kTheta, "", w.natHavTheta);
  const std::string difference = std::string(n.latitude) + " ~ " + std::string(n.declination);
  out.line(difference, tenthsText(w.latitudeDeclination), "", namingText(w.naming));
  out.number("nat hav (" + difference + ")", "", w.natHavLatitudeDeclination);
  // Rounding can carry this sum just over 1 when the angle is close to 180 degrees. The sum is
  // shown as it came out, and the next line says which angle stands for it.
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
  // Zero is taken first, since the test below would count it as negative and call 0 and -5 the
  // same sign.
  if (latitude == 0 || altitude == 0) return "one is 0\xF8";
  // With L 40 N, an altitude of 5 below the horizon gives the sum, 45; with L 40 S it gives the
  // difference, 35.
  return (latitude > 0) == (altitude > 0) ? "same sign: difference" : "contrary sign: sum";
}

// Sets out hav Z = (hav p - hav (L ~ Hc)) sec L sec Hc. Callers come here when the azimuth is
// defined and not settled by the meridian rule.
void azimuthLines(FormWriter& out, const AzimuthWorking& w, const Names& n, long latitude,
                  long altitude) {
  // A south declination counts as negative, so d 10 S gives p = 100 degrees. Measuring from the
  // north pole in both hemispheres makes Z run from north everywhere, with no naming by latitude.
  const std::string polar = "p = 90" + kDegree + " - " + std::string(n.declination);
  out.line(polar, tenthsText(w.polarDistance), "", "from the north pole");
  out.number("nat hav p", "", w.natHavPolarDistance);
  const std::string less = std::string(n.latitude) + " ~ " + std::string(n.altitude);
  // The stored difference has a sign; the angle is shown without it, which leaves the haversine
  // unchanged.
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
  // A difference below 0 is asked about first, so its text wins if both flags are set.
  out.line("Z", tenthsText(w.z), "",
           w.belowZero ? "from north, as for 0"
           : w.pastOne ? "from north, as for 1"
                       : "from north");
}

// Zn from Z off the meridian, east of it or west.
std::string_view ruleText(AzimuthRule rule) {
  // A body with LHA over 180 has not yet crossed the meridian and stands east of it. Z 70 then
  // gives Zn 70; west of the meridian it gives 360 - 70 = 290.
  return rule == AzimuthRule::kEast ? "Z (LHA > 180\xF8)" : "360\xF8 - Z (LHA < 180\xF8)";
}

// On the meridian Z can be 0 or 180 degrees, so anything but 0 is read as south.
std::string meridianText(long z, std::string_view what) {
  return "meridian: " + std::string(what) + (z == 0 ? " north" : " south");
}

}  // namespace

std::string sightText(const SightForm& form) {
  const SightRequest& r = form.request;
  FormWriter out(r.places);
  out.text(placesHeading("SIGHT REDUCTION", r.places));
  std::string heading = "L " + namedAngle(r.latitude.tenths, 'N', 'S') + "   d " +
                        namedAngle(r.declination.tenths, 'N', 'S') + "   LHA " +
                        tenthsText(r.hourAngle.tenths);
  // When the sight has corrections the heading shows the sextant altitude, even if an observed one
  // is given too.
  if (form.corrections) {
    heading += "   Hs " + tenthsText(form.corrections->sextant);
  } else if (r.observed) {
    heading += "   Ho " + tenthsText(r.observed->tenths);
  }
  out.text(heading + "\n\n");
  if (form.corrections) {
    correctionLines(out, *form.corrections);
    out.text("\n");
  }

  // The LHA is derived on the page when both of its parts were given.
  if (r.greenwichHourAngle && r.longitude) {
    const long gha = r.greenwichHourAngle->tenths;
    const long lon = r.longitude->tenths;
    out.line("GHA", tenthsText(gha));
    out.line("longitude", namedAngle(lon, 'E', 'W'));
    // West longitude is negative, so one addition serves both names. GHA 350 with 20 E makes 370,
    // less 360 is 10; GHA 10 with 30 W makes -20, plus 360 is 340. The sum chooses the rule's
    // wording, while the LHA printed is the request's.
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

  // An undefined azimuth is asked about before the meridian rule, so that no Zn is printed for it.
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
  std::string straight = "\nStraight through: ";
  if (form.corrections) {
    straight += "Ho " + straightAngleText(form.corrections->straightObserved) + "   ";
  }
  straight += "Hc " + straightAngleText(s.altitude);
  if (s.undefined == Undefined::kNone) straight += "   Zn " + directionText(form.straightZn);
  if (form.straightIntercept) {
    // Miles become whole tenths before the sign is read: -4.23 gives -42, written 4.2 nm away, and
    // -0.04 gives 0, written with no direction. As a long it selects the milesText that takes
    // tenths, not the one that takes minutes.
    const long a = std::lround(static_cast<double>(*form.straightIntercept * 10));
    straight += "   intercept " + milesText(std::labs(a));
    if (a != 0) straight += " " + std::string(interceptWay(a));
  }
  out.text(straight + "\n");
  if (s.undefined != Undefined::kNone) {
    out.text("Zn undefined straight through: " + sightUndefinedText(s.undefined, out, 0) + "\n");
  }
  // Rounding comes first, so an altitude of -0.0005 degrees, which the page shows as 0, is not
  // called below the horizon.
  if (straightTenths(s.altitude) < 0) out.text("The body is below the horizon.\n");

  if (form.corrections) lowAltitudeNote(out, *form.corrections);
  roundingNotes(out, form.altitude, az, names);
  agreementNote(out, form.agreement, az.undefined == Undefined::kUnresolved, "Hc", "'", "Zn");
  // These angles are degrees, not tenths. At latitude 20 with the body at 86 the reason given is
  // the zenith; at -86 it is the nadir.
  spreadNote(out, form.azimuthSpread,
             steepness(r.latitude.degrees, form.straight.altitude,
                       form.straight.altitude > 0 ? "near the zenith" : "near the nadir",
                       "with the body near the meridian"));
  return out.take();
}

// Shows the track as a sight taken from the first position, with the second position's latitude in
// the place of the declination and DLo in that of the hour angle.
std::string trackText(const TrackForm& form, const TrackExtras& extras) {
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
  // DLo loses its sign here because its haversine has none; east or west returns at the course
  // line.
  altitudeLines(out, form.distance, names, std::labs(dlo), r.fromLatitude.tenths,
                r.toLatitude.tenths);
  // A minute of arc is a nautical mile, so the tenths need no conversion: 10 degrees is 6000
  // tenths, written 600.0 nm.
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
    // Z alone cannot tell east from west. Z 60 is course 60 eastward and 300 westward.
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
  // The distance is turned into the altitude that steepness expects: positions 2 degrees apart
  // give 88, close together, and 177 apart give -87, nearly antipodal.
  spreadNote(out, form.azimuthSpread,
             steepness(r.fromLatitude.degrees, 90 - s.zenithDistance,
                       s.zenithDistance < 90 ? "with the positions close together"
                                             : "with the positions nearly antipodal",
                       "with the course near north or south"));
  // The extras go in before take(), which empties the writer.
  trackExtrasLines(out, form, extras);
  return out.take();
}

}  // namespace brasswick
