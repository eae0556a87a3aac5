/*
 * Decides whether the beam sizes of the prestressed dialogs would be taken, and draws the flanged
 * section in the dialog's preview only when they are; otherwise it clears the preview.
 */
#include "prestressed/pcsection.h"

#include "preview/preview.h"
#include "runtime/real.h"
#include "toolkit/toolkit.h"

namespace woj {

bool beamSectionTaken(double IB, double IH, double BF, double HF, double BFP, double HFP, FlangeRefusals refusals) {
    // Written as a negation so that NaN sizes are refused as well.
    if (!(IB >= 50.0 && IH >= 50.0)) return false;
    return !sectionForm(IB, IH, {BFP, HFP}, {BF, HF}, refusals).refused();
}

bool curvedDuctFits(int32_t IB, int32_t IH, int32_t IAP, int32_t IDG, int32_t JZS) {
    // Example: h 600 and a duct of 60 need a_p between 30 and 570 mm.
    if (JZS <= 0 || IDG <= 0) return true;
    return IDG < IB && 2.0 * IAP >= IDG && 2.0 * IAP + IDG <= 2.0 * IH;
}

void drawBeamSection(int32_t IB, int32_t IH, double BF, double HF, double BFP, double HFP, FlangeRefusals refusals,
                     bool taken) {
    IGrSelect(3, 1003);
    // When taken is false the sizes are not checked at all.
    if (!taken || !beamSectionTaken(IB, IH, BF, HF, BFP, HFP, refusals)) {
        IGrClearArea();
        return;
    }
    const REAL bf = BF, hf = HF, bfp = BFP, hfp = HFP, zero = 0.0f;
    FIGIO(13, 0, IB, IH, bf, hf, bfp, hfp, zero);
}

}  // namespace woj
