// WOJ-203: capacity of a rectangular prestressed member in eccentric
// tension. Called with units 8 (brief report) and 9 (LaTeX sheet) open; it
// writes both, puts its verdict into field 1025 and closes both.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// GB50010-2010 6.2.23, small eccentricity, far side: moments about the
// resultant of A's and A'p, which lies a' below the top face. e' runs from N
// to that resultant (N at e above the resultant of As and Ap, a from the
// bottom), h'0 = h - a' is the depth of As and Ap below it.
// In double: a small e' prints them past the digits a REAL holds.
struct FarSide {
    double ep, h0p;
};
FarSide farSide(int32_t h, double a, int32_t e, double aTop);
// 6.2.23-2 solved for N: [f_y A_s (h'0 - a_s) + f_py A_p (h'0 - a_p)] / e'.
double farSideCapacity(double fy, double As, int32_t as, double fpy, double Ap, int32_t ap, const FarSide& f);

void ZUN1503P(const int32_t& KEYID, const int32_t& IB, const int32_t& IH, const int32_t& ICS,
              const int32_t& ISS, const int32_t& JSS, const int32_t& IA, const int32_t& IAB,
              const int32_t& IAP, const int32_t& IAPB, const int32_t& IE, const int32_t& IXGM,
              const REAL& AP, const REAL& APB, const REAL& AS, const REAL& ASBAR);

}  // namespace woj
