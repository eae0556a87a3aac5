// WOJ-505, slab-column joint punching (dialog 109): the calculation, which
// turns the unbalanced moment into an equivalent reaction, checks it against
// the slab and gives the stirrups it needs, and the joint's pictures.
#pragma once
#include <cmath>
#include <cstdint>

#include "runtime/real.h"

namespace woj {

// GB50010-2010 F.0.2: the critical section of the joint at h0/2 from the
// column (b_c = IB across the moment, h_c = IH along it) for its position
// KZHU (40 interior, 30 edge, 20 corner; an edge or corner column stands at
// its free edges) and, at an edge, the moment's plane KB (1 perpendicular to
// the free edge, any other value parallel). Side AB is the one away from
// the free edge, CD the free edge's. NaN for a position the list does not
// offer.
struct JointSection {
    double at = NAN, am = NAN;    // the sides along and across the moment
    double um = NAN;              // its length, before an opening's deduction
    double aAB = NAN, aCD = NAN;  // its centroid to AB and to CD
    double eg = NAN;              // its centroid to the column's, towards CD
    double Ic = NAN;              // its polar moment of inertia, mm4
};
JointSection jointSection(int32_t KZHU, int32_t KB, int32_t IB, int32_t IH, int32_t h0);

// F.0.1: the unbalanced moment the section transfers, M_unb (N mm), from
// the moment M about the column's centroid (positive towards AB) and the
// punching force Fl (N): M - Fl e_g while that points to AB (F.0.1-2), else
// Fl e_g - M towards CD (F.0.1-4), with the arm a_AB or a_CD of that side. A
// section symmetric about the moment (e_g 0, a_AB = a_CD) takes |M|.
struct JointMoment {
    double Munb = 0.0, arm = 0.0;
    bool towardsCD = false, symmetric = false;
};
JointMoment jointMoment(const JointSection& s, double M, double Fl);

// Writes the brief report (unit 8) and the LaTeX sheet (unit 9), fills
// fields 1025, 1026 and 1028 and closes both units. NF: seismic grade 1 to
// 4, 5 non-seismic; KZHU 20 corner, 30 edge, 40 interior column.
void ZUNPUJ(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const int32_t& JSS,
            const int32_t& KB, const int32_t& KZHU, const int32_t& NF, const int32_t& IBH, const REAL& FL,
            const REAL& XM, const int32_t& LNG, const REAL& SPCM);

// The joint's fixed schematic: on the sheet (unit 9) and as the preview
// (the selected graphics area). The sizes do not change the drawing.
void TEXFIGPUJ(const int32_t& IB, const int32_t& IH);
void FIGPUJ(const int32_t& IB, const int32_t& IH);

}  // namespace woj
