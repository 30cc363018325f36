// The fix's plotting sheet from end to end: one PDF page, read back with
// poppler's tools (the labels of the assumed positions, the lines, the
// azimuths and the fix as text) and rendered once to a picture in the build
// folder; the sheet on standard output; and a sheet that cannot be written.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/pipe_session.h"

namespace brasswick::e2e {
namespace {

RunResult run(std::vector<std::string> argv, std::string_view input = "") {
  PipeOptions options;
  options.input = InputKind::kFile;
  options.fileInput = std::string(input);
  options.argv = std::move(argv);
  PipeSession session(std::move(options));
  RunResult result;
  result.status = session.waitForExit(Milliseconds{20000});
  result.output = session.output();
  result.errors = session.errors();
  return result;
}

std::filesystem::path buildFolder() {
  return std::filesystem::path(calculatorPath()).parent_path();
}

bool hasPlotWriter() { return std::filesystem::exists(buildFolder() / "brasswick-plot"); }

class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "brasswick-sheet-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TemporaryFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Three sights from 41°N 50°W, the last from 41°05'N 50°10'W run on 12 nm
// on 090°: the fix 41°03.0'N 49°57.0'W (see the fix's references).
constexpr std::string_view kLines =
    "41N 50W 060 4.0T\n41N 50W 180 2.5A\n41:05N 50:10W 300 1.5T --run 090 12\n";

TEST(E2ePlottingSheet, OnePageWithEveryLabel) {
  if (!hasPlotWriter()) GTEST_SKIP() << "this build has no PDF writer";
  TemporaryFolder folder;
  const std::string sheet = (folder.path() / "sheet.pdf").string();
  const RunResult made = run({calculatorPath(), "fix", "--pdf", sheet}, kLines);
  ASSERT_EQ(made.status, exitedWith(0)) << made.errors;
  EXPECT_NE(made.output.find("FIX FROM LINES OF POSITION"), std::string::npos);
  const RunResult info = run({"/usr/bin/pdfinfo", sheet});
  EXPECT_NE(info.output.find("Pages:           1\n"), std::string::npos) << info.output;
  EXPECT_NE(info.output.find("(A4)"), std::string::npos) << info.output;

  const std::string text = run({"/usr/bin/pdftotext", sheet, "-"}).output;
  for (const std::string label :
       {"PLOTTING SHEET, longitude scale for", "AP 1, 2", "AP 3", "60.0\u00b0 4.0 nm T",
        "180.0\u00b0 2.5 nm A", "300.0\u00b0 1.5 nm T", "3 advanced",
        "Fix 41\u00b003.0'N 49\u00b057.0'W", "41\u00b000.0'N", "50\u00b000.0'W"}) {
    EXPECT_NE(text.find(label), std::string::npos) << label << " not in\n" << text;
  }
  // The sheet to look at, in the build folder.
  const std::string picture = (buildFolder() / "plotting-sheet").string();
  const RunResult rendered =
      run({"/usr/bin/pdftoppm", "-png", "-r", "100", "-singlefile", sheet, picture});
  EXPECT_EQ(rendered.status, exitedWith(0)) << rendered.errors;
  EXPECT_GT(std::filesystem::file_size(picture + ".png"), 10000U);
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(E2ePlottingSheet, OnStandardOutputOnLetterAndNowhere) {
  if (!hasPlotWriter()) GTEST_SKIP() << "this build has no PDF writer";
  const RunResult piped = run({calculatorPath(), "fix", "--pdf", "-", "--paper", "letter"}, kLines);
  ASSERT_EQ(piped.status, exitedWith(0)) << piped.errors;
  EXPECT_TRUE(piped.output.starts_with("%PDF-")) << piped.output.substr(0, 40);
  EXPECT_EQ(piped.output.find("FIX FROM LINES"), std::string::npos);

  TemporaryFolder folder;
  const std::string nowhere = (folder.path() / "no" / "sheet.pdf").string();
  const RunResult failed = run({calculatorPath(), "fix", "--pdf", nowhere}, kLines);
  EXPECT_EQ(failed.status, exitedWith(1));
  EXPECT_TRUE(failed.errors.starts_with("brasswick: " + nowhere + ": ")) << failed.errors;
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "no"));
}

}  // namespace
}  // namespace brasswick::e2e
