// A line that works a result out of values it prints (a sum a + b + c = d, a
// product substituted into a formula) redoes to that result only if the
// values are printed with the places it needs: 2x0.131+2x0.233 does not give
// the 0.729 it was printed beside, 2x0.1313+2x0.2332 gives 0.7290. Each site
// keeps its own least places and takes the fewest more at which its line
// redoes.
#pragma once
#include <functional>
#include <initializer_list>
#include <utility>

namespace woj {

// v as a line prints it with `places` decimals.
double printedAt(double v, int places);

// Whether a value a line works out of printed values, REDONE, gives what it
// prints with PLACES decimals, PRINTED: within half a unit of its last place
// (a tie, as 509.3 + 0.5 x 150.3 = 584.45 beside 584.4, counts).
bool redoesTo(double redone, double printed, int places);

// The most places a line is given beyond its site's least.
inline constexpr int kMostExtraPlaces = 6;

// The fewest extra places k (0 up to kMostExtraPlaces) at which REDOES(k)
// holds, REDOES saying whether the line, each of its values printed with its
// site's least places plus k, gives the result it prints so; the most where
// none does.
int extraPlaces(const std::function<bool(int)>& redoes);

// The places of a sum's terms and of its total: the total from TOTALLEAST
// up, the terms from TERMLEAST up and up to two more than the total took
// (terms a place finer than their total add up to it but where the total
// sits on a half). REDOES(terms, total) says whether the terms printed with
// that many places give the total printed with its.
struct SumPlaces {
    int terms, total;
};
SumPlaces sumPlaces(int termLeast, int totalLeast, const std::function<bool(int, int)>& redoes);

// The same for a sum of TERMS, each a coefficient printed whole (1 for a bare
// term) and a value, and the TOTAL it prints: the printed terms redo to the
// printed total.
SumPlaces sumPlaces(std::initializer_list<std::pair<double, double>> terms, double total, int termLeast,
                    int totalLeast);

// The places, from LEAST up, to print V with in a line that works out RESULT
// (printed with RESULTPLACES) as REDO of V so printed: a quotient's divisor,
// a product's factor.
int placesToRedo(double v, int least, double result, int resultPlaces, const std::function<double(double)>& redo);

}  // namespace woj
