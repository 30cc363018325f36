// The lines of a sight from the sextant altitude to Ho, each correction to
// the tenth of a minute with its sign, and the note for a low altitude.
#pragma once

#include <string>

#include "forms/altitude_corrections.h"
#include "forms/form_writer.h"

namespace brasswick {

void correctionLines(FormWriter& out, const AltitudeCorrections& c);
// Under the form: an apparent altitude below 5 degrees.
void lowAltitudeNote(FormWriter& out, const AltitudeCorrections& c);

// Tenths of a minute with their sign, as a correction is added: "+0.5'",
// "-15.9'", "0.0'".
std::string signedMinutes(long tenths);

}  // namespace brasswick
