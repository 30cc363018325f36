// <regex> for the tests. Built with the sanitizers, g++ 12 warns that a
// std::function inside libstdc++'s regex compiler may be used uninitialized:
// a false alarm in the library's own code, silenced for it alone.
#pragma once

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <functional>
#include <regex>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
