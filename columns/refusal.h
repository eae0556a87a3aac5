// How a column routine without KERR tells its caller that it worked
// nothing: both reports name each argument it refused (ArgumentCheck), and
// field 1025 of the current dialog, the result text a calculation shows,
// holds the first such line, as RCVPJC's does. The rules an argument is
// held to are report/arguments.h's.
#pragma once
#include <cstdint>
#include <string>

#include "report/arguments.h"
#include "toolkit/toolkit.h"

namespace woj {

// True, with both reports and field 1025 written, when C refused any
// argument.
inline bool refusedInField(const ArgumentCheck& c) {
    if (!c.report()) return false;
    WDialogPutString(1025, c.first());
    return true;
}

// A refusal of the routine's own (a section too small for its shear), in
// field 1025 as well as on the reports it has written.
inline void refusalInField(const std::string& line) { WDialogPutString(1025, line); }

}  // namespace woj
