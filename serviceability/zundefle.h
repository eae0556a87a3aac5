// 807: mid-span deflection of a simply supported flexural member (rectangular,
// T, inverted-T or I section), and the sheet pieces it shares with 805.
#pragma once
#include <cstdint>
#include <string_view>

#include "runtime/real.h"

namespace woj {

// Writes the brief report (unit 8) and the LaTeX sheet (unit 9), with f_max
// against the limit of GB50010-2010 Table 3.4.3 for roof, floor and stair
// members and the verdict, puts both into field 1025 of the current dialog
// and closes unit 9, then unit 8. Bars past their yield under M_q (DEFLE)
// end the run there, with no stiffness, deflection or passing verdict.
void ZUNDEFLE(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const REAL& AS,
              const REAL& ASBAR, const REAL& BF, const REAL& HF, const REAL& BFA, const REAL& HFA, const REAL& ES,
              const int32_t& LH0, const REAL& XM2);

struct YieldedBars;

// The short-term stiffness B_s (N mm2) with rho and rho', their lines written
// to both units. LH0 is not used. GB50010-2010 7.2.3 works B_s with the bars
// elastic: where sigma_sq under M_q is past their yield strength both
// reports and field 1025 say the section cannot carry M_q, B_s is not
// worked (0) and the result is false; both units stay open. Where it is past
// a lower grade's only (lowerGradesYielded in serviceability/crackshare.h),
// both reports say so and `yielded` gets those grades.
bool DEFLE(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const REAL& AS,
           const REAL& ASBAR, const REAL& BF, const REAL& HF, const REAL& BFA, const REAL& HFA, const REAL& ES,
           const int32_t& LH0, const REAL& XM2, REAL& RHO, REAL& RHOBAR, REAL& BS, YieldedBars* yielded = nullptr);

// The sheet's head (today's date) and the section outline with its flanges,
// the flange sizes truncated to whole millimetres.
void sectionSheetHead(int32_t num, std::string_view docname, std::string_view title, int32_t IB, int32_t IH,
                      REAL BF, REAL HF, REAL BFA, REAL HFA);
// gamma'_f of a compression flange b'_f x h'_f, h'_f taken at most 0.2 h0,
// with its sheet lines.
REAL flangeFactor(int32_t IB, int32_t IH, int32_t IA, REAL BFA, REAL HFA);
// rho_te = A_s / A_te with its sheet line: A_te = 0.5 b h, plus (b_f - b) h_f
// when `flange`.
REAL tensionRatio(REAL AS, int32_t IB, int32_t IH, REAL BF, REAL HF, bool flange);
// psi held within 0.2 .. 1.0, with a sheet note when it was outside.
REAL clampPsi(REAL psi);

}  // namespace woj
