// Trigonometric functions of navigation built from the elementary ones.
// Arguments and results in radians, intermediate results in long double.
#pragma once

namespace brasswick {

long double haversine(double x);
long double secant(double x);
long double cosecant(double x);
long double cotangent(double x);
long double arcSine(double x);
long double arcCosine(double x);
long double arcCotangent(double x);
long double arcCosecant(double x);
double arcHaversine(double x);  // rounded to a double, as it returns
double arcSecant(double x);     // rounded to a double, as it returns

}  // namespace brasswick
