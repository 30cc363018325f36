// The plotting sheet's drawing: every line of position crosses its azimuth
// line at right angles at the intercept, an advanced line lies the run
// beyond it, and the fix sits where its latitude and longitude put it on
// the sheet's scale.
#include "forms/plotting_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "support/text_lines.h"

namespace brasswick {
namespace {

struct Command {
  std::vector<double> numbers;
  std::string label;
};

// The commands of the drawing by their name, in order: each with its
// numbers, then its label.
std::multimap<std::string, Command> commandsOf(const std::string& drawing) {
  const std::map<std::string, int> counts = {
      {"sheet", 4},    {"title", 0},   {"parallel", 1}, {"meridian", 1}, {"rose", 3},
      {"position", 2}, {"azimuth", 4}, {"lop", 4},      {"advanced", 4}, {"fix", 2}};
  std::multimap<std::string, Command> commands;
  for (const std::string& line : linesOf(drawing)) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    Command c;
    for (int i = 0; i < counts.at(name); ++i) {
      double n = 0;
      words >> n;
      c.numbers.push_back(n);
    }
    std::getline(words >> std::ws, c.label);
    commands.emplace(name, c);
  }
  return commands;
}

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

TEST(PlottingSheet, LinesCrossTheirAzimuthsAtTheIntercept) {
  // The running fix of the fix's references: 41°N 50°W Zn 060 4.0 T and
  // 180 2.5 A; 41°05'N 50°10'W Zn 300 1.5 T, run 090 12 nm.
  std::vector<LineOfPosition> lines(3);
  lines[0] = {1, {41, -50}, 60, 4.0L, std::nullopt};
  lines[1] = {2, {41, -50}, 180, -2.5L, std::nullopt};
  lines[2] = {3, {41 + 5.0L / 60, -50 - 10.0L / 60}, 300, 1.5L, brasswick::Run{90, 12}};
  const PositionFix fix = workFix(lines);
  ASSERT_EQ(fix.noFix, NoFix::kNone);
  const auto commands = commandsOf(plottingSheet(fix));

  // The scale: minutes of latitude are miles, of longitude miles times the
  // cosine of the mid-latitude, between 41°00' and 41°05' here.
  const double midScale =
      std::cos(radians((41 + static_cast<double>(lines[2].assumed.latitude)) / 2));
  ASSERT_EQ(commands.count("fix"), 1u);
  const Command& f = commands.find("fix")->second;
  EXPECT_NEAR(f.numbers[1], static_cast<double>(fix.latitudeMinutes), 1e-3);
  EXPECT_NEAR(f.numbers[0], static_cast<double>(fix.longitudeMinutes) * midScale, 1e-3);

  // Each line of position: its middle on the azimuth line at the intercept
  // (or the run beyond), its direction at right angles to the azimuth.
  std::vector<Command> drawn;
  for (const char* name : {"lop", "advanced"}) {
    for (auto [at, end] = commands.equal_range(name); at != end; ++at) drawn.push_back(at->second);
  }
  ASSERT_EQ(drawn.size(), 4u);
  auto azimuth = commands.equal_range("azimuth");
  for (const Command& line : drawn) {
    const int number = std::stoi(line.label);
    const LineOfPosition& l = lines[number - 1];
    const double zn = radians(static_cast<double>(l.azimuth));
    const double dx = line.numbers[2] - line.numbers[0];
    const double dy = line.numbers[3] - line.numbers[1];
    EXPECT_NEAR(dx * std::sin(zn) + dy * std::cos(zn), 0, 1e-3) << line.label;
    double ax = 0;
    double ay = 0;
    for (auto at = azimuth.first; at != azimuth.second; ++at) {
      if (at->second.label.starts_with(std::to_string(static_cast<int>(l.azimuth)) + ".0")) {
        ax = at->second.numbers[0];
        ay = at->second.numbers[1];
      }
    }
    double along = static_cast<double>(l.intercept);
    if (line.label.find("advanced") != std::string::npos) {
      along += 12 * std::cos(radians(90) - zn);
    }
    const double mx = (line.numbers[0] + line.numbers[2]) / 2 - ax;
    const double my = (line.numbers[1] + line.numbers[3]) / 2 - ay;
    EXPECT_NEAR(mx * std::sin(zn) + my * std::cos(zn), along, 1e-3) << line.label;
  }
}

}  // namespace
}  // namespace brasswick
