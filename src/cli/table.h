// A table of one function over a range of angles, as printed navigation
// tables lay it out, or as comma-separated values for spreadsheets.
#pragma once

#include "cli/arguments.h"
#include "cli/block_output.h"

namespace brasswick {

struct TableRequest {
  int function = 2;  // 1 haversine .. 7 cosine
  AngleArgument from;
  AngleArgument to;
  double stepMinutes = 1;
  int places = 5;
  bool csv = false;
};

// The number of rows: from FROM to TO (inclusive, when TO lies on the
// steps) every step. FROM above TO and a step of 0 or below are UsageError.
long tableRows(const TableRequest& request);

// A heading row and one row per angle: the angle as the page shows it, the
// natural value and its logarithm in the tabular form ("9.69897"). With csv,
// a header and the decimal angle, the natural value and the common
// logarithm, each a plain decimal to the places asked.
void writeTable(const TableRequest& request, BlockOutput& out);

}  // namespace brasswick
