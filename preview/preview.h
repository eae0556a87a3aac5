// Screen previews: member sections, anchor plates and joints drawn into the
// current drawing target (field 1003 of the open dialog, selected by the
// caller with IGrSelect(3, 1003)). Every routine clears the target and draws
// the whole figure anew; inputs are read only, by reference as the dialog
// routines pass them. Sizes are millimetres, drawn in user units 0..1000
// (the frame joint uses 0..1000 across and 0..1824 up).
#pragma once
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// Rectangular, T, inverted-T or I section: web IB x IH, bottom flange BF x HF,
// top flange BFP x HFP (full widths), extension HX above (drawn when > 1).
// KFILL < 0 forces a hollow outline, > 0 adds four corner bars.
void FIGIO(const int32_t& KFIG, const int32_t& KFILL, const int32_t& IB, const int32_t& IH,
           const REAL& BF, const REAL& HF, const REAL& BFP, const REAL& HFP, const REAL& HX);

// T section (top part BF x HF on a web IB), or for KEYID 107/108 a rectangle
// with a BF x HF recess in its top; XF is the compression-steel area (mm2).
void FIGT(const int32_t& KEYID, const int32_t& NBAR, const int32_t& IB, const int32_t& IH,
          const int32_t& BF, const int32_t& HF, const REAL& XF);

// Rectangle IB x IH with corner bars and bar rows by NBAR; IB <= 0 draws a
// circular section of size IH.
void BPUTFIG(const int32_t& KFIG, const int32_t& NBAR, const int32_t& IB, const int32_t& IH);

// Circular section of size ID with an inner line pattern KPAT; ID2 unused.
void CIRCLEV(const int32_t& ID, const int32_t& KPAT, const int32_t& ID2);

// Anchorage end (KEYID 201/202/301 rectangular plate, 302 circular plates):
// plate, base, JU duct holes of diameter JD, and a mesh of N1 x N2 bars.
void FIGLOC(const int32_t& KEYID, const int32_t& IB, const int32_t& IH, const int32_t& IH2,
            const int32_t& JU, const int32_t& JD, const int32_t& L1, const int32_t& N1,
            const int32_t& L2, const int32_t& N2);

// Bearing plate IB x IH at distances IDL, IDT, IDB, IDR from the member edges,
// with its distribution area; a mesh of N1 x N2 bars makes the plate
// rectangular, no mesh makes it circular.
void FIGLOCC(const int32_t& KIND, const int32_t& IB, const int32_t& IH, const int32_t& IDL,
             const int32_t& IDT, const int32_t& IDB, const int32_t& IDR, const int32_t& L1,
             const int32_t& N1, const int32_t& L2, const int32_t& N2);

// Beam-column joint: plan and elevation of column IB x IH with beams
// IBEAM x IHBEAM at eccentricity IE. Returns the scale and drawing origin.
void BPUTFIGJ(const int32_t& KEYID, const int32_t& IB, const int32_t& IH, const int32_t& IBEAM,
              const int32_t& IHBEAM, const int32_t& IE, const int32_t& KRIGHT, REAL& SCALE,
              REAL& XORG, REAL& YORG);

// Bar section: rectangle IB x IH (hollow for KFIG 7, wall KAXIS) with NBAR
// bars by the layout table, or a circular section when IB <= 0; KAXIS 212
// or 221 adds the Mx/My axes.
void BPUTFIG1(const int32_t& KFIG, const int32_t& NBAR, const int32_t& IB, const int32_t& IH,
              const int32_t& KAXIS);

// Column section of kind KSEC (0 rectangle, 1 L, 2/12 T, 3/13 cross, 4 Z)
// with NBAR bars; puts the kind's bar-count list into field 1040 where KFIG
// asks for it.
void PUTFIG1(const int32_t& KFIG, const int32_t& KSEC, const int32_t& NBAR, const REAL& B1,
             const REAL& H1, const REAL& B2, const REAL& H2, const REAL& B3, const REAL& H3);

}  // namespace woj
