// A table of one function over a range of angles, as printed navigation
// tables lay it out, or as comma-separated values for spreadsheets.
#pragma once

#include "cli/arguments.h"
#include "cli/block_output.h"
#include "dialogue/trig_functions.h"
#include "numeric/correct_rounding.h"
#include "numeric/decimal.h"
#include "numeric/pattern.h"

namespace brasswick {

struct TableRequest {
  TrigFunction function = TrigFunction::kSine;
  AngleArgument from;
  AngleArgument to;
  Decimal stepMinutes = decimalOf(1);  // exactly as typed
  int places = 5;
  bool csv = false;
};

// The number of rows: from FROM to TO (inclusive, when TO lies on the
// steps) every step. FROM above TO and a step of 0 or below are UsageError.
long tableRows(const TableRequest& request);

// A heading row and one row per angle, each at FROM plus a whole multiple of
// the step: the angle as asked, with its sign and as many decimals of a
// minute as the step has (at least one), the natural value without its sign
// and its logarithm in the tabular form ("9.69897"). A natural value of 0
// has the logarithm minus infinity and an infinite one is infinity: "∞"
// where standard output's character set has it, else "inf".
//
// With csv, a header and the decimal angle, the natural value with its sign
// and the common logarithm of its magnitude, each a plain decimal to the
// places asked ("inf" and "-inf" for infinities; a value of 10^15 or more in
// the exponent form of C, 15 digits after the point).
void writeTable(const TableRequest& request, BlockOutput& out);

// A comma-separated field of a true value of magnitude `magnitude`: a plain
// decimal to the places asked, its digits correctly rounded; from 10^15 on
// the exponent form of C with 16 significant digits ("3.437746770784939e+15");
// "inf" and "-inf" for infinities; never a mark of a field too narrow. A
// value that rounds to zero has no sign: "-0.00000" would read as a fault.
void appendPlainValue(std::string& out, const TrueValue& magnitude, bool negative, int places);

}  // namespace brasswick
