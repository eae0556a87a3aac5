// The places a report line prints a value with. A line that works a result
// out of values it prints (a sum a + b - c = d, a product or a quotient
// substituted into a formula) redoes to the result it prints only if those
// values are printed with the places it needs: 2x0.131+2x0.233 does not give
// the 0.729 printed beside it, 2x0.1313+2x0.2332 gives 0.7290. Each site
// keeps its own least places and takes the fewest more at which its line
// redoes; two values compared are printed so that they show how they stand.
#pragma once
#include <functional>
#include <initializer_list>
#include <vector>

#include "runtime/format.h"
#include "runtime/real.h"

namespace woj {

// v as a line prints it with PLACES decimals, read back as a number (a value
// too wide for any field as printed whole; one that is no number as it is;
// places below 0 round to tens, hundreds and so on).
double printedAt(double v, int places);

// Fw(w, d, v) with PLACES decimals instead of d: the field one wider for
// each place more.
Field withPlaces(int w, int d, int places, double v);

// Whether REDONE, worked out of printed values, gives PRINTED, printed with
// PLACES decimals, to its last place: within half a unit of it, and on the
// half where it rounds away from zero to it, as the engine rounds and a
// checker does (31.667 + 40.000 + 99.478 = 171.145 gives 171.15, not 171.14).
bool redoesTo(double redone, double printed, int places);

// The significant digits a REAL holds (single precision): a value a line
// prints past them (a second moment to the mm^4, a moment to the N.mm) is
// worked to them and no further.
inline constexpr int kRealDigits = 7;
// redoesTo, and for PRINTED past kRealDigits significant digits, to its
// kRealDigits-th: what a line can give of a value it holds as a REAL.
bool redoesToReal(double redone, double printed, int places);

// The most places a line is given beyond its site's least.
inline constexpr int kMostExtraPlaces = 6;

// The fewest places from LEAST up, below MOST, at which HOLDS does; MOST
// where none does.
int fewestPlaces(int least, int most, const std::function<bool(int places)>& HOLDS);

// A value a report line substitutes, as Fw(w, d, v) with d places at the
// least, and more (the field one wider for each) where the line needs them
// to redo. REDOES is given the value as printed at each number of places,
// from d on, and says whether the line redone from it gives the result the
// line prints (a capacity to its last printed place, say); the fewest such
// places, else MOST. A value that is no number, or zero, prints as
// Fw(w, d, v).
Field substitutedValue(int w, int d, double v, const std::function<bool(double printed)>& REDOES, int MOST);
// The places a line's operands take, printed together (from LEAST on, up to
// MOST), for the line to give its result: REDO(places) works the line from
// them as printed, and it gives RESULT printed with RESULTPLACES decimals
// (redoesToReal); the fewest such places, else MOST.
int substitutedPlaces(int least, int MOST, double result, int resultPlaces,
                      const std::function<double(int places)>& REDO);
// The places of each of a line's operands, from their least: where the line
// redone from them as printed (REDO(places), one for each operand) does not
// give its result, each operand takes the fewest more at which it would
// with the others as worked (kWorkedPlaces), and where that is not yet
// enough all take the fewest more together. A result no such places give
// (the operands as worked give another) leaves them at their least.
inline constexpr int kWorkedPlaces = 15;
std::vector<int> substitutedPlaces(const std::vector<int>& least, double result, int resultPlaces,
                                   const std::function<double(const std::vector<int>& places)>& REDO);
// V substituted (as Fw(w, d, v)) in such a line alone of its operands:
// REDO(shown) works the line from V as printed, the rest as they print. A
// line V at its most places does not give either keeps V at its least.
Field substitutedFor(int w, int d, double v, double result, int resultPlaces,
                     const std::function<double(double shown)>& REDO, int MOST);
// The same from LEAST, a value as a line printed it so far (an F field):
// its places, and more up to kMostExtraPlaces where the line needs them.
Field substitutedFor(const Field& LEAST, double result, int resultPlaces,
                     const std::function<double(double shown)>& REDO);
// An operand a substituted line prints: Fw(w, d, v) at the least.
struct Operand {
    int w, d;
    double v;
};
// The operands of a line whose result, printed with RESULTPLACES, REDO
// works out of them as printed (one value for each, in their order): each
// with the places substitutedPlaces finds for the line.
std::vector<Field> substitutedOperands(std::initializer_list<Operand> operands, double result, int resultPlaces,
                                       const std::function<double(const std::vector<double>& shown)>& REDO);

// The value an F field prints, read back as a number.
double printedValue(const Field& f);
// The same where the line's result has as many significant digits as a
// relative TOLERANCE keeps: the fewest places within it of v, up to eight
// more than d (a centroid of 371.6 for 371.62 moved a W of five digits by
// 6e-5; a rho of .00541 moved omega by 5e-4).
Field substitutedValue(int w, int d, double v, double TOLERANCE);
// The same within kSubstitutedTolerance, up to nine places in all (0.00377
// for 0.003773 put a capacity 0.06 % out; 0.001 printed "0.00" read as no
// value at all); past nine a value this small is printed better scaled.
inline constexpr double kSubstitutedTolerance = 1.0e-4;
Field substitutedValue(int w, int d, double v);

// The places of a sum's terms and of its total, each from its own least,
// raised one place at a time, the terms first, then the total with them:
// (2, 2), (3, 2), (3, 3), (4, 3) ... up to MOST places, the first at which
// ADDS(terms, total) holds, ADDS saying whether the terms printed with that
// many places give the total printed with its (terms a place finer than
// their total add up to it but where the total sits on a half). Past MOST
// the last places tried, with `adds` false.
struct SumPlaces {
    int terms, total;
    bool adds;
};
SumPlaces sumPlaces(int termLeast, int totalLeast, int MOST, const std::function<bool(int terms, int total)>& ADDS);

// A term of a printed sum: a value with the whole coefficient the line
// prints before it (2 x 0.1313), 1 for a bare term; a subtracted term is
// negative (a difference a - b passes -b, or -1 x b).
struct SumTerm {
    double times = 1.0, value = 0.0;
    SumTerm(double v) : value(v) {}                    // NOLINT: a bare term
    SumTerm(REAL v) : value(v) {}                      // NOLINT: a bare term
    SumTerm(int32_t v) : value(v) {}                   // NOLINT: a bare term
    SumTerm(double n, double v) : times(n), value(v) {}
};

// A sum a report prints term by term with its total (a + b - c = d), at the
// places sumPlaces finds for it: the first at which the printed terms redo
// to the printed total (redoesTo). Where none up to MOST do, the total printed
// is the sum of the terms as printed, `carried`: the value a caller that
// goes on with the printed total carries (it differs from the worked total
// by less than the terms' rounding).
struct PrintedSum {
    int termLeast = 0, totalLeast = 0;     // the places asked
    int termPlaces = 0, totalPlaces = 0;   // the places taken
    double total = 0.0;   // the total as worked
    double shown = 0.0;   // the total as printed, to totalPlaces
    bool carried = false;  // shown is the printed terms' sum, not the total
    // A term as Fw(w, termLeast, v) prints it, with the terms' places.
    Field term(int w, double v) const { return withPlaces(w, termLeast, termPlaces, v); }
    // The total as Fw(w, totalLeast, total) prints it, with its places.
    Field printedTotal(int w) const { return withPlaces(w, totalLeast, totalPlaces, shown); }
    // A value a later line substitutes for the total, or works from it, as
    // Fw(w, d, v) prints it, with the total's places.
    Field atTotalPlaces(int w, int d, double v) const { return withPlaces(w, d, totalPlaces, v); }
};
// TOTAL the total the caller worked (its own rounding kept); without it, the
// terms' sum in double. Terms or a total that are no number take the least.
PrintedSum printedSum(std::initializer_list<SumTerm> terms, double total, int termLeast, int totalLeast, int MOST);
PrintedSum printedSum(std::initializer_list<SumTerm> terms, int termLeast, int totalLeast, int MOST);

// The places a value and the bound it is compared with need so that their
// printed digits show the relation: LEAST, or more (up to 6) where the two
// would print alike though they differ (lc/i 46.0025 against 46: "46.00>46.00").
int comparisonDecimals(double VALUE, double BOUND, int LEAST);

}  // namespace woj
