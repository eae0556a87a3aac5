// Every argument of a library routine taken in turn to the values a caller
// can hand it by mistake: a real to 0, -1, 1e-30, 1e30, NaN, an infinity and
// the ends of what a REAL holds (its least positive 1.4e-45 and +-3.4e38), a
// whole number to -1, 0, 99, -2^31 and 2^31 - 1, and what the case adds (one
// past its table), the others as in a worked call. Whatever the routine makes
// of it, no report line, result field, message box or text window shows a
// number that is not one, and the routine either
//   - refuses: its KERR (or, where it has none, the refusal line it writes)
//     says so, and the brief report names the argument on a line of its own,
//     the same line on the sheet; or
//   - works: KERR 0, no refusal line, and every value it hands back finite.
// Each bound of an argument's rule is tried on both sides, so that a range
// widened past the rule fails: the values at its ends are taken (C80, a
// size's least), those just past them refused in the argument's words (C81).
// A routine's own bounds stand in a table of their own, `bounds()`, written
// from the clause (not read from the routine's table): each a value of one
// argument, the words its refusal names (the argument, or a relation such as
// "h-a-a'"), and whether the rule takes it (no line of those words) or
// refuses it (the call refused, with such a line).
//
//   struct Call {                       // a worked call of ROUTINE
//       int32_t kgrade = 1; REAL b = 400, h = 600;
//       static std::vector<woj::test::SweptArgument> arguments() {
//           return {{"kgrade", true, {5}}, {"b", false, {}, {1e-3}, {0}}, {"h"}};
//       }
//       void set(int arg, double v) {...}          // argument ARG to V
//       woj::test::SweptOutcome run() {...}       // call it
//   };
//   TEST_F(ArgumentSweepTest, Rccpj) { sweep<Call>("RCCPJ"); }
//
// The worked call's sheet is kept for the tests that typeset the sheets
// (tests/support/sheets.h), under the routine's and the test's names.
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/library.h"
#include "tests/support/refusals.h"

namespace woj::test {

// One argument of a routine as the sweep takes it: its name for the failure
// message, whether the routine holds it as a whole number, values to try
// besides the usual ones (one past a table, a code between two of it), either
// outcome allowed, and its rule's bounds: the values at the ends of its range,
// which the routine must take, and those just past them, which it must refuse
// in the argument's words.
struct SweptArgument {
    const char* name;
    bool whole = false;
    std::vector<double> more = {};
    std::vector<double> taken = {};
    std::vector<double> refused = {};
};

// The bounds of a concrete grade of C15 to C80, a steel grade code of
// 235 to 600 and a calculation length of 100 m (in mm, in m).
inline const std::vector<double> kGradesTaken = {15, 80}, kGradesRefused = {14, 81};
inline const std::vector<double> kSteelTaken = {235, 600}, kSteelRefused = {234, 601};
inline const std::vector<double> kLengthMmTaken = {1, 100000}, kLengthMmRefused = {0, 100001};
inline const std::vector<double> kLengthMTaken = {1e-3, 100}, kLengthMRefused = {0, 100.01};

// One bound of a routine's own table: argument ARG (as in `arguments()`) at
// V, taken or refused by the rule whose refusal names WORDS.
struct SweptBound {
    int arg;
    double v;
    bool taken;
    const char* words;
};
// The two sides of a bound: its end taken, just past it refused.
inline std::vector<SweptBound> bothSides(int arg, double end, double past, const char* words) {
    return {{arg, end, true, words}, {arg, past, false, words}};
}
// The bounds of Table 4.1.4's f_c and f_t, the bar table's f_y (210..520), a
// length in mm (above nil, 100 m at most), a hoop's code (6..16 of the two-leg
// table, 0 no hoop), as rows of a bound table for argument ARG.
inline std::vector<SweptBound> fcBounds(int arg, const char* w) {
    return {{arg, 7.2, true, w}, {arg, 7.19, false, w}, {arg, 35.9, true, w}, {arg, 35.91, false, w}};
}
inline std::vector<SweptBound> ftBounds(int arg, const char* w) {
    return {{arg, 0.91, true, w}, {arg, 0.9, false, w}, {arg, 2.22, true, w}, {arg, 2.23, false, w}};
}
inline std::vector<SweptBound> fyBounds(int arg, const char* w) {
    return {{arg, 210, true, w}, {arg, 209.9, false, w}, {arg, 520, true, w}, {arg, 520.1, false, w}};
}
inline std::vector<SweptBound> lengthBounds(int arg, const char* w, double least = 1.0) {
    return {{arg, least, true, w}, {arg, 0, false, w}, {arg, 100000, true, w}, {arg, 100001, false, w}};
}
inline std::vector<SweptBound> gradeBounds(int arg, const char* w) {
    return {{arg, 15, true, w}, {arg, 14, false, w}, {arg, 80, true, w}, {arg, 81, false, w}};
}
inline std::vector<SweptBound> joined(std::initializer_list<std::vector<SweptBound>> parts) {
    std::vector<SweptBound> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// What a call gave back: whether it refused (its KERR, or the refusal line
// of a routine without one) and each value it hands back to its caller.
struct SweptOutcome {
    bool refused;
    std::vector<double> outputs = {};
};

inline const std::vector<double>& sweptReals() {
    static const std::vector<double> v = {0.0,     -1.0,   1e-30,   1e30, std::numeric_limits<double>::quiet_NaN(),
                                          std::numeric_limits<double>::infinity(), 1.4e-45, 3.4e38, -3.4e38};
    return v;
}
inline const std::vector<double>& sweptWholes() {
    static const std::vector<double> v = {-1.0, 0.0, 99.0, -2147483648.0, 2147483647.0};
    return v;
}

// What an argument is tried at, and what the sweep asks of it there.
enum class Expected { Either, Taken, Refused };
struct SweptValue {
    double v;
    Expected expected;
};
inline std::vector<SweptValue> sweptValues(const SweptArgument& a) {
    std::vector<SweptValue> out;
    for (double v : a.whole ? sweptWholes() : sweptReals()) out.push_back({v, Expected::Either});
    for (double v : a.more) out.push_back({v, Expected::Either});
    for (double v : a.taken) out.push_back({v, Expected::Taken});
    for (double v : a.refused) out.push_back({v, Expected::Refused});
    return out;
}

// A bound's side: taken without a refusal line, or refused with one naming
// the argument.
inline void expectBound(Expected expected, bool refused, bool named) {
    if (expected == Expected::Taken) {
        EXPECT_FALSE(refused) << "refused a value its rule takes";
        EXPECT_FALSE(named) << "a line refuses a value its rule takes";
    } else if (expected == Expected::Refused) {
        EXPECT_TRUE(refused) << "took a value past its rule";
        EXPECT_TRUE(named) << "refused a value past its rule without a line naming the argument";
    }
}

// Sets the argument ARG of a call to V: its whole-number arguments are the
// first, in WHOLE, its REALs the rest, in REAL (a Call's `set`).
template <std::size_t W, std::size_t R>
void setSwept(int32_t* const (&whole)[W], REAL* const (&real)[R], int arg, double v) {
    if (arg < static_cast<int>(W)) *whole[arg] = static_cast<int32_t>(v);
    else *real[arg - W] = v;
}

// Whether the records hold a line that refuses an argument of ROUTINE.
inline bool namesRefusal(const std::vector<std::string>& lines, const std::string& routine) {
    return !refusalLines(lines, routine).empty();
}
// Whether they hold one that refuses WORDS ("墙长h", "h-a-a'").
inline bool namesRefusalOf(const std::vector<std::string>& lines, const std::string& routine, const std::string& words) {
    for (const std::string& l : refusalLines(lines, routine)) {
        const std::size_t from = l.find_first_not_of(' ');
        if (from != std::string::npos && l.compare(from, words.size() + 1, words + "=") == 0) return true;
    }
    return false;
}

class ArgumentSweepTest : public LibraryTest {
protected:
    // Sweeps every argument of CALL (see above); ROUTINE is the name its
    // refusal lines end in ("<ROUTINE>未计算"). `own` accepts as a refusal a
    // line of the routine's own wording (a table it could not read), else a
    // refused call must name the argument in the shared words.
    template <class Call>
    void sweep(const char* routine, const Call& worked = Call(), bool ownWords = false) {
        const std::vector<SweptArgument> args = Call::arguments();
        for (std::size_t a = 0; a < args.size(); ++a) {
            for (const SweptValue& sv : sweptValues(args[a])) {
                SCOPED_TRACE(testing::Message() << routine << " with " << args[a].name << " = " << sv.v);
                Call call = worked;
                call.set(static_cast<int>(a), sv.v);
                const std::size_t written = textWindow().size();
                const SweptOutcome out = call.run();
                LibraryResult r = result();
                r.textWindow.erase(0, written);   // what this call wrote
                expectSwept(r, routine, out, ownWords);
                expectBound(sv.expected, out.refused, namesRefusal(r.brief, routine));
                nextCall();
            }
        }
        if constexpr (requires { Call::bounds(); }) sweepBounds<Call>(routine, worked);
        keepWorkedSheet(routine, worked);
    }

    // The routine's own table of bounds (see above), each on its side.
    template <class Call>
    void sweepBounds(const char* routine, const Call& worked) {
        const std::vector<SweptArgument> args = Call::arguments();
        for (const SweptBound& b : Call::bounds()) {
            ASSERT_LT(static_cast<std::size_t>(b.arg), args.size()) << routine << ": a bound of no argument";
            SCOPED_TRACE(testing::Message() << routine << " bound of " << b.words << ": " << args[b.arg].name << " = "
                                            << b.v << (b.taken ? " taken" : " refused"));
            Call call = worked;
            call.set(b.arg, b.v);
            const SweptOutcome out = call.run();
            const LibraryResult r = result();
            expectNoNonNumbers(r);
            const bool named = namesRefusalOf(r.brief, routine, b.words);
            if (b.taken) {
                EXPECT_FALSE(named) << "a line refuses a value its rule takes";
            } else {
                EXPECT_TRUE(out.refused) << "took a value past its rule";
                EXPECT_TRUE(named) << "refused a value past its rule without a line naming it";
            }
            nextCall();
        }
    }

    // A fresh start for the next call: both units open again on empty files,
    // the result fields blank, no message box or pause recorded (the text
    // window keeps what it holds: `sweep` reads only what a call adds).
    void nextCall() {
        reopen();
        WDialogSelect(991);
        for (int32_t f : {1017, 1025, 1026, 1028}) WDialogPutString(f, "");
        fe.clearLog();
    }

private:
    // The worked call's sheet, for the tests that typeset the sheets, as
    // ROUTINE-TEST (a body-line routine's lines in the sheet's frame); a
    // routine that writes no sheet keeps none.
    template <class Call>
    void keepWorkedSheet(const char* routine, const Call& worked) {
        Call call = worked;
        call.run();
        LibraryResult r = result();
        nextCall();
        if (r.sheet.empty()) return;
        if (r.sheet.find(R"(\documentclass)") == std::string::npos) {
            Call again = worked;
            r = runBody([&] { again.run(); });
            nextCall();
        }
        const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
        expectTypesets(r, std::string(routine) + "-" + (t ? t->name() : "worked"));
    }

    static void expectSwept(const LibraryResult& r, const std::string& routine, const SweptOutcome& out,
                            bool ownWords) {
        expectNoNonNumbers(r);
        for (const auto& m : r.boxes) EXPECT_EQ(nonNumberIn(m.text), "") << "in the box " << m.text;
        EXPECT_EQ(nonNumberIn(r.textWindow), "") << "in the text window " << r.textWindow;
        const bool named = namesRefusal(r.brief, routine);
        if (!out.refused) {
            EXPECT_FALSE(named) << "worked, yet a line refuses an argument";
            for (double o : out.outputs) EXPECT_TRUE(std::isfinite(o)) << "worked, yet handed back " << o;
            return;
        }
        if (!ownWords) {
            EXPECT_TRUE(named) << "refused without a line naming the argument";
        } else {
            EXPECT_FALSE(r.brief.empty()) << "refused without a word";
        }
        if (named) {
            const auto sheet = sheetLines(r);
            EXPECT_EQ(refusalLines(r.brief, routine).size(), refusalLines(sheet, routine, R"(\\[9pt])").size());
        }
    }
};

}  // namespace woj::test
