// Small helpers of the shear-wall calculations: bar groups for a required
// steel area, and the option lists of the shear-wall dialogs.
#pragma once
#include <cstdint>

#include "shell/options.h"
#include "runtime/real.h"

namespace woj {

// Bar groups from fixed tables ordered by rising area: the first group
// whose area APROV reaches AREQ gives the diameter ND (mm) and count NN.
// Past the last group IOVER is 1: DETDA612 then leaves ND, NN and APROV as
// they were; the others give their largest group, which falls short. An
// AREQ that is no number (or past the magnitudes report/arguments.h lets a
// REAL argument have), or for DETDIMA a count NN below 1, is refused: IOVER
// is kBarGroupRefused and ND, NN and APROV are left as they were. They write
// no report.
constexpr int32_t kBarGroupRefused = 2;
void DETDIMA4(int32_t& IOVER, int32_t& ND, int32_t& NN, const REAL& AREQ, REAL& APROV);
void DETDA616(int32_t& IOVER, int32_t& ND, int32_t& NN, const REAL& AREQ, REAL& APROV);
void DETDA614(int32_t& IOVER, int32_t& ND, int32_t& NN, const REAL& AREQ, REAL& APROV);
void DETDA612(int32_t& IOVER, int32_t& ND, int32_t& NN, const REAL& AREQ, REAL& APROV);
void DETDIMA8(int32_t& IOVER, int32_t& ND, int32_t& NN, const REAL& AREQ, REAL& APROV);
// The smallest bar, 6 to 28 mm, of which NN bars reach AREQ; past 28 mm
// IOVER is 1 and the 28 mm group is given.
void DETDIMA(int32_t& IOVER, int32_t& ND, const int32_t& NN, const REAL& AREQ, REAL& APROV);

// Horizontal bar spacing, mm: 100, 150, 200, 250, 300, 1000 (texts of 4).
void GTCOMBJS(const int32_t& IFIELD, const ListTexts& LIST, int32_t& JSP);
void STCOMBJS(const int32_t& JSP, const int32_t& IFIELD, const ListTexts& LIST);
// Shear amplification factor: 1.0, 1.2, 1.4, 1.6 (texts of 3).
void GTCOMBCV(const int32_t& IFIELD, const ListTexts& LIST, REAL& ETAV);
void STCOMBCV(const REAL& ETAV, const int32_t& IFIELD, const ListTexts& LIST);
// Importance factor gamma_0: 1.0, 1.1 (texts of 3).
void GTCOMBCI(const int32_t& IFIELD, const ListTexts& LIST, REAL& GAMMA0);
void STCOMBCI(const REAL& GAMMA0, const int32_t& IFIELD, const ListTexts& LIST);
// Ratio of the distributed web bars, %: 0.15 to 0.40 by 0.05 (texts of 4).
void GTCOMPSV(const int32_t& IFIELD, const ListTexts& LIST, REAL& RHOSW);
void STCOMPSV(const REAL& RHOSW, const int32_t& IFIELD, const ListTexts& LIST);

}  // namespace woj
