// What a writer program and its maker agree on: brasswick-pdf for a book,
// brasswick-plot for a fix's plotting sheet.
//
//   PROGRAM [--done FD] [--paper a4|letter] FILE    (FILE "-": standard output)
//
// The input is UTF-8 and ends with an end-of-transmission character (0x04);
// input that ends without it was broken off by its maker (which ended):
// no file is written and the status is 1. The file is written whole or not
// at all (whole_file.h). With --done, 0x06 is written on descriptor FD once
// the file is whole and in its place: what its maker waits for. A failure
// writes one line on standard error and gives status 1.
#pragma once

#include <cairo.h>

#include <string>

namespace brasswick::pdf {

struct Paper {
  double width;  // in points, upright
  double height;
};

inline constexpr char kInputEnd = '\x04';

struct WriterArguments {
  Paper paper{595.2756, 841.8898};  // A4, 210 by 297 mm
  const char* name = nullptr;       // the file
  int done = -1;                    // the descriptor that hears of it whole
};

// The words after the program's name; false, with the usage written on
// standard error, for words that are none (status 2).
bool readWriterArguments(int argc, char** argv, const char* program, WriterArguments& out);

// cairo's writing function, into a WholeFile.
cairo_status_t writeToWholeFile(void* file, const unsigned char* data, unsigned int length);

// Appends what arrives next on standard input to `input`: false at its
// end, and also, with `failure` set to its line, when it cannot be read.
bool readMore(std::string& input, std::string& failure);

// Writes `line` on standard error; the status 1.
int failWith(const std::string& line);

// Tells the maker that the file is whole and in its place.
void tellWritten(const WriterArguments& arguments);

}  // namespace brasswick::pdf
