// Readings of the raw bytes a program wrote to its terminal: cursor
// addresses beyond the window, control characters a plain stream should not
// hold, and what the bytes would leave on a teletype's paper.
#pragma once

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brasswick::e2e {

// The cursor moves (CSI row;column H) and scroll regions (CSI top;bottom r)
// in `bytes` that reach beyond a screen of `columns` by `rows`, one line
// each.
inline std::string addressesOutside(std::string_view bytes, int columns, int rows) {
  std::string found;
  for (std::size_t at = bytes.find("\x1b["); at != std::string_view::npos;
       at = bytes.find("\x1b[", at + 2)) {
    std::size_t end = at + 2;
    while (end < bytes.size() &&
           (std::isdigit(static_cast<unsigned char>(bytes[end])) || bytes[end] == ';')) {
      ++end;
    }
    if (end >= bytes.size()) break;
    const char final = bytes[end];
    if (final != 'H' && final != 'r') continue;
    const std::string params(bytes.substr(at + 2, end - at - 2));
    const std::size_t semicolon = params.find(';');
    const std::string first = params.substr(0, semicolon);
    const std::string second = semicolon == std::string::npos ? "" : params.substr(semicolon + 1);
    const int a = first.empty() ? 1 : std::stoi(first);
    const int b = second.empty() ? (final == 'H' ? 1 : rows) : std::stoi(second);
    const bool outside = final == 'H' ? (a > rows || b > columns) : (b > rows || a >= b);
    if (outside) found += "ESC[" + params + final + " at byte " + std::to_string(at) + "\n";
  }
  return found;
}

// The bytes below blank other than CR, LF, BS and BEL, as "\xNN" each.
inline std::string unexpectedControls(std::string_view bytes) {
  std::string found;
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 || byte == 0x7F) && c != '\r' && c != '\n' && c != '\b' && c != '\a') {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      if (found.find(hex) == std::string::npos) found += hex;
    }
  }
  return found;
}

// What a stream of bytes leaves on paper, as a teletype prints it: CR goes
// to the start of the line, LF to the next line, BS one column back, and a
// character overwrites the cell under the print head. Lines are given
// without their trailing blanks; a UTF-8 sequence fills one cell.
inline std::vector<std::string> printedLines(std::string_view bytes) {
  std::vector<std::vector<std::string>> cells(1);
  std::size_t line = 0;
  std::size_t column = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == '\r') {
      column = 0;
    } else if (byte == '\n') {
      if (++line == cells.size()) cells.emplace_back();
    } else if (byte == '\b') {
      if (column > 0) --column;
    } else if (byte >= 0x20 && byte != 0x7F) {
      std::string glyph(1, bytes[i]);
      while (byte >= 0xC0 && i + 1 < bytes.size() &&
             (static_cast<unsigned char>(bytes[i + 1]) & 0xC0) == 0x80) {
        glyph += bytes[++i];
      }
      std::vector<std::string>& row = cells[line];
      if (row.size() <= column) row.resize(column + 1, " ");
      row[column++] = glyph;
    }
  }
  std::vector<std::string> lines;
  for (const auto& row : cells) {
    std::string text;
    for (const std::string& glyph : row) text += glyph;
    text.erase(text.find_last_not_of(' ') + 1);
    lines.push_back(std::move(text));
  }
  return lines;
}

}  // namespace brasswick::e2e
