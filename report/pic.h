// Record forms shared by the sheet's picture routines. Internal to the
// report writer: every record still goes to unit 9 through the run-time's
// record writer; these only spare each picture from spelling the same
// fields again.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "runtime/real.h"

namespace woj::pic {

constexpr int kSheet = 9;

// Whether a picture of these sizes (mm, each of some length), these others
// (mm, which may be none) and this offset can be drawn: none past the longest
// length a routine takes, 100 m (past it the scaled coordinates leave what an
// INTEGER holds and a label prints a value that is no number as asterisks).
bool drawable(std::initializer_list<int32_t> sizes, std::initializer_list<int32_t> others, int32_t offset);

// One literal record.
void put(std::string_view text);
// "\end{picture}" and the spacing record that starts the next line.
void endPicture();

// "\put(" x "," y "){\line(" dir "){" len "}}", coordinates in Icw, length in Ilw.
void line(int cw, int lw, int32_t x, int32_t y, std::string_view dir, int32_t len);
inline void line4(std::string_view dir, int32_t x, int32_t y, int32_t len) { line(4, 3, x, y, dir, len); }
inline void line5(std::string_view dir, int32_t x, int32_t y, int32_t len) { line(5, 5, x, y, dir, len); }
inline void line3(int32_t x, int32_t y, int32_t len) { line(3, 3, x, y, "1,0", len); }

// "\put(" x "," y "){\circle{" d "}}" (a filled disc with `filled`).
void circle(int cw, int dw, int32_t x, int32_t y, int32_t d, bool filled = false);
// "\put(" x "," y "){\shortstack{" I4 "}}", x in Ixw, y in Iyw.
void label(int xw, int yw, int32_t x, int32_t y, int32_t v);

// Dashed lines of 2-unit strokes every 3 units, n strokes from (x, y).
void dashes(int32_t x, int32_t y, int32_t n);    // horizontal
void vdashes(int32_t x, int32_t y, int32_t n);   // vertical

// The moment arrows, pairs of vectors giving double arrowheads, with the
// label `low` at (55, 38) and `high` at (33, 58).
void momentArrows(std::string_view low, std::string_view high);

// A size in mm at the picture's scale, truncated toward zero (the product
// is exact in double; a non-finite scale gives the asterisk value).
inline int32_t scaled(int32_t mm, const REAL& s) { return INT(static_cast<double>(mm) * s); }
// The same product rounded to single precision first, then truncated.
inline int32_t scaledStored(int32_t mm, const REAL& s) { return INT(REAL(static_cast<double>(mm) * s)); }

inline int32_t min2(int32_t a, int32_t b) { return a < b ? a : b; }
inline int32_t max2(int32_t a, int32_t b) { return a > b ? a : b; }

}  // namespace woj::pic
