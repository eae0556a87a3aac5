// WOJ-103: check of an existing simply supported post-tensioned beam whose
// tendon runs on a circular arc over half the span (capacity, crack
// resistance in service, concrete stresses at tensioning), with the section
// properties of the ducted section and the prestress losses it needs.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

void ZUN1506P(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& IAB, const int32_t& IBF,
              const int32_t& IBB, const int32_t& IAP, const int32_t& IAPB, const int32_t& IDG, const int32_t& ICS,
              const int32_t& ISS, const int32_t& JSS, const int32_t& IT, const int32_t& KD, const int32_t& KSC,
              const REAL& AP, const REAL& APB, const int32_t& JZS, const REAL& AS, const REAL& ASB, const REAL& CK,
              const REAL& CMU, const REAL& EP, const int32_t& IHF, const int32_t& IHFA, const REAL& PSI,
              const REAL& RC, const REAL& THE, const REAL& XL, const REAL& XLENG, const REAL& GK, const REAL& QK);

// The mid-span section of the ducted beam (sizes in mm, areas in mm2).
struct DuctedSection {
    int32_t b, h, bfp, hfp, bf, hf;   // web, top flange b'f x h'f, bottom flange bf x hf
    int32_t as, asp, ap;              // a_s, a'_s, a_p
    int32_t n, D;                     // number and diameter of the ducts
    REAL As, Asp, Ap;                 // A_s, A'_s, A_p
};

// Net and transformed section properties (and the parts the report lines
// substitute), worked without output; `ductedSectionProperties` works them
// and writes their lines in both reports.
// The second moments, and the first moments they are made of, are worked in
// double: a float's 24 bits printed I' as 6821708800 beside terms that add
// to 6821708874.
struct SectionProperties {
    int32_t hb = 0;
    REAL aEp, aEs;
    double top, web, bottom, ducts, yTop, yWeb, yBottom, bars;   // the three parts, the ducts, A_s a_s + A'_s (h - a'_s)
    double concreteMoment, numerator, Itop, Iweb, Ibottom, Iducts;
    REAL Ac, An, A0, yn, ynp, y0, y0p;
    double S0, Ip, I, In, I0;
};
SectionProperties ductedSectionValues(const DuctedSection& s, REAL Ep, REAL Ec, REAL Es);
SectionProperties ductedSectionProperties(const DuctedSection& s, REAL Ep, REAL Ec, REAL Es);

// The circular-arc tendon at mid span: control stress and losses.
struct TendonInputs {
    REAL psi, fptk;
    int32_t JSS, KSC, a;      // steel code, relaxation class, anchorage deformation (mm)
    REAL Ep, l, l0, rc, theta, kappa, mu;
    int32_t ICS;              // concrete grade, the cube strength at tensioning
};
struct Losses {
    REAL scon, lf, sl1, kxmt, sl2, slI, NpI, epnI, sl4, rho, spcI, sl5, slII, sl, spII;
    bool spcOver;   // sigma_pcI above 0.5 f'_cu (GB50010-2010 10.2.5): a failed check
};
Losses arcTendonLosses(const TendonInputs& t, const DuctedSection& s, const SectionProperties& p);

}  // namespace woj
