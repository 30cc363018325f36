// Menu choice 1: an angle in degrees and minutes in, the page of its seven
// functions out.
#pragma once

#include "dialogue/calculator.h"

namespace brasswick {

// The page's functions, in the order of its rows.
enum class PageFunction { kHaversine, kSine, kCosecant, kTangent, kCotangent, kSecant, kCosine };
inline constexpr int kPageFunctions = 7;

// The angles that the rows take their functions of, in degrees.
struct ReducedAngles {
  double quadrant;   // 0 to below 90
  double haversine;  // 0 to 180
  double offPole;    // the quadrant angle; 0.1 minute where it is 0 or too
                     // close to 0 for a cosecant and cotangent as doubles
};

// The angle a page is made for: degrees plus minutes, without its sign; 0
// becomes 0.1 minute.
double pageAngle(double degrees, double minutes);

// The quadrant angle (90 moved to 89 degrees 59.9 minutes) and the angle of
// the haversine, 0 to 180; an angle above 360 is taken modulo 360.
ReducedAngles reduceAngle(double angle);

struct FunctionValue {
  double natural;    // as the page writes it: a zero becomes 1e-12 where the row says so
  double logarithm;  // common logarithm of `natural`
};
FunctionValue pageFunctionValue(PageFunction function, const ReducedAngles& angles,
                                const TrigConstants& trig);

// The page from "ANGLE =" to the empty line after the cosine's rows, on the
// current screen: no clearing and no pause.
void showFunctionPage(Calculator& calculator, double angle);

// Asks for the angle, clears the screen, shows the page, pauses for Enter and
// clears the screen.
void showFunctionTable(Calculator& calculator);

}  // namespace brasswick
