// What the book's end-to-end tests share: runs of the binary and of tools
// on redirected streams, and a folder of their own for the files.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "e2e/pipe_session.h"

namespace brasswick::e2e {

// Takes the options by value, so turning a pipe for input into a file leaves the caller's own copy
// as it was. The 20 seconds are four times kDefaultTimeout.
inline RunResult runPiped(PipeOptions options, Milliseconds timeout = Milliseconds{20000}) {
  if (options.input == InputKind::kPipe) options.input = InputKind::kFile;
  return runToTheEnd(std::move(options), timeout);
}

// argv[0] is the program to run, so tools such as pdfinfo go through here as well as the
// calculator.
inline RunResult run(std::vector<std::string> argv) {
  PipeOptions options;
  options.argv = std::move(argv);
  return runPiped(std::move(options));
}

inline RunResult runBook(std::vector<std::string> words) {
  // The two words go in front: {"30", "--pdf", f} runs as calculator, book, 30, --pdf, f.
  words.insert(words.begin(), {calculatorPath(), "book"});
  return run(std::move(words));
}

// A bash script with the calculator as $1 and `words` after it.
inline RunResult runScript(const std::string& script, std::vector<std::string> words = {}) {
  // bash takes the word after the script text as $0, so "script" fills that place and `words`
  // begin at $2.
  words.insert(words.begin(), {"/bin/bash", "-c", script, "script", calculatorPath()});
  return run(std::move(words));
}

inline std::filesystem::path buildFolder() {
  return std::filesystem::path(calculatorPath()).parent_path();
}

// Looks beside the calculator under test. Tests that need a PDF skip themselves when this is
// false.
inline bool hasPdfWriter() { return std::filesystem::exists(buildFolder() / "brasswick-pdf"); }

// A file that cannot be opened reads as "", the same as an empty one.
inline std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Keeps empty pieces: n separators give n + 1 pieces, so "a\nb\n" gives "a", "b" and "". The last
// line of a text that ends with a line feed is therefore at end()[-2].
inline std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (true) {
    const std::size_t end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

// Any run of white space separates words, so no word is empty and a blank line gives none.
inline std::vector<std::string> wordsOf(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Owns its folder: the destructor removes it with all it holds, also when a failed ASSERT leaves
// the test early. A copy would remove it a second time, so copying is ruled out.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    // mkdtemp writes the name it chose over the six X's, so it needs a buffer it may change.
    std::string pattern = (std::filesystem::temp_directory_path() / "book-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TemporaryFolder() { std::filesystem::remove_all(path_); }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  // The names in the folder, sorted.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      found.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order; sorting lets a test compare with a fixed list.
    std::sort(found.begin(), found.end());
    return found;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace brasswick::e2e
