// What the two web-opening routines (ZUNBMHR, ZUNBMHC) share: how a design
// stops, and the arguments of the beam itself.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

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
// codes of its bars and stirrups (the bar-grade table), as both designs'
// tables name them.
inline constexpr Argument kWidth{"截面宽度b", "截面宽度$b$"}, kDepth{"截面高度h", "截面高度$h$"};
inline constexpr Argument kBarsGrade{"纵筋强度等级", "纵筋强度等级"}, kStirrupGrade{"箍筋强度等级", "箍筋强度等级"};

// The opening's centre inside the depth IH: |e_0| below h/2 (the chords'
// own rule, 150 mm each, is the design's). An e_0 of 2^31 - 1 had been
// drawn and printed before that rule refused it.
inline constexpr Argument kCentre{"孔洞偏心距e0", "孔洞偏心距$e_0$"};
WholeRule centre(int32_t IH);

// The arguments both designs take, as their tables name them: the beam's
// sizes, grade and steel codes, the chords' cover a (named as the design's
// sheet names it), the stirrups' spacing s, the opening's centre e_0, the
// moment M and shear V at the opening's centre.
struct BeamArguments {
    int32_t IB, IH, ICS, ISS, JSS, IA, IST, IE;
    REAL XM, V;
    Argument cover;
};
// A design's table: the beam's rows, then OPENING (the opening's own sizes),
// e_0 within h and a within the chords (CHORDS, each design's own), M, then
// FORCES (the design's own) and V last.
std::vector<ArgumentRow> argumentTable(const BeamArguments& a, std::initializer_list<ArgumentRow> opening,
                                       WholeRule chords, std::initializer_list<ArgumentRow> forces);

}  // namespace woj::opening
