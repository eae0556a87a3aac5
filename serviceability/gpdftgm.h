// Dialog routine of ZUN-1201 (dialog 124), the fatigue check of flexural
// members: MODE 1 fills the dialog from the saved inputs (or the built-in
// defaults), MODE 0 reads and checks every field, saves the inputs and
// redraws the section.
#pragma once
#include <cstdint>

#include "shell/options.h"
#include "runtime/real.h"
#include "shell/registry.h"

namespace woj {

void GPDFTGM(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, int32_t& IERR, int32_t& IB, int32_t& IH,
             int32_t& IA, int32_t& IAB, int32_t& ICS, int32_t& ISS, int32_t& JSS, int32_t& IDG, int32_t& JZS,
             int32_t& KS, int32_t& BF, REAL& HF, int32_t& BFA, REAL& HFA, REAL& AS, REAL& ASBAR, REAL& XM2,
             REAL& XM1, REAL& VM2, REAL& VM1);

// The two fatigue bar grades as a list: item 1 -> 335, item 2 -> 400,
// anything else 335. The setter fills 2 items of 3 and selects the grade's
// (a grade not listed selects item 1).
void GTCOMBJ(const int32_t& IFIELD, const ListTexts& LIST, int32_t& KSTEEL);
void STCOMBJ(const int32_t& KSTEEL, const int32_t& IFIELD, const ListTexts& LIST);
// Stirrup legs 2 .. 6 as items 1 .. 5 (anything else 2). The setter selects
// item 1 and sets JZS to 2 for a count outside 2 .. 6.
void GTCOMGZS(const int32_t& IFIELD, const ListTexts& LIST, int32_t& JZS);
void STCOMGZS(int32_t& JZS, const int32_t& IFIELD, const ListTexts& LIST);

// A bottom (tension) flange bf x hf, which the check does not yet work: a
// width or a thickness given, unless the width is the web's (the
// rectangle, whatever its thickness).
bool fatigueTensionFlange(int32_t IB, int32_t BF, double HF);
// Whether the read takes this section (mm): b and h at least 50, no
// tension flange, flanges that leave the web some height, and a top flange
// b'f, if any, no narrower than the web (b'f = b is the rectangle). The
// preview draws nothing else.
bool fatigueSectionTaken(int32_t IB, int32_t IH, int32_t BF, double HF, int32_t BFA, double HFA);
// The section on the current dialog's canvas 1003 as the check takes it (a
// flange given by one of its sizes as none); cleared for one the read refuses.
void fatigueSectionPreview(int32_t IB, int32_t IH, int32_t BF, REAL HF, int32_t BFA, REAL HFA);

}  // namespace woj
