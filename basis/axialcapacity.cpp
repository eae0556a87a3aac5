#include "basis/axialcapacity.h"

namespace woj {

bool axialNetArea(double BARS, double A) {
    const REAL ratio = BARS / A;
    return ratio > kAxialNetBarRatio;
}

// GB50010-2010 6.2.15-1; the 0.9 as axialCapacity takes it, so that the
// bars this asks carry N to the last place.
double axialDemand(double N, double PHI) { return N / (0.9f * PHI); }

// GB50010-2010 6.2.15-1
double axialCapacity(double PHI, double FC, double A, double BARS, double STEEL) {
    const double concrete = axialNetArea(BARS, A) ? A - BARS : A;
    return PHI * 0.9f * (FC * concrete + STEEL);
}

// GB50010-2010 6.2.15-1 solved for A'_s
AxialBarsNeeded axialBarsNeeded(double NPHI, const REAL& FC, const REAL& A, double FYC, double PLACED, double FIXED,
                                double FIXEDFY) {
    // f_c A as the single-precision product a line prints it.
    const REAL fcA = FC * A;
    AxialBarsNeeded k{};
    k.gross = (NPHI - fcA - FIXEDFY * FIXED) / FYC;
    k.area = k.gross;
    if (axialNetArea(k.gross + FIXED, A) || axialNetArea(PLACED, A)) {
        k.net = true;
        k.area = (NPHI - fcA - (FIXEDFY - FC) * FIXED) / (FYC - FC);
    }
    return k;
}

// GB50010-2010 9.3.1
bool pastLargestBarRatio(double BARS, double A) {
    const REAL ratio = BARS / A;
    return ratio > kLargestColumnBarRatio;
}

}  // namespace woj
