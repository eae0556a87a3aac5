/*
 * Finds the places a printed line needs to redo its result: values are printed and read back,
 * compared to half a unit of the result's last place, and places are raised until a caller's test
 * holds.
 */
#include "report/redoplaces.h"

#include <cmath>
#include <string>
#include <vector>

#include "runtime/format.h"

namespace woj {

// Non-finite values come back unchanged; others are read back from the text a 60-wide field gives.
double printedAt(double v, int places) {
    if (!std::isfinite(v)) return v;
    return std::stod(fmtF(60, places, v));
}

bool redoesTo(double redone, double printed, int places) {
    // The 1e-9 widening lets an exact tie count despite binary noise: 584.45 against 584.4 differs
    // by 0.05.
    const double half = 0.5 * std::pow(10.0, -places);
    return std::fabs(redone - printed) <= half * (1.0 + 1.0e-9);
}

int extraPlaces(const std::function<bool(int)>& redoes) {
    for (int k = 0; k < kMostExtraPlaces; ++k)
        if (redoes(k)) return k;
    return kMostExtraPlaces;
}

SumPlaces sumPlaces(int termLeast, int totalLeast, const std::function<bool(int, int)>& redoes) {
    // Each total place is tried with terms up to two places finer: (2, 2), (3, 2), (4, 2), (3, 3)
    // and so on; past that, terms 8 and total 6 above least, untested.
    for (int t = 0; t < kMostExtraPlaces; ++t)
        for (int e = 0; e <= 2; ++e)
            if (redoes(termLeast + t + e, totalLeast + t)) return {termLeast + t + e, totalLeast + t};
    return {termLeast + kMostExtraPlaces + 2, totalLeast + kMostExtraPlaces};
}

SumPlaces sumPlaces(std::initializer_list<std::pair<double, double>> terms, double total, int termLeast,
                    int totalLeast) {
    const std::vector<std::pair<double, double>> list(terms);
    return sumPlaces(termLeast, totalLeast, [&](int p, int q) {
        double sum = 0.0;
        for (const auto& [coefficient, value] : list) sum += coefficient * printedAt(value, p);
        return redoesTo(sum, printedAt(total, q), q);
    });
}

int placesToRedo(double v, int least, double result, int resultPlaces, const std::function<double(double)>& redo) {
    // The result is printed once; only v's places rise from least.
    const double shown = printedAt(result, resultPlaces);
    return least + extraPlaces([&](int k) { return redoesTo(redo(printedAt(v, least + k)), shown, resultPlaces); });
}

}  // namespace woj
