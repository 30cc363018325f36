#include "forms/form_notes.h"

#include <cmath>
#include <string>
#include <vector>

namespace brasswick {
namespace {

// Near a pole or the zenith (or with the positions close together or
// nearly antipodal) sec L . sec Hc makes every unit of the last place
// count; elsewhere it is the haversine's flatness near 0 and 180 degrees.
constexpr long double kSteep = 84;  // degrees: a secant of about 10

}  // namespace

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
  std::string sentence = "The " + tablesName(out.places()) + " cannot resolve this case: ";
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

std::string_view steepness(long double latitude, long double altitude,
                           std::string_view nearAltitude, std::string_view nearMeridian) {
  if (std::fabs(latitude) >= kSteep && std::fabs(latitude) >= std::fabs(altitude)) {
    return "near a pole";
  }
  return std::fabs(altitude) >= kSteep ? nearAltitude : nearMeridian;
}

void spreadNote(FormWriter& out, long double spread, std::string_view where) {
  if (spread <= kIllConditioned) return;
  out.note("The azimuth is ill-conditioned here, " + std::string(where) + ": the rounding of the " +
           tablesName(out.places()) + " alone can move Z by up to " + tenthsOfUnit(spread) +
           kDegree + ".");
}

}  // namespace brasswick
