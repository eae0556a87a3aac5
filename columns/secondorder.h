// Second-order effect of a column's own deflection (P-delta along the member)
// for eccentric compression: whether it counts, and the factors Cm, zeta_c
// and eta_ns that amplify the end moment M2. Writes its steps on the sheet
// (unit 9) and a few lines on the brief report (unit 8); opens and closes
// nothing.
#pragma once
#include <cstdint>

#include "basis/materials.h"   // accidentalEccentricity
#include "report/arguments.h"
#include "runtime/real.h"

namespace woj {

// GB50010-2010 6.2.3: M2 is the end moment of the larger absolute value and
// M1 the other; M1/M2 is positive in single curvature and negative in double.
// Two moments given the other way round are swapped, which keeps the sign of
// their ratio. Both zero is the limit of equal end moments: M1/M2 = 1.
struct EndMoments {
    REAL m1, m2;          // in the order of the clause
    REAL ratio;           // M1/M2 (1 when both are zero)
    bool swapped = false; // |M1| > |M2| as given
    bool bothZero = false;
};
EndMoments orderEndMoments(const REAL& m1, const REAL& m2);
// Both reports say which moment was taken as M2 (kN.m), when the two were
// given the other way round; nothing otherwise. AXIS ("x", "y") names the
// moments of a column bent about two axes (Mx1, Mx2); "" the plain M1, M2.
void reportEndMomentOrder(const EndMoments& em, const char* axis = "");
// The ratio M1/M2 on the sheet; with both moments zero, on both reports
// that it is taken as 1.
void reportEndMomentRatio(const EndMoments& em);

// GB50010-2010 6.2.3: a member bent about one axis may leave out the
// second-order effect of its own deflection only where all three hold:
// M1/M2 <= 0.9, the axial ratio N/(fc A) <= 0.9 and lc/i <= 34 - 12 M1/M2.
// A value that is no number passes none of them.
struct SecondOrderTest {
    REAL ratio;        // M1/M2
    REAL axial;        // N/(fc A)
    REAL slenderness;  // lc/i
    REAL limit;        // 34 - 12 M1/M2
    bool ratioOver() const { return !(ratio <= 0.9f); }
    bool axialOver() const { return !(axial <= 0.9f); }
    bool slender() const { return !(slenderness <= limit); }
    bool counts() const { return ratioOver() || axialOver() || slender(); }
};
SecondOrderTest secondOrderTest(const REAL& r12, const REAL& axial, const REAL& lci);
// The brief report's line of the three conditions when the effect counts,
// each with its value and whether it is met. AXIS ("x", "y") names the
// moments and the slenderness of one axis of a column bent about two.
void briefSecondOrderReason(const SecondOrderTest& t, const char* axis = "");
// The same on both reports: the sheet names M1/M2 and N/(fc A) against
// 0.9 (the slenderness has had its own line before it).
void reportSecondOrderReason(const SecondOrderTest& t);
// The sheet's line of the slenderness bound 34 - 12 M1/M2 and which side of
// it lc/i lies.
// The limit's sheet line with DECIMALS places, those the caller printed
// l_c/i with (comparisonDecimals).
void reportSlendernessLimit(const SecondOrderTest& t, int DECIMALS = 1);

// The formulas themselves, without output (lengths mm, forces N).
// A rectangle's radius of gyration about its depth h, h/sqrt(12) (0.289 h
// put the 6.2.3 slenderness bound 0.1 % too far out).
REAL rectangularRadiusOfGyration(const REAL& h);
// GB50010-2010 6.2.4-2: Cm = 0.7 + 0.3 M1/M2, before any bound.
REAL momentFactorCm(const REAL& r12);
// GB50010-2010 6.2.4-4: zeta_c = 0.5 fc A / N, before the bound of 1.0.
REAL curvatureFactorZetaC(const REAL& fc, const REAL& A, double NN);
// The same with its bound: not above 1.0; a force that is no compression
// (N <= 0, or not a number) takes 1.0.
REAL heldZetaC(const REAL& fc, const REAL& A, double NN);
// GB50010-2010 6.2.4-3: eta_ns = 1 + (lc/h)^2 zeta_c / (1300 (e0 + e_a)/h0).
REAL magnifierEtaNs(const REAL& h0, const REAL& lc, const REAL& h, const REAL& zetac, const REAL& e0,
                    const REAL& ea);

// The arguments of the second-order routines as their sheets name them.
inline constexpr Argument kSectionArea{"截面面积A", "截面面积$A$"};
inline constexpr Argument kSecondOrderLength{"计算长度lc", "计算长度$l_c$"};
inline constexpr Argument kGyrationRadius{"回转半径i", "回转半径$i$"};
inline constexpr Argument kSecondOrderForce{"轴力N", "轴力$N$"};
inline constexpr Argument kEndMoment1{"端弯矩M1", "端弯矩$M_1$"}, kEndMoment2{"端弯矩M2", "端弯矩$M_2$"};

// What SCPDELTA decides, without a line: its arguments as it takes them
// (IH, IA, f_c, A, l_c), the end moments in the clause's order, l_c/i,
// 6.2.3's test and, where the effect counts with an axial force, e_0, e_a,
// Cm and zeta_c before and after their bounds, eta_ns and Cm eta_ns. The
// three factors and `counts` are what SCPDELTA hands back.
struct SecondOrderEffect {
    int32_t IA = 0, IH = 0;
    REAL FC, A, LC;
    REAL h0;
    EndMoments em;
    REAL lambda;                // l_c/i
    REAL NN, n;                 // N in N; N/(f_c A)
    SecondOrderTest test;
    bool noForce = false;       // the test counts it, but there is no N (M2 given)
    REAL m2Size, e0, ea;        // |M2| (kN.m), e_0 = |M2|/N and e_a (mm)
    REAL cmFormula, zcFormula;  // Cm and zeta_c before their bounds
    REAL zc;                    // zeta_c as taken, at most 1.0
    REAL etans = 1.0f, cm = 0.7f, cmeta = 1.0f;
    bool counts = false;        // Cm and eta_ns taken
};
// GB50010-2010 6.2.3 and 6.2.4 for SCPDELTA's arguments (which it has
// refused beforehand where it cannot work with them).
SecondOrderEffect secondOrderEffect(const int32_t& IA, const REAL& A, const int32_t& IH, const REAL& FC,
                                    const REAL& LC, const REAL& RI, const REAL& N, const REAL& M1, const REAL& M2);
// SCPDELTA's lines of that decision on the sheet and the brief report; B
// names the radius of gyration as the section's kind has it.
void secondOrderLines(const SecondOrderEffect& s, const REAL& B);

// IA: a (h0 = h - a); A: gross area; B: width, 0.1 or less for a circle;
// IH: depth or diameter; RLCI: the caller's lc/i, not read; FC; LC: lc in mm;
// RI: radius of gyration; N kN (compression positive); M1, M2 kN.m, in
// either order: the larger in size is taken as M2 (the caller amplifies that
// one). Results: ETANS, CM, and CMETA = Cm eta_ns but never below 1.0.
// Without a second-order effect, or without an axial force (N 0, an end
// moment given): 1.0, 0.7 and 1.0, and COUNTS (where given) false, so that a
// caller prints no Cm it did not take. An argument it
// cannot work with (a, h, A or i of nil or less, a not below h/2, f_c outside
// Table 4.1.4-1, lc of nil or less or past kLongestCalculationLength, N
// below 0, a value that is no number, in N or N.mm too) is refused before
// any line: both
// reports name each such, field 1025 the first, KERR (where given) is
// kArgumentRefused and the three factors are NaN (nothing was worked).
void SCPDELTA(const int32_t& IA, const REAL& A, const REAL& B, const int32_t& IH, const REAL& RLCI,
              const REAL& FC, const REAL& LC, const REAL& RI, const REAL& N, const REAL& M1,
              const REAL& M2, REAL& ETANS, REAL& CM, REAL& CMETA, bool* COUNTS = nullptr,
              int32_t* KERR = nullptr);

}  // namespace woj
