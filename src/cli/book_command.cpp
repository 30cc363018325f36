#include "cli/book_command.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "angle/table_cell.h"
#include "book/book_page.h"
#include "cli/arguments.h"

namespace brasswick {
namespace {

PdfWriterStart& pdfWriterStart() {
  static PdfWriterStart start;
  return start;
}

struct BookRequest {
  BookLayout layout;
  int from = 0;
  int to = 0;
  bool pdf = false;
  std::string file;
  std::string paper = "a4";
};

int readDegree(std::string_view text, std::string_view what, int last) {
  const double degrees = readNumber(text, what);
  if (!(degrees >= 0 && degrees <= last) || degrees != static_cast<int>(degrees)) {
    throw UsageError{std::string(what) + " must be a whole number of degrees from 0 to " +
                     std::to_string(last) + ", not " + quoted(text)};
  }
  return static_cast<int>(degrees);
}

int readStep(std::string_view text) {
  if (text == "1") return 10;
  if (text == "0.5" || text == ".5") return 5;
  if (text == "0.1" || text == ".1") return 1;
  throw UsageError{"the step of a book is 1, 0.5 or 0.1 minutes, not " + quoted(text)};
}

// Names separated by commas, each as `table` takes it.
std::vector<TrigFunction> readFunctions(std::string_view list) {
  std::vector<TrigFunction> functions;
  while (true) {
    const std::size_t comma = list.find(',');
    functions.push_back(readFunction(list.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return functions;
}

BookRequest readRequest(const ParsedWords& words) {
  BookRequest request;
  request.layout.places = placesOf(words);
  request.layout.tenthsPerStep = readStep(words.option("step", "1"));
  request.layout.natural = words.has("natural");
  request.pdf = words.has("pdf");
  request.file = words.option("pdf", "");
  request.paper = lowerCase(words.option("paper", "a4"));
  if (request.paper != "a4" && request.paper != "letter") {
    throw UsageError{"the paper is a4 or letter, not " + quoted(words.option("paper", ""))};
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
  } else {
    request.layout.functions = functions.empty() ? logTrigFunctions() : functions;
  }

  const int last = lastBookDegree(request.layout);
  expectOperands(words, 0, 2, "book", "");
  const std::vector<std::string_view>& operands = words.operands;
  request.from = operands.empty() ? 0 : readDegree(operands[0], "FROM", last);
  request.to = operands.size() < 2 ? (operands.empty() ? last : request.from)
                                   : readDegree(operands[1], "TO", last);
  if (request.from > request.to) throw UsageError{"FROM lies above TO"};
  return request;
}

// Each page goes out as soon as it is made.
template <typename WritePage>
bool forEachPage(const BookRequest& request, WritePage writePage) {
  std::string cp437;
  bool first = true;
  for (int degree = request.from; degree <= request.to; ++degree) {
    for (int part = 0; part < pagesPerDegree(request.layout); ++part) {
      cp437.clear();
      appendBookPage(cp437, request.layout, degree, part);
      if (!writePage(cp437, first)) return false;
      first = false;
    }
  }
  return true;
}

int writeText(BookRequest& request, const CommandStreams& streams) {
  request.layout.infinitySign = infinitySignOf(streams.encode) != kPlainInfinity;
  BlockOutput out(streams.encode, streams.out);
  forEachPage(request, [&out](const std::string& cp437, bool first) {
    if (!first) out.encoded() += '\f';
    out.write(cp437);
    out.leaveIfLarge();
    return true;
  });
  return out.finish();
}

int writePdf(BookRequest& request, std::FILE* err) {
  Encoder encode;
  std::unique_ptr<PdfPages> pages;
  if (pdfWriterStart()) pages = pdfWriterStart()(request.paper, request.file, encode);
  if (!pages) {
    std::fputs("brasswick: this build has no PDF output\n", err);
    return 1;
  }
  request.layout.infinitySign = infinitySignOf(encode) != kPlainInfinity;
  std::string utf8;
  const bool written = forEachPage(request, [&](const std::string& cp437, bool first) {
    utf8.clear();
    if (!first) utf8 += '\f';
    encode(utf8, cp437);
    return pages->write(utf8);
  });
  const int status = pages->finish();
  return status != 0 ? status : (written ? 0 : 1);
}

}  // namespace

void providePdfWriter(PdfWriterStart start) { pdfWriterStart() = std::move(start); }

int runBook(const ParsedWords& words, const CommandStreams& streams) {
  BookRequest request = readRequest(words);
  return request.pdf ? writePdf(request, streams.err) : writeText(request, streams);
}

}  // namespace brasswick
