/*
 * Chooses how many decimal places to print the operands of a worked line so that redoing it from
 * the printed numbers reaches the printed result. printedAt gives a value as the sheet prints it,
 * and redoesTo and redoesToReal judge whether a redone result rounds to the printed one.
 * fewestPlaces scans upward for the least count that passes. The substituted routines apply this
 * to one operand, to several raised alone and then together, or to a value within a tolerance.
 * sumPlaces and printedSum trade places between a sum's terms and its total.
 */
#include "report/places.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace woj {

double printedAt(double v, int places) {
    if (!std::isfinite(v)) return v;
    // to tens, hundreds, ...: a value printed scaled, to its digits
    if (places < 0) return std::round(v * std::pow(10.0, places)) / std::pow(10.0, places);
    // The value is printed and read back, so it carries the sheet's own rounding.
    return std::strtod(fmtF(1, places, v, Overflow::Grow).c_str(), nullptr);
}

// Extra places widen the field so the integer part keeps its columns: w = 8, d = 2 and places 4
// give Fw(10, 4).
Field withPlaces(int w, int d, int places, double v) { return Fw(w + places - d, places, v); }

bool redoesTo(double redone, double printed, int places) {
    const double half = 0.5 * std::pow(10.0, -places);
    // room for the double's own rounding of what was worked
    const double room = 1.0e-9 * half + 1.0e-15 * std::fabs(printed);
    const double off = std::fabs(redone - printed);
    // Example at 2 places: half = 0.005, and a redone 3.456 against a printed 3.46 is off by
    // 0.004, so it passes.
    if (off < half - room) return true;
    if (off > half + room) return false;
    // on the half, rounded as the engine and a checker round it: away from zero
    return std::fabs(printed) > std::fabs(redone);
}

bool redoesToReal(double redone, double printed, int places) {
    if (redoesTo(redone, printed, places)) return true;
    // Only a coarser check is added, and only when the printed value shows more places than
    // kRealDigits significant digits reach. Zero has no leading digit to count from, so it fails
    // here.
    if (!std::isfinite(printed) || printed == 0.0) return false;
    // the places at which PRINTED keeps kRealDigits significant digits
    const int held = kRealDigits - 1 - static_cast<int>(std::floor(std::log10(std::fabs(printed))));
    return held < places && redoesTo(redone, printed, held);
}

int fewestPlaces(int least, int most, const std::function<bool(int places)>& HOLDS) {
    for (int p = least; p < most; ++p)
        if (HOLDS(p)) return p;
    // most itself is returned untested, so callers must check it.
    return most;
}

Field substitutedValue(int w, int d, double v, const std::function<bool(double printed)>& REDOES, int MOST) {
    if (!std::isfinite(v) || v == 0.0) return Fw(w, d, v);
    return withPlaces(w, d, fewestPlaces(d, MOST, [&](int p) { return REDOES(printedAt(v, p)); }), v);
}

int substitutedPlaces(int least, int MOST, double result, int resultPlaces,
                      const std::function<double(int places)>& REDO) {
    const double printed = printedAt(result, resultPlaces);
    return fewestPlaces(least, MOST, [&](int p) { return redoesToReal(REDO(p), printed, resultPlaces); });
}

std::vector<int> substitutedPlaces(const std::vector<int>& least, double result, int resultPlaces,
                                   const std::function<double(const std::vector<int>& places)>& REDO) {
    const double printed = printedAt(result, resultPlaces);
    const auto redoes = [&](const std::vector<int>& p) { return redoesToReal(REDO(p), printed, resultPlaces); };
    std::vector<int> places(least);
    // When the least places already redo to the result, they are kept as they are.
    if (redoes(places)) return places;
    for (std::size_t i = 0; i < least.size(); ++i) {
        // Every other operand is held at kWorkedPlaces while this one is searched.
        std::vector<int> alone(least.size(), kWorkedPlaces);
        const auto holds = [&](int p) {
            alone[i] = p;
            return redoes(alone);
        };
        const int most = least[i] + kMostExtraPlaces;
        places[i] = fewestPlaces(least[i], most, holds);
        // one that cannot give the result alone waits for the others
        if (places[i] == most && !holds(most)) places[i] = least[i];
    }
    // Then all operands are raised together by the same m, below kMostExtraPlaces. If even that
    // fails, the least places are returned.
    const int more = fewestPlaces(0, kMostExtraPlaces, [&](int m) {
        std::vector<int> together(places);
        for (int& p : together) p += m;
        return redoes(together);
    });
    for (int& p : places) p += more;
    return redoes(places) ? places : least;
}

Field substitutedFor(int w, int d, double v, double result, int resultPlaces,
                     const std::function<double(double shown)>& REDO, int MOST) {
    const double printed = printedAt(result, resultPlaces);
    const auto redoes = [&](double shown) { return redoesToReal(REDO(shown), printed, resultPlaces); };
    // none of its places give the line's result: its own least
    if (!redoes(printedAt(v, MOST))) return Fw(w, d, v);
    return substitutedValue(w, d, v, redoes, MOST);
}

Field substitutedFor(const Field& LEAST, double result, int resultPlaces,
                     const std::function<double(double shown)>& REDO) {
    // The search may go up to kMostExtraPlaces past the field's own decimals.
    return substitutedFor(LEAST.w, LEAST.d, LEAST.r, result, resultPlaces, REDO, LEAST.d + kMostExtraPlaces);
}

std::vector<Field> substitutedOperands(std::initializer_list<Operand> operands, double result, int resultPlaces,
                                       const std::function<double(const std::vector<double>& shown)>& REDO) {
    const std::vector<Operand> ops(operands);
    std::vector<int> least;
    for (const Operand& o : ops) least.push_back(o.d);
    const auto redo = [&](const std::vector<int>& places) {
        std::vector<double> shown;
        for (std::size_t i = 0; i < ops.size(); ++i) shown.push_back(printedAt(ops[i].v, places[i]));
        return REDO(shown);
    };
    const std::vector<int> places = substitutedPlaces(least, result, resultPlaces, redo);
    std::vector<Field> out;
    for (std::size_t i = 0; i < ops.size(); ++i) out.push_back(withPlaces(ops[i].w, ops[i].d, places[i], ops[i].v));
    return out;
}

double printedValue(const Field& f) { return printedAt(f.r, f.d); }

namespace {

// Whether a value as printed lies within TOLERANCE of v, relatively.
std::function<bool(double)> withinOf(double v, double tolerance) {
    // A v of zero passes only a print that is exactly zero.
    return [v, tolerance](double printed) { return std::fabs(printed - v) <= tolerance * std::fabs(v); };
}

}  // namespace

Field substitutedValue(int w, int d, double v, double TOLERANCE) {
    return substitutedValue(w, d, v, withinOf(v, TOLERANCE), d + 8);
}

Field substitutedValue(int w, int d, double v) {
    // The search here reaches at least 9 places.
    return substitutedValue(w, d, v, withinOf(v, kSubstitutedTolerance), d > 9 ? d : 9);
}

SumPlaces sumPlaces(int termLeast, int totalLeast, int MOST, const std::function<bool(int terms, int total)>& ADDS) {
    int terms = termLeast, total = totalLeast;
    for (int step = 0;; ++step) {
        // Places alternate: step 0 is (termLeast, totalLeast), step 1 raises the terms, step 2 the
        // total, step 3 the terms again, and so on.
        terms = termLeast + (step + 1) / 2;
        total = totalLeast + step / 2;
        if (ADDS(terms, total)) return {terms, total, true};
        // the next step raises the terms on odd steps, the total on even
        const int next = step % 2 == 0 ? terms + 1 : total + 1;
        // The loop stops, with adds false, when the next raise would pass MOST.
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
    // A non-finite term or total leaves everything at the least places, with the total shown as it
    // is.
    if (!finite) return s;
    const SumPlaces p = sumPlaces(termLeast, totalLeast, MOST,
                                  [&](int t, int q) { return redoesTo(printedTerms(terms, t), printedAt(total, q), q); });
    s.termPlaces = p.terms;
    s.totalPlaces = p.total;
    s.carried = !p.adds;
    // When no pair adds, the shown total is the printed terms' own sum, so the sheet's addition
    // still checks; carried marks this case.
    s.shown = printedAt(p.adds ? total : printedTerms(terms, p.terms), p.total);
    return s;
}

PrintedSum printedSum(std::initializer_list<SumTerm> terms, int termLeast, int totalLeast, int MOST) {
    double total = 0.0;
    for (const SumTerm& t : terms) total += t.times * t.value;
    return printedSum(terms, total, termLeast, totalLeast, MOST);
}

int comparisonDecimals(double VALUE, double BOUND, int LEAST) {
    // Equal values need no more than LEAST. A NaN compares unequal and goes through the loop.
    if (!(VALUE != BOUND)) return LEAST;
    char a[64], b[64];
    for (int d = LEAST; d < 6; ++d) {
        std::snprintf(a, sizeof a, "%.*f", d, VALUE);
        std::snprintf(b, sizeof b, "%.*f", d, BOUND);
        // Example: 0.1234 against 0.1236 from LEAST = 2: "0.12" matches, then "0.123" and "0.124"
        // differ, giving 3.
        if (std::strcmp(a, b) != 0) return d;
    }
    // Values that print alike through 5 decimals give 6.
    return 6;
}

}  // namespace woj
