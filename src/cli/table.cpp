#include "cli/table.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "angle/function_table.h"
#include "angle/show_angle.h"
#include "angle/show_logarithm.h"
#include "dialogue/calculator.h"
#include "menus/decimal_places.h"
#include "numeric/pattern.h"

namespace brasswick {
namespace {

constexpr std::array<std::string_view, kPageFunctions> kNames = {
    "HAVERSINE", "SINE", "COSECANT", "TANGENT", "COTANGENT", "SECANT", "COSINE"};
constexpr std::array<std::string_view, kPageFunctions> kCsvNames = {
    "haversine", "sine", "cosecant", "tangent", "cotangent", "secant", "cosine"};

// A table much longer than any printed one is a mistake on the command line.
constexpr long kMostRows = 100'000'000;

// The angle of a row as it is typed into the dialogue: the starting degrees,
// and the minutes counted on from the starting minutes.
double rowAngle(const TableRequest& request, long row) {
  return pageAngle(request.from.degrees,
                   request.from.minutes + static_cast<double>(row) * request.stepMinutes);
}

void appendRightAligned(std::string& out, std::string_view text, std::size_t width) {
  if (text.size() < width) out.append(width - text.size(), ' ');
  out += text;
}

// The logarithm as tables print it: the tabular characteristic and the
// mantissa, "9.69897".
void appendTabular(std::string& out, const LogarithmText& text) {
  const std::string_view tabular = text.tabular;  // "(9) "
  appendRightAligned(out, tabular.substr(1, tabular.size() - 3), 2);
  out += text.mantissa;
}

// A plain decimal with the places asked, without blanks in front.
void appendPlain(std::string& out, std::string_view pattern, double value) {
  const std::string text = formatPattern(pattern, value);
  out.append(text, text.find_first_not_of(' '));
}

void writeAligned(const TableRequest& request, BlockOutput& out) {
  const std::string fraction = fractionPatternFor(request.places);
  const std::string naturalPattern = "#####" + fraction;
  const std::string name(kNames[request.function - 1]);
  const std::string naturalLabel = "NAT. " + name;
  const std::string logarithmLabel = "LOG " + name;
  const std::size_t naturalWidth = std::max(naturalPattern.size(), naturalLabel.size());
  const std::size_t logarithmWidth = std::max(fraction.size() + 2, logarithmLabel.size());

  std::string& text = out.text();
  appendRightAligned(text, "ANGLE", 10);
  text += "  ";
  appendRightAligned(text, naturalLabel, naturalWidth);
  text += "  ";
  appendRightAligned(text, logarithmLabel, logarithmWidth);
  text += '\n';

  const TrigConstants trig = makeTrigConstants();
  const auto function = static_cast<PageFunction>(request.function - 1);
  const long rows = tableRows(request);
  for (long row = 0; row < rows; ++row) {
    const double angle = rowAngle(request, row);
    const FunctionValue value = pageFunctionValue(function, reduceAngle(angle), trig);
    text += angleText(angle);
    text += "  ";
    appendRightAligned(text, formatPattern(naturalPattern, value.natural), naturalWidth);
    text += "  ";
    const LogarithmText logarithm = logarithmText(value.logarithm, fraction);
    const std::size_t before = text.size();
    appendTabular(text, logarithm);
    if (text.size() - before < logarithmWidth) {
      text.insert(before, logarithmWidth - (text.size() - before), ' ');
    }
    text += '\n';
    out.leaveIfLarge();
  }
}

void writeCsv(const TableRequest& request, BlockOutput& out) {
  const std::string plainPattern = "##########" + fractionPatternFor(request.places);
  const std::string_view name = kCsvNames[request.function - 1];

  std::string& text = out.text();
  text += "degrees,";
  text += name;
  text += ",log10_";
  text += name;
  text += '\n';

  const TrigConstants trig = makeTrigConstants();
  const auto function = static_cast<PageFunction>(request.function - 1);
  const long rows = tableRows(request);
  for (long row = 0; row < rows; ++row) {
    const double angle = rowAngle(request, row);
    const FunctionValue value = pageFunctionValue(function, reduceAngle(angle), trig);
    appendPlain(text, plainPattern, angle);
    text += ',';
    appendPlain(text, plainPattern, value.natural);
    text += ',';
    appendPlain(text, plainPattern, value.logarithm);
    text += '\n';
    out.leaveIfLarge();
  }
}

}  // namespace

long tableRows(const TableRequest& request) {
  if (!(request.stepMinutes > 0)) throw UsageError{"the step must be above 0 minutes"};
  const double from = request.from.degrees * 60 + request.from.minutes;
  const double to = request.to.degrees * 60 + request.to.minutes;
  if (from > to) throw UsageError{"FROM lies above TO"};
  // A last step that falls short of TO by a rounding error still counts.
  const double steps = std::floor((to - from) / request.stepMinutes + 1e-9);
  if (!(steps < kMostRows)) throw UsageError{"the table would have too many rows"};
  return static_cast<long>(steps) + 1;
}

void writeTable(const TableRequest& request, BlockOutput& out) {
  if (request.csv) {
    writeCsv(request, out);
  } else {
    writeAligned(request, out);
  }
}

}  // namespace brasswick
