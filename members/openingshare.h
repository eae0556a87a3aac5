// What the two web-opening routines (ZUNBMHR, ZUNBMHC) share: how a design
// stops, and the arguments of the beam itself.
#pragma once
#include <cstdint>
#include <string_view>

#include "report/arguments.h"

namespace woj::opening {

// A stop: the reason in field 1025, no second result line from another run
// in 1026, both reports closed.
void stop(std::string_view reason);

// Whether the arguments were refused; if so the sheet has its heading (its
// number, file and title) and the refusals, and the design stops on the
// first.
bool refusedWithHeading(const ArgumentCheck& args, int32_t sheet, std::string_view file, std::string_view title);

// The beam's section, its grade of C15 to C80 (Table 4.1.4) and the steel
// codes of its bars and stirrups (the bar-grade table).
void beamArguments(ArgumentCheck& c, int32_t IB, int32_t IH, int32_t ICS, int32_t ISS, int32_t JSS);

// The opening's centre inside the depth IH: |e_0| below h/2 (the chords'
// own rule, 150 mm each, is the design's). An e_0 of 2^31 - 1 had been
// drawn and printed before that rule refused it.
void centreArgument(ArgumentCheck& c, int32_t IE, int32_t IH);

}  // namespace woj::opening
