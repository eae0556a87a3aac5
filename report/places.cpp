#include "report/places.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace woj {

double printedAt(double v, int places) {
    if (!std::isfinite(v)) return v;
    return std::strtod(fmtF(1, places, v, Overflow::Grow).c_str(), nullptr);
}

Field withPlaces(int w, int d, int places, double v) { return Fw(w + places - d, places, v); }

bool redoesTo(double redone, double printed, int places) {
    const double half = 0.5 * std::pow(10.0, -places);
    // room for the double's own rounding of what was worked
    const double room = 1.0e-9 * half + 1.0e-15 * std::fabs(printed);
    const double off = std::fabs(redone - printed);
    if (off < half - room) return true;
    if (off > half + room) return false;
    // on the half, rounded as the engine and a checker round it: away from zero
    return std::fabs(printed) > std::fabs(redone);
}

int fewestPlaces(int least, int most, const std::function<bool(int places)>& HOLDS) {
    for (int p = least; p < most; ++p)
        if (HOLDS(p)) return p;
    return most;
}

Field substitutedValue(int w, int d, double v, const std::function<bool(double printed)>& REDOES, int MOST) {
    if (!std::isfinite(v) || v == 0.0) return Fw(w, d, v);
    return withPlaces(w, d, fewestPlaces(d, MOST, [&](int p) { return REDOES(printedAt(v, p)); }), v);
}

namespace {

// Whether a value as printed lies within TOLERANCE of v, relatively.
std::function<bool(double)> withinOf(double v, double tolerance) {
    return [v, tolerance](double printed) { return std::fabs(printed - v) <= tolerance * std::fabs(v); };
}

}  // namespace

Field substitutedValue(int w, int d, double v, double TOLERANCE) {
    return substitutedValue(w, d, v, withinOf(v, TOLERANCE), d + 8);
}

Field substitutedValue(int w, int d, double v) {
    return substitutedValue(w, d, v, withinOf(v, kSubstitutedTolerance), d > 9 ? d : 9);
}

SumPlaces sumPlaces(int termLeast, int totalLeast, int MOST, const std::function<bool(int terms, int total)>& ADDS) {
    int terms = termLeast, total = totalLeast;
    for (int step = 0;; ++step) {
        terms = termLeast + (step + 1) / 2;
        total = totalLeast + step / 2;
        if (ADDS(terms, total)) return {terms, total, true};
        // the next step raises the terms on odd steps, the total on even
        const int next = step % 2 == 0 ? terms + 1 : total + 1;
        if (next > MOST) return {terms, total, false};
    }
}

namespace {

// The terms printed with TERMS places, each times its coefficient, added.
double printedTerms(std::initializer_list<SumTerm> terms, int places) {
    double sum = 0.0;
    for (const SumTerm& t : terms) sum += t.times * printedAt(t.value, places);
    return sum;
}


}  // namespace

PrintedSum printedSum(std::initializer_list<SumTerm> terms, double total, int termLeast, int totalLeast, int MOST) {
    PrintedSum s;
    s.termLeast = s.termPlaces = termLeast;
    s.totalLeast = s.totalPlaces = totalLeast;
    s.total = s.shown = total;
    bool finite = std::isfinite(total);
    for (const SumTerm& t : terms) finite = finite && std::isfinite(t.value);
    if (!finite) return s;
    const SumPlaces p = sumPlaces(termLeast, totalLeast, MOST,
                                  [&](int t, int q) { return redoesTo(printedTerms(terms, t), printedAt(total, q), q); });
    s.termPlaces = p.terms;
    s.totalPlaces = p.total;
    s.carried = !p.adds;
    s.shown = printedAt(p.adds ? total : printedTerms(terms, p.terms), p.total);
    return s;
}

PrintedSum printedSum(std::initializer_list<SumTerm> terms, int termLeast, int totalLeast, int MOST) {
    double total = 0.0;
    for (const SumTerm& t : terms) total += t.times * t.value;
    return printedSum(terms, total, termLeast, totalLeast, MOST);
}

int comparisonDecimals(double VALUE, double BOUND, int LEAST) {
    if (!(VALUE != BOUND)) return LEAST;
    char a[64], b[64];
    for (int d = LEAST; d < 6; ++d) {
        std::snprintf(a, sizeof a, "%.*f", d, VALUE);
        std::snprintf(b, sizeof b, "%.*f", d, BOUND);
        if (std::strcmp(a, b) != 0) return d;
    }
    return 6;
}

}  // namespace woj
