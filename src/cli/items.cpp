/*
 * Turns a command's operands into output texts and error lines. writeItems passes all operands
 * through one ItemWriter, so the separator and the first failure status carry over between
 * operands and the lines read for "-". The writer turns the three refusal types into a line on the
 * error stream and a status; an exception of another type passes through and ends the run.
 * writeLines cuts the input into items byte by byte, which keeps its memory bounded.
 */
#include "cli/items.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "cli/arguments.h"
#include "console/stops.h"
#include "numeric/run_error.h"

namespace brasswick {
namespace {

// "brasswick: ", where, the message.
void reportLine(std::FILE* err, std::string_view where, std::string_view message) {
  // The precisions bound each print, since a string_view need not end in a null byte.
  std::fprintf(err, "brasswick: %.*s%.*s\n", static_cast<int>(where.size()), where.data(),
               static_cast<int>(message.size()), message.data());
}

class ItemWriter {
 public:
  // Keeps references and a view, so the streams, the output, the separator's characters and textOf
  // must outlive the writer.
  ItemWriter(const CommandStreams& streams, BlockOutput& out, std::string_view between,
             const ItemText& textOf)
      : streams_(streams), out_(out), between_(between), textOf_(textOf) {}

  // The item's report: a refusal of this item is written here, and the
  // items after it still go.
  void write(std::string_view item, std::string_view where) {
    int status = kStatusDone;
    try {
      // The text is made before the separator is written, so an item that throws here leaves no
      // stray separator.
      const std::string text = textOf_(item);
      if (written_) out_.write(between_);
      out_.write(text);
      written_ = true;
      out_.leaveIfLarge();
    } catch (const UsageError& error) {
      status = reportUsage(streams_.err, where, error.message);
    } catch (const NoAngle& refusal) {
      if (!refusal.standIn.empty()) {
        if (written_) out_.write(between_);
        out_.write(refusal.standIn);
        written_ = true;
      }
      reportLine(streams_.err, where, refusal.message);
      status = kStatusNoResult;
    } catch (const RunError& error) {
      status = reportRunError(streams_.err, where, error);
    }
    refused(status);
  }

  // The first failure wins: after a 2, a later 3 changes nothing.
  void refused(int status) {
    if (status_ == kStatusDone) status_ = status;
  }

  int status() const { return status_; }

 private:
  const CommandStreams& streams_;
  BlockOutput& out_;
  std::string_view between_;
  const ItemText& textOf_;
  bool written_ = false;
  int status_ = kStatusDone;
};

// Longer than any angle or value: a line beyond it is refused whole, read
// on to its end in the memory it had.
constexpr std::size_t kLongestLine = 4096;

void writeLines(ItemWriter& writer, std::FILE* in, std::FILE* err) {
  std::string line;
  line.reserve(kLongestLine + 1);  // a CR before the LF beside the longest line
  bool tooLong = false;
  long number = 0;
  int readError = 0;
  const auto where = [&number] { return "line " + std::to_string(number) + ": "; };
  for (int c = 0; c != EOF;) {
    c = std::getc(in);
    // errno is saved at once, as reports written before the end may change it.
    if (c == EOF && std::ferror(in)) readError = errno;
    if (c != EOF && c != '\n') {
      // Up to 4097 bytes are kept, so that 4096 and a CR fit; a 4098th byte marks the line as too
      // long.
      if (line.size() <= kLongestLine) {
        line += static_cast<char>(c);
      } else if (!tooLong) {
        // Refused at once: an endless line is reported before its end.
        tooLong = true;
        ++number;
        writer.refused(reportUsage(
            err, where(), "the line is longer than " + std::to_string(kLongestLine) + " bytes"));
      }
      continue;
    }
    // Input that ends with LF has no further empty line; a last line without LF goes on below as
    // an item.
    if (c == EOF && line.empty() && !tooLong) break;
    // This is the end of a line already refused and counted, so number stays as it is.
    if (tooLong) {
      tooLong = false;
      line.clear();
      continue;
    }
    ++number;
    std::string_view item(line);
    if (item.ends_with('\r')) item.remove_suffix(1);
    // True only for 4097 bytes without a CR at the end; with one, 4096 are left and pass.
    if (item.size() > kLongestLine) {
      writer.refused(reportUsage(
          err, where(), "the line is longer than " + std::to_string(kLongestLine) + " bytes"));
    } else if (item.find_first_not_of(" \t") != std::string_view::npos) {
      writer.write(item, where());
    }
    line.clear();
  }
  if (readError != 0) writer.refused(reportStop(err, InputUnreadable{readError}));
}

}  // namespace

int reportUsage(std::FILE* err, std::string_view where, const std::string& message) {
  reportLine(err, where, message);
  return kStatusUsage;
}

int reportRunError(std::FILE* err, std::string_view where, const RunError& error) {
  reportLine(err, where, error.message());
  return error.code();
}

int reportCommandLine(std::FILE* err, std::string_view command, const std::string& message) {
  const std::string usage = command.empty() ? "brasswick" : "brasswick " + std::string(command);
  std::fprintf(err, "brasswick: %s\nTry '%s --help' for more information.\n", message.c_str(),
               usage.c_str());
  return kStatusUsage;
}

int writeItems(std::span<const std::string_view> operands, const CommandStreams& streams,
               BlockOutput& out, std::string_view between, const ItemText& textOf) {
  ItemWriter writer(streams, out, between, textOf);
  for (const std::string_view operand : operands) {
    if (operand == "-") {
      writeLines(writer, streams.in, streams.err);
    } else {
      writer.write(operand, "");
    }
  }
  return writer.status();
}

}  // namespace brasswick
