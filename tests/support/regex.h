// <regex> for the tests. Built with the sanitizers, g++ 12 warns that a
// std::function inside libstdc++'s regex compiler may be used uninitialized:
// a false alarm in the library's own code, silenced for it alone.
#pragma once

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <functional>

#include <regex>
#pragma GCC diagnostic pop
