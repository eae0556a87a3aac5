// WOJ-101: check of a pretensioned beam or slab of rectangular, T, inverted-T
// or I section. Called with units 8 (brief report) and 9 (LaTeX sheet) open;
// it writes both, puts its verdict into field 1025 and closes both.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

void ZUN1504P(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& IAB, const int32_t& IBF,
              const int32_t& IBB, const REAL& AD, const int32_t& IAPB, const int32_t& IC, const int32_t& ICS,
              const int32_t& ISS, const int32_t& JSS, const int32_t& IT, const int32_t& KSC, const int32_t& NA,
              const REAL& ARP, const REAL& APB, const REAL& AS, const REAL& ASB, const REAL& SCC,
              const REAL& DEQ, const REAL& EP, const REAL& HF, const REAL& HFA, const REAL& PSI,
              const REAL& XL, const REAL& XLENG, const REAL& XM, const REAL& XMK, const REAL& XMQ);

// Basic plasticity coefficient gamma_m of the section by its flange widths
// (sectionShape: a flange as wide as the web is none); NaN for a negative
// flange width, which no row of the table covers.
void FDGAMM(const int32_t& IB, const int32_t& IBB, const int32_t& IBF, const int32_t& IH, const REAL& HF,
            REAL& GAMM);
// The same in double, as the table gives it: an interpolated gamma_m is
// printed past its hundredth (1.4345, which a REAL holds as 1.43449998).
double sectionPlasticityFactor(int32_t IB, int32_t IBB, int32_t IBF, int32_t IH, REAL HF);

}  // namespace woj
