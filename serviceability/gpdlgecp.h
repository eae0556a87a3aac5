// Dialog 114: the inputs of the crack-width check of eccentrically compressed
// members (805), and the section preview the deflection check shares.
#pragma once
#include <cstdint>

#include "basis/sectionshape.h"
#include "runtime/real.h"
#include "shell/registry.h"

namespace woj {

// MODE 1 fills dialog 114 from "woj-0605.TXT" (or the defaults), MODE 0 reads
// and checks every field into the variables, saves them and redraws the
// preview. IERR > 0 after MODE 0: at least one counted input error.
void GPDLGECP(const int32_t& MODE, const int32_t& NPATH, PathText& PATH, const int32_t& KEYID, int32_t& IERR,
              int32_t& KZY, int32_t& IB, int32_t& IH, int32_t& ICS, int32_t& IA, int32_t& Ic, REAL& AS,
              REAL& ASBAR, REAL& BF, REAL& HF, REAL& BFA, REAL& HFA, REAL& DEQ, REAL& ES, int32_t& LH0,
              REAL& XM2, REAL& ZL);

// Section preview of dialog 114 into its canvas 1003: web IB x IH, tension
// flange BF x HF at the bottom, compression flange BFA x HFA on top; none
// for a section the calculation refuses (`refusals`: 805 only warns of a
// flange given by one of its sizes, and draws it as the none it computes;
// the deflection check refuses it).
void drawSection114(int32_t KFILL, int32_t IB, int32_t IH, REAL BF, REAL HF, REAL BFA, REAL HFA,
                    FlangeRefusals refusals = {});
// The same from the fields as they stand (the field events), on the
// current dialog.
void fieldSection114(int32_t KFILL, FlangeRefusals refusals = {});

// What the deflection check refuses of dialog 114's flanges: each given by
// both its sizes or neither, and none narrower than the web.
inline constexpr FlangeRefusals kDeflectionFlanges{true, true, true};

}  // namespace woj
