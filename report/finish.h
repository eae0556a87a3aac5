// How a calculation ends its run, the same in every calculation: its result
// line in a dialog field, "\end{document}" on the sheet and both report
// units closed. Unlike the rest of the report writer this closes units 8 and
// 9: the compute road opened them for the calculation, which closes them on
// every exit. Also the lines both reports carry in the same words.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace woj {

// A result line in a 95-byte text, closed up PASSES times behind its "="
// signs (ACOMP, alternating between two 95-byte texts), put into `field` of
// the current dialog. Two passes close up the first two runs of blanks.
void putResult(int32_t field, const std::string& text, int passes = 2);
// The same into the status field 1025.
void showResult(const std::string& text);
// "\end{document}" on the sheet, then units 8 and 9 closed.
void closeReports();

// GB50010-2010 7.1.2 gives the crack width of a cracked section only. A
// steel stress sigma_sq <= 0 under the quasi-permanent combination (or a
// lever arm z <= 0, from which any sigma_sq would be no stress at all)
// leaves the tension steel without tension: the section does not crack and
// no w_max exists, of either sign. Writes that on both reports, `plain`
// and `tex` naming the quantity found <= 0 ("σsq", "\\sigma_{sq}"), and
// returns the result line's text. `characteristic`: the stress is that of
// the characteristic combination (σsk) instead.
std::string uncrackedSection(const char* plain, const char* tex, bool characteristic = false);

// The sheet's usual line end: a line break with 9 pt of space below it.
inline constexpr std::string_view kSheetLine = R"(\\[9pt])";
// The closer line end under the prestressed sheets' item headings: 5 pt.
inline constexpr std::string_view kSheetLineTight = R"(\\[5pt])";
// Whether a sheet line starts with a blank, as the brief report's lines do.
enum class SheetLead { None, Blank };
// A heading or message both reports carry in the same words, written once:
// the brief report's line is `text` behind its leading blank, the sheet's is
// `text` ended by `sheetEnd` (behind a blank too for SheetLead::Blank). A
// line whose sheet form differs (TeX mathematics, other wording) is written
// on each unit by itself.
void bothReports(std::string_view text, std::string_view sheetEnd = kSheetLine,
                 SheetLead lead = SheetLead::None);

}  // namespace woj
