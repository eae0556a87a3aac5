// Beams with a web opening: ZUN-1202 (rectangular opening) and ZUN-1203
// (circular opening), their calculation sheets' pictures and their screen
// previews. The opening splits the web into a compression chord above it and
// a tension chord below it; the chord forces follow GB50906-2013 (P.0.4-3),
// the chord sections GB50010-2010.
//
// Sizes are mm, forces kN and kN·m. An eccentricity IE is positive when the
// opening's centre lies below the beam's mid-depth.
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// ZUN-1202. Units 8 and 9 are open on entry and closed on return; the
// result lines go into fields 1025 and 1026 of the current dialog. Both
// chords carry at least the least bars of GB50010-2010 8.5.1: the
// compression chord those of a member in compression, each face of the
// tension chord in small eccentric tension those of a member in tension.
// A shear V of the other sign reverses the tension chord's end moments: it
// is designed for |V|, and its two faces (A_s3, A_s4) change places.
// An argument outside its range (sizes above 0, a grade C15..C80, steel
// codes of the bar-grade table, a above 0 and below half the shallower
// chord, forces finite) is refused before anything is worked: a line for
// each on both reports and the first in field 1025.
void ZUNBMHR(const int32_t& IB, const int32_t& IH, const int32_t& ICS, const int32_t& ISS,
             const int32_t& JSS, const int32_t& IA, const int32_t& IE, const int32_t& IHH,
             const int32_t& ILH, const int32_t& IST, const REAL& XM, const REAL& V1, const REAL& V);

// The beam with a rectangular opening: elevation and section, as a LaTeX
// picture on unit 9 and as the preview in the current drawing target.
void TEXFIGBHOLE(const int32_t& IB, const int32_t& IH, const int32_t& IHH, const int32_t& ILH,
                 const int32_t& IE);
void FIGBHOLE(const int32_t& IB, const int32_t& IH, const int32_t& IHH, const int32_t& ILH,
              const int32_t& IE);

// ZUN-1203, a dialogue of up to three calls carried by KSTEP (0 on the first
// call; the routine moves it on): the first call asks for the stirrups A_v
// beside the opening, the second for the inclined bars A_d, the third designs
// the compression chord. Every call writes a whole sheet and brief report and
// closes units 8 and 9. XLAMB is held within 1.5..3 (GB50010-2010 6.3.4)
// where the shear span enters, and given back so.
// An argument outside its range (sizes above 0, flanges and areas placed of
// 0 or more, a grade C15..C80, steel codes of the bar-grade table, a above
// 0 and below half the compression chord, values finite) is refused before
// anything is worked: a line for each on both reports and the first in
// field 1025; KSTEP stays as it was.
void ZUNBMHC(int32_t& KSTEP, const int32_t& IB, const int32_t& IH, const int32_t& ICS,
             const int32_t& ISS, const int32_t& JSS, const int32_t& IA, const int32_t& IBF,
             const int32_t& LHF, const int32_t& IDH, const int32_t& IE, const int32_t& IST,
             const REAL& XM, const REAL& ADR, const REAL& AVR, REAL& XLAMB, const REAL& V);

// The preview of the beam with a circular opening (flanged when IBF and LHF
// both exceed 10 mm).
void FIGBHOLC(const int32_t& IB, const int32_t& IH, const int32_t& IDH, const int32_t& LHF,
              const int32_t& IBF, const int32_t& IE);

}  // namespace woj
