/*
 * Spells an infinite value, its minus first, by the caller's flag.
 */
#include "book/infinite_value.h"

namespace brasswick {

void appendInfinity(std::string& cp437, bool negative, bool infinitySign) {
  if (negative) cp437 += '-';
  cp437 += infinitySign ? "\xEC" : "inf";
}

}  // namespace brasswick
