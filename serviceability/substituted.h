// An operand a report line substitutes into its formula, printed with the
// places at which the line redoes to the result it prints (report/places.h):
// a worked value takes its field's places and as many more as the line
// needs; a value those places already show whole (a typed 20.00, a ratio
// held at 0.01, psi held at 0.2) keeps them.
#pragma once

#include "report/places.h"
#include "runtime/format.h"

namespace woj {

struct LineOperand {
    double v;
    int w, d;   // its field at the least, Fw(w, d, v)
    // d + extra, or the fewer from d on that give v back as a single-
    // precision value (a typed 20.00 keeps two).
    int places(int extra) const;
    // v as the line prints it with `extra` places more.
    double shown(int extra) const { return printedAt(v, places(extra)); }
    Field field(int extra) const { return withPlaces(w, d, places(extra), v); }
};

}  // namespace woj
