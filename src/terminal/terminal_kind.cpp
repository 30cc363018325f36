#include "terminal/terminal_kind.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace brasswick {
namespace {

// Names that need no description to be known: terminals set them whether
// or not the system has the description installed.
constexpr std::array<std::string_view, 17> kCursorFamilies = {
    "xterm", "screen",  "tmux",      "linux", "rxvt", "vt100", "vt102",   "vt220", "vte",
    "gnome", "konsole", "alacritty", "kitty", "foot", "st-",   "wezterm", "putty"};

void addFolders(std::vector<std::string>& folders, const char* list) {
  if (list == nullptr) return;
  std::string_view rest(list);
  while (!rest.empty()) {
    std::size_t colon = rest.find(':');
    std::string_view folder = rest.substr(0, colon);
    if (!folder.empty()) folders.emplace_back(folder);
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
}

bool isFile(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

}  // namespace

std::vector<std::string> terminfoFolders() {
  std::vector<std::string> folders;
  addFolders(folders, std::getenv("TERMINFO"));
  if (const char* home = std::getenv("HOME")) folders.push_back(std::string(home) + "/.terminfo");
  addFolders(folders, std::getenv("TERMINFO_DIRS"));
  for (const char* system : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"})
    folders.emplace_back(system);
  return folders;
}

bool addressesCursor(std::string_view term, const std::vector<std::string>& folders) {
  if (term.empty() || term == "dumb" || term == "unknown") return false;
  for (std::string_view family : kCursorFamilies)
    if (term.starts_with(family)) return true;
  // The name only ever picks a file inside the folders.
  if (term.find('/') != std::string_view::npos || term.starts_with('.')) return false;
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(term[0]));
  for (const std::string& folder : folders) {
    std::string name(term);
    if (isFile(folder + "/" + term[0] + "/" + name) || isFile(folder + "/" + hex + "/" + name))
      return true;
  }
  return false;
}

}  // namespace brasswick
