// How a column routine without KERR tells its caller that it worked
// nothing: both reports name each argument it refused (ArgumentCheck), and
// field 1025 of the current dialog, the result text a calculation shows,
// holds the first such line, as RCVPJC's does. Beside it the rules the
// column routines share for an argument, each once: a routine that takes
// such an argument refuses it by the rule here, in the same words.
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

// The longest calculation length (mm) a column routine works: 100 m, past
// any column (the dialogs hold a length to the same); past it eta_ns of
// 6.2.4 passes what a REAL holds.
inline constexpr float kLongestCalculationLength = 100000.0f;
// The unit a routine takes its length in.
enum class LengthUnit { Millimetre, Metre };
// A calculation length L above nil and not past kLongestCalculationLength,
// the bound said in L's unit (100000 in mm, 100 in m): a length in metres
// refused by it is the one its routine's length in mm would be refused for.
void calculationLengthArgument(ArgumentCheck& c, const Argument& a, const REAL& L,
                               LengthUnit unit = LengthUnit::Millimetre);
// The same for a length held as a whole number of mm.
void calculationLengthArgument(ArgumentCheck& c, const Argument& a, int32_t L);

// A moment in kN.m that is a number, and in N.mm too.
void momentArgument(ArgumentCheck& c, const Argument& a, const REAL& M);
// An axial force in kN that is a number, and in N too.
void forceArgument(ArgumentCheck& c, const Argument& a, const REAL& N);
// The second half of it alone, for a force whose own range (not below nil,
// above nil) its routine checks first: a force in kN that is finite is so in
// N (a force that is no number is named by that range already).
void forceInNewtons(ArgumentCheck& c, const Argument& a, const REAL& N);

// The bars' centre A (a or a_s, mm from the face) inside a section of
// DEPTH: above nil and below DEPTH/2 (so that h0 > 0 and the two layers do
// not cross), DEPTHNAME the depth's symbol ("h", "D").
inline constexpr Argument kBarCentre{"钢筋合力点至截面边缘距离a", "钢筋合力点至截面边缘距离$a$"};
inline constexpr Argument kBarCentreAs{"钢筋合力点至截面边缘距离as", "钢筋合力点至截面边缘距离$a_s$"};
void barCentreArgument(ArgumentCheck& c, const Argument& A, int32_t IA, int32_t DEPTH, const char* DEPTHNAME);

// A concrete grade of Table 4.1.4, C15 to C80.
void concreteGradeArgument(ArgumentCheck& c, int32_t ICS);
// f_c within Table 4.1.4-1, C15's 7.2 to C80's 35.9.
void concreteStrengthArgument(ArgumentCheck& c, const REAL& FC);
// A bar grade code of 235 to 600 (one between two grades stands for the
// lower).
void barGradeArgument(ArgumentCheck& c, int32_t ISS);
// f_y within the bar table's 210 to 520.
void barStrengthArgument(ArgumentCheck& c, const REAL& FY);

}  // namespace woj
