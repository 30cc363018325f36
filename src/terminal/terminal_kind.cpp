/*
 * Classifies the terminal from environment variables and maps the result to the features the
 * screen code may use. terminalNamesFromEnvironment and terminfoFolders read the environment;
 * terminalFamily decides from their results alone, apart from looking for description files on
 * disk. traitsOf then turns the family into a set of traits. No state is kept between calls.
 */
#include "terminal/terminal_kind.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace brasswick {
namespace {

// Names that need no description to be known: terminals set them whether
// or not the system has the description installed. The first match wins.
constexpr std::array<std::pair<std::string_view, TerminalFamily>, 20> kFamilies = {{
    {"xterm", TerminalFamily::kXterm},     {"vte", TerminalFamily::kXterm},
    {"gnome", TerminalFamily::kXterm},     {"konsole", TerminalFamily::kXterm},
    {"alacritty", TerminalFamily::kXterm}, {"kitty", TerminalFamily::kXterm},
    {"foot", TerminalFamily::kXterm},      {"st-", TerminalFamily::kXterm},
    {"wezterm", TerminalFamily::kXterm},   {"iterm", TerminalFamily::kXterm},
    {"tmux", TerminalFamily::kTmux},       {"screen", TerminalFamily::kScreen},
    {"linux", TerminalFamily::kLinux},     {"rxvt", TerminalFamily::kRxvt},
    {"vt100", TerminalFamily::kBasic},     {"vt102", TerminalFamily::kBasic},
    {"vt220", TerminalFamily::kBasic},     {"putty", TerminalFamily::kBasic},
    {"ansi", TerminalFamily::kBasic},      {"cygwin", TerminalFamily::kBasic},
}};

// Splits a colon-separated list and appends its entries in order, skipping empty ones: "/a::/b"
// adds /a and /b. An unset variable, passed as null, adds nothing.
void addFolders(std::vector<std::string>& folders, const char* list) {
  if (list == nullptr) return;
  std::string_view rest(list);
  while (!rest.empty()) {
    std::size_t colon = rest.find(':');
    std::string_view folder = rest.substr(0, colon);
    if (!folder.empty()) folders.emplace_back(folder);
    // The last entry has no colon after it. Without this stop, npos + 1 would wrap to 0, nothing
    // would be removed and the loop would never end.
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
}

bool isFile(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

// `term` must not be empty, since its first character is read; terminalFamily returns before this
// call for an empty name.
bool isDescribed(std::string_view term, const std::vector<std::string>& folders) {
  // The name only ever picks a file inside the folders.
  if (term.find('/') != std::string_view::npos || term.starts_with('.')) return false;
  char hex[3];
  // Descriptions are filed under their first letter or its hex code, so xterm is tried as x/xterm
  // and 78/xterm. The cast keeps a negative char from printing as more than two digits.
  std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(term[0]));
  std::string name(term);
  for (const std::string& folder : folders)
    if (isFile(folder + "/" + term[0] + "/" + name) || isFile(folder + "/" + hex + "/" + name))
      return true;
  return false;
}

}  // namespace

// What each family does, one row each; a trait not named it does not do.
FamilyTraits traitsOf(TerminalFamily family) {
  switch (family) {
    case TerminalFamily::kXterm:
      return {.shapes = CursorShapes::kDecscusr, .answersCursorStyle = true};
    case TerminalFamily::kTmux:
      return {.shapes = CursorShapes::kDecscusr,
              .rewrapsLines = true,
              .keepsWrittenBlanks = true,
              .erasingEndsLines = true,
              .cursorGoesToTheLineEnd = true};
    case TerminalFamily::kRxvt:
      return {.shapes = CursorShapes::kDecscusr};
    case TerminalFamily::kLinux:
      return {.shapes = CursorShapes::kLinux};
    case TerminalFamily::kScreen:
      return {.rewrapsLines = true, .cutsLinesItLaysOut = true};
    case TerminalFamily::kBasic:
    case TerminalFamily::kPlain:
      break;
  }
  return {};
}

std::vector<std::string> terminfoFolders() {
  std::vector<std::string> folders;
  addFolders(folders, std::getenv("TERMINFO"));
  if (const char* home = std::getenv("HOME")) folders.push_back(std::string(home) + "/.terminfo");
  addFolders(folders, std::getenv("TERMINFO_DIRS"));
  for (const char* system : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"})
    folders.emplace_back(system);
  return folders;
}

TerminalNames terminalNamesFromEnvironment() {
  const char* term = std::getenv("TERM");
  // `term` is a view of the environment's own storage, so it must be used before TERM is changed.
  // The two flags test presence only: a variable set to nothing still counts.
  return {term ? term : "", std::getenv("TMUX") != nullptr, std::getenv("STY") != nullptr};
}

TerminalFamily terminalFamily(const TerminalNames& names, const std::vector<std::string>& folders) {
  std::string_view term = names.term;
  if (term.empty() || term == "dumb" || term == "unknown") return TerminalFamily::kPlain;
  TerminalFamily family = TerminalFamily::kPlain;
  for (const auto& [prefix, known] : kFamilies) {
    if (term.starts_with(prefix)) {
      family = known;
      break;
    }
  }
  // kPlain here means that no prefix matched, and only then are the folders searched. A name
  // without a description stays plain even inside a multiplexer.
  if (family == TerminalFamily::kPlain && !isDescribed(term, folders)) return family;
  // A multiplexer stands between the program and the terminal TERM names.
  if (family == TerminalFamily::kScreen && names.insideTmux && !names.insideScreen)
    return TerminalFamily::kTmux;
  if (family == TerminalFamily::kTmux || family == TerminalFamily::kScreen) return family;
  // With both variables set, tmux wins for a TERM such as xterm, while TERM=screen has already
  // returned as kScreen above.
  if (names.insideTmux) return TerminalFamily::kTmux;
  if (names.insideScreen) return TerminalFamily::kScreen;
  // Still kPlain at this point, the name was found in a folder.
  return family == TerminalFamily::kPlain ? TerminalFamily::kBasic : family;
}

}  // namespace brasswick
