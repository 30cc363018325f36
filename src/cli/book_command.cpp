/*
 * Checks the request for a book of tables, then makes its pages one at a time and hands each to
 * text output or to a PDF writer. The whole request is read before any output starts. forEachPage
 * fixes the order of the pages, and the callback it is given decides where a page goes and whether
 * to go on. Both outputs set the layout's infinity sign from their encoding before the first page
 * is made. The PDF writer is reached through one shared function object, which providePdfWriter
 * must fill first.
 */
#include "cli/book_command.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "angle/table_cell.h"
#include "book/book_front.h"
#include "book/book_page.h"
#include "cli/arguments.h"

namespace brasswick {
namespace {

// Made at the first call, so it exists whenever providePdfWriter runs; until then it holds no
// function, which writePdf tests for.
PdfWriterStart& pdfWriterStart() {
  static PdfWriterStart start;
  return start;
}

// Both ends of the range are included. readRequest leaves the layout's infinitySign and print at
// their defaults; writeText and writePdf settle them, so they take the request by a reference they
// can change.
struct BookRequest {
  BookLayout layout;
  int from = 0;
  int to = 0;
  bool pdf = false;
  std::string file;
  std::string paper = "a4";
};

int readDegree(std::string_view text, std::string_view what, int last) {
  const auto refuse = [&] {
    return UsageError{std::string(what) + " must be a whole number of degrees from 0 to " +
                      std::to_string(last) + ", not " + quoted(text)};
  };
  // An angle with minutes ("30:30") is no number either: a book's pages go
  // by whole degrees.
  const std::optional<double> degrees = numberIn(text);
  // The range is tested before the cast, which is undefined for a double that int cannot hold;
  // 30.5 then differs from its cast, 30, and is refused.
  if (!degrees || !(*degrees >= 0 && *degrees <= last) || *degrees != static_cast<int>(*degrees))
    throw refuse();
  return static_cast<int>(*degrees);
}

// 1, 0.5 or 0.1 as numbers ("1.0", "0.50", ".1"), and 0.2 across haversine
// pages: the step in tenths.
int readStep(std::string_view text, bool haversine) {
  const auto refuse = [&] {
    return UsageError{std::string("the step of a book is 1, 0.5") + (haversine ? ", 0.2" : "") +
                      " or 0.1 minutes, not " + quoted(text)};
  };
  const std::optional<double> minutes = numberIn(text);
  for (const int tenths : {10, 5, 2, 1}) {
    // Text that is no number equals none of the steps. "0.50" matches 5 / 10.0 and returns 5; 0.2
    // is passed over unless the pages are haversines.
    if (minutes == tenths / 10.0 && (tenths != 2 || haversine)) return tenths;
  }
  throw refuse();
}

// Names separated by commas, each as `table` takes it.
std::vector<TrigFunction> readFunctions(std::string_view list) {
  std::vector<TrigFunction> functions;
  while (true) {
    const std::size_t comma = list.find(',');
    // With no comma left, substr takes the whole rest, so the last name is read before the loop
    // ends; "sine," has an empty name at its end, which is looked up too.
    functions.push_back(readFunction(list.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return functions;
}

BookRequest readRequest(const ParsedWords& words) {
  BookRequest request;
  request.layout.places = placesOf(words);
  request.layout.natural = words.has("natural");
  request.pdf = words.has("pdf");
  request.file = words.option("pdf", "");
  request.paper = lowerCase(words.option("paper", "a4"));
  if (request.paper != "a4" && request.paper != "letter") {
    throw UsageError{"the paper is a4 or letter, not " + quoted(words.option("paper", ""))};
  }
  if (words.has("paper") && !request.pdf) {
    throw UsageError{"--paper is for a PDF: give --pdf FILE too"};
  }
  const bool haversine = words.has("haversine");
  std::vector<TrigFunction> functions;
  if (words.has("functions")) functions = readFunctions(words.option("functions", ""));

  const bool listsHaversine =
      std::find(functions.begin(), functions.end(), TrigFunction::kHaversine) != functions.end();
  if (listsHaversine && functions.size() > 1) {
    throw UsageError{"the haversine has pages of its own: no other function goes with it"};
  }
  if (haversine && !functions.empty() && !listsHaversine) {
    throw UsageError{"--haversine pages hold the haversine alone"};
  }
  if (haversine || listsHaversine) {
    request.layout.functions = {TrigFunction::kHaversine};
    // Across a haversine page: every 0.2' unless asked.
    request.layout.tenthsPerStep = readStep(words.option("step", "0.2"), true);
  } else {
    request.layout.functions = functions.empty() ? logTrigFunctions() : functions;
    request.layout.tenthsPerStep = readStep(words.option("step", "1"), false);
  }

  // The limit depends on the functions chosen, so the degrees can be read only after them.
  const int last = lastBookDegree(request.layout);
  expectOperands(words, 0, 2, "book", "");
  const std::vector<std::string_view>& operands = words.operands;
  request.from = operands.empty() ? 0 : readDegree(operands[0], "FROM", last);
  // No operands give 0 to the last degree, "30" gives 30 to 30, and "30 40" gives 30 to 40.
  request.to = operands.size() < 2 ? (operands.empty() ? last : request.from)
                                   : readDegree(operands[1], "TO", last);
  if (request.from > request.to) throw UsageError{"FROM lies above TO"};
  return request;
}

// Each page goes out as soon as it is made: the title and contents pages,
// then the tables.
template <typename WritePage>
void forEachPage(const BookRequest& request, WritePage writePage) {
  const BookRange range{request.from, request.to};
  std::string cp437;
  appendTitlePage(cp437, request.layout, range, "brasswick " BRASSWICK_VERSION);
  if (!writePage(cp437, true)) return;
  cp437.clear();
  appendContentsPage(cp437, request.layout, range);
  if (!writePage(cp437, false)) return;
  int page = kFirstTablePage;
  for (int degree = request.from; degree <= request.to; ++degree) {
    for (int part = 0; part < pagesPerDegree(request.layout); ++part) {
      cp437.clear();
      appendTableMarks(cp437, request.layout, range, degree, part);
      appendBookPage(cp437, request.layout, degree, part, page++);
      if (!writePage(cp437, false)) return;
    }
  }
}

int writeText(BookRequest& request, const CommandStreams& streams) {
  request.layout.infinitySign = infinitySignOf(streams.encode) != kPlainInfinity;
  BlockOutput out(streams.encode, streams.out);
  forEachPage(request, [&out](const std::string& cp437, bool first) {
    // The form feed goes before every page but the first, so none follows the last. It bypasses
    // the encoder and joins the encoded text directly.
    if (!first) out.encoded() += '\f';
    out.write(cp437);
    out.leaveIfLarge();
    // A failed write leaves the loop by throwing OutputLost, so the callback has no failure to
    // return.
    return true;
  });
  return out.finish();
}

// A page for the PDF writer: its text encoded, the mark that starts a
// directive line kept as it is.
void appendForWriter(std::string& out, std::string_view cp437, const Encoder& encode) {
  while (!cp437.empty()) {
    const std::size_t end = cp437.find('\n');
    // Each turn takes a line with its line feed, or the rest when there is none. The line is never
    // empty, so front() has a byte to read and the loop comes to an end.
    std::string_view line = cp437.substr(0, end == std::string_view::npos ? cp437.size() : end + 1);
    cp437.remove_prefix(line.size());
    if (line.front() == kWriterDirective) {
      out += kWriterDirective;
      line.remove_prefix(1);
    }
    encode(out, line);
  }
}

int writePdf(BookRequest& request, std::FILE* err) {
  Encoder encode;
  std::string failure = "brasswick: this build has no PDF output";
  std::unique_ptr<PdfPages> pages;
  if (pdfWriterStart()) pages = pdfWriterStart()(request.paper, request.file, encode, failure);
  if (!pages) {
    std::fprintf(err, "%s\n", failure.c_str());
    return kStatusFailed;
  }
  // This has to follow the writer's start, as encode holds no function until the start has set it.
  request.layout.infinitySign = infinitySignOf(encode) != kPlainInfinity;
  request.layout.print = true;
  std::string utf8;
  // The first page the writer does not take ends the making of pages.
  forEachPage(request, [&](const std::string& cp437, bool first) {
    utf8.clear();
    if (!first) utf8 += '\f';
    appendForWriter(utf8, cp437, encode);
    return pages->write(utf8);
  });
  // Cleared because it still holds the text for a failed start, which would otherwise be printed
  // after a book that went well.
  failure.clear();
  const int status = pages->endBook(failure);
  if (!failure.empty()) std::fprintf(err, "%s\n", failure.c_str());
  return status;
}

}  // namespace

void providePdfWriter(PdfWriterStart start) { pdfWriterStart() = std::move(start); }

int runBook(const ParsedWords& words, const CommandStreams& streams) {
  BookRequest request = readRequest(words);
  return request.pdf ? writePdf(request, streams.err) : writeText(request, streams);
}

}  // namespace brasswick
