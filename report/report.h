// The report writer: the LaTeX calculation sheet's frame, the picture
// primitives and the member pictures. Everything here writes records on
// unit 9 (the sheet, opened by the caller) through the run-time's record
// writer; nothing opens, rewinds or closes that unit.
//
// Arguments are passed by reference as the calculations pass them. Values a
// routine only reads are const references, so constants can be passed; the
// few arguments a routine sets are plain references.
//
// Picture coordinates are whole picture units (LaTeX's default 1 pt). A
// picture's scale is a REAL (single precision); a scaled length is the size
// in mm times that REAL, truncated toward zero through INT.
#pragma once
#include <cstdint>
#include <string_view>

#include "runtime/real.h"
#include "runtime/text.h"

namespace woj {

// ---- document frame ----------------------------------------------------------

// The product's title phrase (twelve Chinese characters): the main window's
// title, the about text and the sheet's product heading all name it so.
extern const char* const kProductTitlePhrase;

// Preamble and heading block of an ordinary sheet (24 records), ending with
// the figure heading. NUM is not printed; DOCNAME as "woj0501.pdf".
void TEXHEADR(const int32_t& IYEAR, const int32_t& IMONTH, const int32_t& IDAY,
              const int32_t& NUM, const Chars<11>& DOCNAME, const Chars<70>& TITLE);
// The sheet heading every calculation writes: TEXHEADR with today's date.
// Calculations call this, not TEXHEADR, so the heading lives here alone.
void sheetHeading(int32_t num, std::string_view docname, std::string_view title);
// Preamble and centred heading of the error document; NPH paper height in mm.
void TEXRHEAD(const int32_t& NPH);
// The heading block alone (12 records), without preamble or product heading.
void TEXHEAD(const int32_t& IYEAR, const int32_t& IMONTH, const int32_t& IDAY,
             const Chars<11>& DOCNAME, const Chars<70>& TITLE);
// Line counter: above 30 writes a page break and resets NLINE to 0, else
// adds 1. Returns the new NLINE.
int32_t TEXCHPAGE(int32_t& NLINE);

// ---- picture primitives ------------------------------------------------------

// Outline of the rectangle with lower left (IX1, IY1) and upper right (IX2, IY2).
void TEXRECTANGLE(const int32_t& IX1, const int32_t& IY1, const int32_t& IX2, const int32_t& IY2);
// Outline of a T shape through its eight corners IX[0..7], IY[0..7].
void TEXTSHAPE(const int32_t IX[8], const int32_t IY[8]);
// A horizontal or vertical line with a zig-zag break mark in its middle.
void WAVELINE(const int32_t& IX1, const int32_t& IY1, const int32_t& IX2, const int32_t& IY2);
// The same break line drawn on the selected screen area (user units 0..1000).
void WAVELINE0(const REAL& X1, const REAL& Y1, const REAL& X2, const REAL& Y2);
// Dash-dot lines from IX1 (IY1) over the span to IX2 (IY2).
void DOT81LINEX(const int32_t& IX1, const int32_t& IY, const int32_t& IX2);
void DOT81LINEY(const int32_t& IX, const int32_t& IY1, const int32_t& IY2);

// The numbers of dimension lines, for every picture (the calculations'
// own pictures too).
namespace pic {

// The side of its dimension line a dimension's number stands on: above or
// below a horizontal line, left or right of a vertical one.
enum class Side { Above, Below, Left, Right };
// Clear space between a dimension line and the near edge of its number.
constexpr int32_t kNumberGap = 2;
// The number `v` (I4, without its leading blanks) of the dimension line at
// `at` (a horizontal line's y, a vertical line's x), centred on the span
// `from`..`to` it measures and kNumberGap units off the line on `side`. The
// number's box is anchored by its edge facing the line ("\makebox(0,0)[b]",
// [t], [r] or [l]), so however wide the number typesets it stays off the
// line; a fixed point for the number's corner let wide numbers run over it.
void dimensionNumber(Side side, int32_t at, int32_t from, int32_t to, int32_t v);
// The same number, for a span with another span close beyond its far end:
// a number too wide for its span stands beyond the near end (`from`)
// instead, where it keeps off the neighbour's marks.
void dimensionNumberBeforeSpan(Side side, int32_t at, int32_t from, int32_t to, int32_t v);
// The depth `v` of an elevation cut off by break marks, left of its vertical
// dimension line at `at` that measures `bottom`..`top`: in the upper half of
// the line, since at mid-height the number sat on the member's axis against
// the point of the break mark.
void depthBesideBreakMark(int32_t at, int32_t bottom, int32_t top, int32_t v);

}  // namespace pic

// ---- column section pictures -------------------------------------------------

// Rectangular, T or notched section with corner bars and dimensions.
void TEXFIG0101(const int32_t& KIND, const int32_t& IB, const int32_t& IH, const int32_t& K4,
                const int32_t& K5, const int32_t& K6, const int32_t& K7, const REAL& FACT);
// Circular section (K1 scaled below 1 unit: the circle of ID2, and the inner
// one of ID where they differ, its diameter beside it in thin lines) or
// rectangle with inner rectangle.
void TEXZDCFIG(const int32_t& K1, const int32_t& ID, const int32_t& K3, const int32_t& ID2,
               const int32_t& K5);
// Rectangular or T section with extra marks by KIND; NCOV receives 5.
void TEXFIGPC(const int32_t& KIND, const int32_t& IB, const int32_t& IH, const int32_t& K4,
              const int32_t& K5, int32_t& NCOV, const int32_t& K7, const REAL& FACT);

// ---- flanged-section, anchorage and web-opening pictures ----------------------

// Rectangular, T, inverted-T or I section outline, dimensioned.
void TEXFIGI(const int32_t& KIND, const int32_t& IB, const int32_t& IH, const int32_t& IBF,
             const int32_t& IHF, const int32_t& IBB, const int32_t& IHFA);
// End face under anchor plates: plates, holes, distribution area, mesh.
void TEXFIGLOC(const int32_t& KIND, const int32_t& IB, const int32_t& IH, const int32_t& IH2,
               const int32_t& JU, const int32_t& JD, const int32_t& L1, const int32_t& N1,
               const int32_t& L2, const int32_t& N2);
// Beam with a circular web opening: elevation and section (trace on unit 88).
void TEXFIGBHOLC(const int32_t& IB, const int32_t& IH, const int32_t& IDH, const int32_t& LHF,
                 const int32_t& IBF, const int32_t& IE);

// ---- stirrup, bearing-plate, slab-panel and column pictures --------------------

// Column section with outer hoop and inner stirrup legs.
void TEXFIGST(const int32_t& IB, const int32_t& IH, const int32_t& NLEGB, const int32_t& NLEGH);
// Bearing plate with edge distances; the first argument is not read.
void TEXFIGLOCC(const int32_t& KUNUSED, const int32_t& IPW, const int32_t& IPH,
                const int32_t& IEL, const int32_t& IET, const int32_t& IEB, const int32_t& IER,
                const int32_t& L1, const int32_t& N1, const int32_t& L2, const int32_t& N2);
// Slab panel with edge conditions (0 simply supported, 1 fixed) and moments.
void TEXFIGPL(const int32_t& LX, const int32_t& LY, const int32_t& KLEFT, const int32_t& KTOP,
              const int32_t& KRIGHT, const int32_t& KBOTTOM);
// Column between floors; the third and fourth arguments are not read.
void TEXFIG4(const int32_t& IBC, const int32_t& IHC, const int32_t& K3, const int32_t& K4,
             const int32_t& KHEAD, const int32_t& KFOOT);
// Box outline with wall thickness IW.
void TEXFIGBOX(const int32_t& IB, const int32_t& IH, const int32_t& IW);
// One fixed outline.
void TEXFIGDB();

// ---- shear-wall boundary element ---------------------------------------------

// Plan of a boundary element (trace on unit 77). ILC is replaced for a
// detailing element at a plain wall end (KT 2, KB 1).
void TEXFSTRIPW(const int32_t& KT, const int32_t& KB, const int32_t& K3, const int32_t& IB,
                const int32_t& IH, const int32_t& I2, const int32_t& I3, const int32_t& I4,
                const int32_t& I5, int32_t& ILC);

// ---- joint, folded-beam and base pictures -------------------------------------

// Frame joint: picture frame around TEXFIGJB.
void TEXFIGJ0(const int32_t& IB, const int32_t& IH, const int32_t& Bb, const int32_t& Hb,
              const int32_t& IE, const int32_t& KBEAM);
// Frame joint content (plan and elevation); FACT receives the scale.
void TEXFIGJB(const int32_t& IB, const int32_t& IH, const int32_t& Bb, const int32_t& Hb,
              const int32_t& IE, const int32_t& KBEAM, REAL& FACT);
// Beam folded at mid-span, depth IH.
void TEXFIGZBM(const int32_t& IH);
// Column on a stepped base; KOPT is not read.
void TEXFIGPBASE(const int32_t& IB, const int32_t& IH, const int32_t& KOPT,
                 const int32_t& IBASEL, const int32_t& IBASEW, const int32_t& ISTEP);

// ---- bearing-plate, I-section and beam pictures --------------------------------

// Bearing plate (rectangular with mesh when N1, N2 > 0; circular when both 0).
void TEXFLOCC(const int32_t& IB, const int32_t& IH, const int32_t& IDL, const int32_t& IDT,
              const int32_t& IDB, const int32_t& IDR, const int32_t& L1, const int32_t& N1,
              const int32_t& L2, const int32_t& N2);
// Twelve-edge I section; HX comes back as the extension's shown height.
void TEXFIGIO(const int32_t& KFIG, const int32_t& KFILL, const int32_t& IB, const int32_t& IH,
              const REAL& BF, const REAL& HF, const int32_t& IBB, const int32_t& IHFA,
              int32_t& HX);
// Beam at a support with two boxes in its lower part.
void TEXFIGBMD(const int32_t& IB, const int32_t& IHB, const int32_t& IHT, const int32_t& IBX,
               const int32_t& ICOV, const int32_t& IWALL, const int32_t& IHOLE,
               const int32_t& IGAP);

}  // namespace woj
