// How a calculation ends its run, the same in every calculation: its result
// line in a dialog field, "\end{document}" on the sheet and both report
// units closed. Unlike the rest of the report writer this closes units 8 and
// 9: the compute road opened them for the calculation, which closes them on
// every exit.
#pragma once
#include <cstdint>
#include <string>

namespace woj {

// A result line in a 95-byte text, closed up PASSES times behind its "="
// signs (ACOMP, alternating between two 95-byte texts), put into `field` of
// the current dialog. Two passes close up the first two runs of blanks.
void putResult(int32_t field, const std::string& text, int passes = 2);
// The same into the status field 1025.
void showResult(const std::string& text);
// "\end{document}" on the sheet, then units 8 and 9 closed.
void closeReports();

}  // namespace woj
