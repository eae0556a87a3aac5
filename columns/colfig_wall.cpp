// Stirrup layout of shear-wall edge members: the wall outline with its break
// marks, the hoops and the tie groups "②".."⑤" with their leaders (kind 1),
// or the member's extent filled (kind 2), with the dimensions.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "columns/colfig.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// These are the colour indices of the wall outline, of the hoops and ties, and of the dimension
// lines; FIGSTRIPW sets colour 48 again at its end.
constexpr int32_t kOutline = 160, kSteel = 32, kDimension = 223;

// Sizes in mm are whole numbers; they are added and doubled in 64 bits so
// that no field value can overflow them.
using Mm = int64_t;

// Values in mm reach the text call through double and INT, so the 64-bit sizes from Geometry print
// at the given field width.
void number(double x, double y, Mm value, int32_t width) { IGrTextInteger(x, y, INT(double(value)), width); }
// The dimension code calls vertical() before the numbers that stand upright and horizontal() after
// them, so later labels come back to the normal placement.
void vertical() { IGrTextPlacement(1, 90, 0, 1); }
void horizontal() { IGrTextPlacement(1, 0, 0, 1); }

// Break mark across a cut at x = X of a wall between the faces ya < yb.
void breakAcrossX(double X, double ya, double yb, double overshoot) {
    const double m = (ya + yb) / 2.0;
    IGrDrawLine(X, ya - overshoot, X, m - 20);
    IGrDrawLine(X, m + 20, X, yb + overshoot);
    IGrDrawLine(X, m - 20, X - 40, m - 10);
    IGrDrawLine(X - 40, m - 10, X + 40, m + 10);
    IGrDrawLine(X + 40, m + 10, X, m + 20);
}

// Break mark across a cut at y = Y of a wall between the faces xa < xb.
void breakAcrossY(double Y, double xa, double xb) {
    const double u = (xa + xb) / 2.0;
    // This is the same mark turned, always running 50 units past each face, with the zigzag across
    // the middle u.
    IGrDrawLine(xa - 50, Y, u - 20, Y);
    IGrDrawLine(u + 20, Y, xb + 50, Y);
    IGrDrawLine(u - 20, Y, u - 10, Y + 40);
    IGrDrawLine(u - 10, Y + 40, u + 10, Y - 40);
    IGrDrawLine(u + 10, Y - 40, u + 20, Y);
}

// A tie group of n lines at fractions of its span; lineAt(φ) draws the line
// at fraction φ. Two ties stand where the figure says (two1, two2). No tie
// (n <= 0) still shows the group's place, dashed; six or more are not drawn.
template <class LineAt>
void ties(int32_t n, float two1, float two2, LineAt lineAt) {
    // Counts of six or more draw nothing here, and anchorOf gives None for them, so such a group
    // has neither ties nor a leader.
    if (n >= 6) return;
    if (n <= 0) {
        IGrLineStyle(2);
        lineAt(0.5f);
        IGrLineStyle(0);
        return;
    }
    // The rows are indexed by n − 1 for n = 1, 3, 4 and 5; the empty second row is never reached,
    // because two ties take the caller's fractions.
    static const std::vector<float> kFractions[] = {
        {0.5f}, {}, {0.25f, 0.5f, 0.75f}, {0.2f, 0.4f, 0.6f, 0.8f}, {0.167f, 0.333f, 0.5f, 0.667f, 0.833f}};
    if (n == 2) {
        lineAt(two1);
        lineAt(two2);
        return;
    }
    // For example, three ties fall at 0.25, 0.5 and 0.75 of the span.
    for (float f : kFractions[n - 1]) lineAt(f);
}

// Which line a group's leader starts from.
enum class Anchor { Middle, Two, Four, None };
Anchor anchorOf(int32_t n) {
    // A count of nil or below maps to Middle, so its leader points at the dashed line that ties
    // drew at 0.5.
    if (n >= 6) return Anchor::None;
    if (n == 2) return Anchor::Two;
    if (n == 4) return Anchor::Four;
    return Anchor::Middle;
}

// Leader from the anchor by (dx, dy), the group's mark at (mx, my).
void leader(const char* mark, double ax, double ay, double dx, double dy, double mx, double my) {
    IGrLineThickness(2);
    IGrLineStyle(0);
    IGrDrawLine(ax, ay, ax + dx, ay + dy);
    IGrTextAt(mx, my, mark);
    // The thickness goes back to 4 because the hoop routines go on drawing ties after each leader.
    IGrLineThickness(4);
}

// What a call works out from its arguments before it draws.
struct Geometry {
    // These are sizes in mm as the drawing uses them: A and E are the member's extents along the
    // web and along the flange or crossing wall, F is the flange length of a T, and D is the span
    // that sets the scale.
    Mm A = 0, E = 0, F = 0, D = 0;
    // s maps mm to drawing units, and c is the hoops' cover: 20 until geometry() adjusts it for
    // thickness and scale.
    REAL s = 1.0f, c = 20.0f;
    REAL l = 0.0f, t = 0.0f;                     // wall end
    REAL tw = 0.0f, tf = 0.0f, e = 0.0f, f = 0.0f;   // T and corner
    // This stays NaN when no branch of geometry() sets it, as for a KB outside 1..3, or for a KT
    // outside 1..2 at a wall end; the trace record then prints NaN.
    REAL a = std::numeric_limits<float>::quiet_NaN();
    REAL x0 = 0.0f, y0 = 0.0f, y1 = 0.0f;
};

// ---- kind 1: hoops and tie groups -----------------------------------------

void endHoops(const Geometry& g, int32_t I2, int32_t I3, Mm L2, int32_t IB) {
    const REAL x0 = g.x0, a = g.a, c = g.c, t = g.t, l = g.l;
    IGrColourN(kSteel);
    IGrLineThickness(4);
    // The hoop runs from the cover c to the member length a along the wall, and stays inside both
    // faces by c.
    IGrRectangle(x0 + c, 500 + c, x0 + a, 500 + t - c);

    // Ties cross the hoop at fractions of a; two ties stand at 2/3 and 1/3.
    ties(I2, 2.0f / 3.0f, 1.0f / 3.0f, [&](float p) { IGrDrawLine(x0 + c + a * p, 500 + c, x0 + c + a * p, 500 + t - c); });
    switch (anchorOf(I2)) {
    case Anchor::Middle: {
        const double ax = x0 + c + a * 0.5, ay = 500 + 0.75 * t;
        leader("②", ax, ay, 165, 150, ax + 185, ay + 220);
        break;
    }
    case Anchor::Two:
    case Anchor::Four: {
        // With two ties the leader starts at 2/3, which is a tie line; with four it starts at 0.6,
        // the third of 0.2, 0.4, 0.6 and 0.8.
        const double ax = x0 + c + a * (I2 == 2 ? 2.0 / 3.0 : 0.6), ay = 500 + 0.75 * t;
        leader("②", ax, ay, 165, 150, ax + 185, ay + 170);
        break;
    }
    case Anchor::None: break;
    }

    ties(I3, 0.33f, 0.67f, [&](float p) { IGrDrawLine(x0 + c, 500 + t * p, x0 + a, 500 + t * p); });
    if (anchorOf(I3) != Anchor::None) {
        // The anchor fractions 0.67, 0.6 and 0.5 fall on a tie line for two ties, for four ties
        // and for the other drawn counts.
        const double p = I3 == 2 ? 0.67 : I3 == 4 ? 0.6 : 0.5;
        const double ax = x0 + c + 0.9 * a, ay = 500 + t * p;
        leader("③", ax, ay, 220, 200, ax + 240, ay + 220);
    }

    IGrColourN(kOutline);
    IGrLineThickness(1);
    IGrDrawLine(x0, 500, x0 + l, 500);
    IGrDrawLine(x0, 500 + t, x0 + l, 500 + t);
    IGrDrawLine(x0, 500, x0, 500 + t);
    // The wall is cut at its far end, x0 + l.
    breakAcrossX(x0 + l, 500, 500 + t, 50);

    IGrColourN(kDimension);
    IGrLineThickness(1);
    IGrDrawLine(x0 - 30, 400, x0 + a + 30, 400);
    IGrDrawLine(x0 - 30, 300, x0 + l + 30, 300);
    IGrDrawLine(x0, 470, x0, 270);
    IGrDrawLine(x0 + a, 470, x0 + a, 370);
    IGrDrawLine(x0 + l, 420, x0 + l, 270);
    // Half of L2 labels the hoop extent a, which is l/2 for kind 1. The Mm division drops an odd
    // millimetre, so L2 = 1001 prints 500.
    number(x0 + a / 2, 430, L2 / 2, 4);
    number(x0 + l / 2, 330, L2, 4);
    vertical();
    number(x0 + 0.85 * l, 500 + t / 2, IB, 3);
    IGrDrawLine(x0 + 0.9 * l, 470, x0 + 0.9 * l, 500 + t + 30);
    horizontal();
}

void tOutline(const Geometry& g) {
    const REAL x0 = g.x0, tf = g.tf, tw = g.tw;
    IGrColourN(kOutline);
    IGrLineThickness(2);
    IGrDrawLine(x0, g.y0, x0, g.y1);
    // The web faces start 5 units past the flange's inner face x0 + tf and run to the cut at x =
    // 900.
    IGrDrawLine(x0 + tf + 5, 500 - tw / 2, x0 + tf + 5, g.y0);
    IGrDrawLine(x0 + tf + 5, 500 + tw / 2, x0 + tf + 5, g.y1);
    IGrDrawLine(x0 + tf + 5, 500 - tw / 2, 900, 500 - tw / 2);
    IGrDrawLine(x0 + tf + 5, 500 + tw / 2, 900, 500 + tw / 2);
    breakAcrossX(900, 500 - tw / 2, 500 + tw / 2, 50);
    breakAcrossY(g.y1, x0, x0 + tf);
    breakAcrossY(g.y0, x0, x0 + tf);
}

// The line at y = 30 under a T with its extension lines.
void tBaseline(const Geometry& g) {
    // right is the inner end of the web hoop (x0 + tf + a − c, as tHoops draws it), and its
    // extension line reaches up to 300.
    const REAL x0 = g.x0, tf = g.tf, right = g.x0 + g.tf + g.a - g.c;
    IGrDrawLine(x0 - 30, 30, right + 30, 30);
    IGrDrawLine(x0, 10, x0, 100);
    IGrDrawLine(x0 + tf, 10, x0 + tf, 100);
    IGrDrawLine(right, 10, right, 300);
}

void tHoops(const Geometry& g, int32_t I2, int32_t I3, int32_t I4, int32_t I5, int32_t IB, int32_t IH) {
    const REAL x0 = g.x0, tf = g.tf, tw = g.tw, a = g.a, c = g.c, e = g.e, f = g.f;
    tOutline(g);

    IGrColourN(kSteel);
    IGrLineThickness(4);
    // The flange hoop spans f about the web centre line at 500. The web hoop runs from the
    // flange's cover to a − c past the flange, inside the web faces by c.
    IGrRectangle(x0 + c, 500 + f / 2, x0 + tf - c, 500 - f / 2);
    IGrRectangle(x0 + c, 500 + tw / 2 - c, x0 + tf + a - c, 500 - tw / 2 + c);

    ties(I2, 2.0f / 3.0f, 1.0f / 3.0f,
         [&](float p) { IGrDrawLine(x0 + tf + a * p, 500 - tw / 2 + c, x0 + tf + a * p, 500 + tw / 2 - c); });
    if (anchorOf(I2) != Anchor::None) {
        const double p = I2 == 2 ? 0.33 : I2 == 4 ? 0.4 : 0.5;
        const double ax = x0 + tf + a * p, ay = 500 + 0.3 * tw;
        leader("②", ax, ay, 215, 200, ax + 235, ay + 220);
    }

    // The flange ties are counted for both sides of the web together.
    const int32_t n3 = I3 / 2;
    // The halving is integer division: I3 = 5 draws two ties on each side, and I3 = 1 draws none,
    // only the dashed place marks.
    ties(n3, 0.33f, 0.67f, [&](float p) { IGrDrawLine(x0 + c, 500 + tw / 2 + e * p, x0 + tf - c, 500 + tw / 2 + e * p); });
    ties(n3, 0.33f, 0.67f, [&](float p) { IGrDrawLine(x0 + c, 500 - tw / 2 - e * p, x0 + tf - c, 500 - tw / 2 - e * p); });
    switch (anchorOf(n3)) {
    case Anchor::Middle: {
        const double ax = x0 + c + 0.7 * tf, ay = 500 + tw / 2 + e * 0.5;
        leader("③", ax, ay, 180, 160, ax + 200, ay + 160);
        break;
    }
    case Anchor::Two:
    case Anchor::Four: {
        const double ax = x0 + c + 0.7 * tf, ay = 500 + tw / 2 + e * (n3 == 2 ? 0.67 : 0.6);
        leader("③", ax, ay, 180, 160, ax + 200, ay + 180);
        break;
    }
    case Anchor::None: break;
    }

    // The flange ties run across the whole flange hoop height f, at fractions of the flange
    // thickness tf.
    ties(I4, 0.33f, 0.67f, [&](float p) { IGrDrawLine(x0 + tf * p, 500 + f / 2, x0 + tf * p, 500 - f / 2); });
    switch (anchorOf(I4)) {
    case Anchor::Middle: {
        const double ax = x0 + tf * 0.5, ay = 500 - tw / 2 - 0.1 * e;
        leader("④", ax, ay, 215, -200, ax + 235, ay - 220);
        break;
    }
    case Anchor::Two:
    case Anchor::Four: {
        const double ax = x0 + tf * (I4 == 2 ? 0.67 : 0.6), ay = 500 - tw / 2 - 0.1 * e;
        leader("④", ax, ay, 165, -150, ax + 185, ay - 170);
        break;
    }
    case Anchor::None: break;
    }

    ties(I5, 0.333f, 0.667f,
         [&](float p) { IGrDrawLine(x0 + c, 500 - tw / 2 + tw * p, x0 + tf + a - c, 500 - tw / 2 + tw * p); });
    if (anchorOf(I5) != Anchor::None) {
        // These heights are tie lines of the web group: 500 − 0.167 tw is the fraction 0.333 of
        // two ties, 500 − 0.3 tw is the fraction 0.2 of four, and 500 is the middle.
        const double ay = I5 == 2 ? 500 - 0.167 * tw : I5 == 4 ? 500 - 0.3 * tw : 500.0;
        const double ax = x0 + tf + 0.8 * a;
        leader("⑤", ax, ay, 195, -180, ax + 215, ay - 200);
    }

    IGrColourN(kDimension);
    IGrLineThickness(1);
    tBaseline(g);
    number(x0 + tf / 2, 50, IH, 3);
    number(x0 + tf + a / 2, 50, g.A, 3);
    vertical();
    number(700, 500, IB, 3);
    IGrDrawLine(730, 500 - tw / 2 - 30, 730, 500 + tw / 2 + 30);
    // The flange dimensions are its thickness at x = 100, each extent E beyond the web faces, and
    // the whole of F at x = 40.
    IGrDrawLine(120, 500 - f / 2 - 30, 120, 500 + f / 2 + 30);
    number(100, 500, IB, 3);
    IGrDrawLine(80, 500 - tw / 2, 150, 500 - tw / 2);
    number(100, 500 + tw / 2 + e / 2, g.E, 3);
    IGrDrawLine(80, 500 + tw / 2, 150, 500 + tw / 2);
    number(100, 500 - tw / 2 - e / 2, g.E, 3);
    IGrDrawLine(60, 500 - f / 2 - 30, 60, 500 + f / 2 + 30);
    number(40, 500, g.F, 4);
    IGrDrawLine(30, 500 - f / 2, 150, 500 - f / 2);
    IGrDrawLine(30, 500 + f / 2, 150, 500 + f / 2);
    horizontal();
}

void cornerOutline(const Geometry& g) {
    const REAL x0 = g.x0, y0 = g.y0, tf = g.tf, tw = g.tw;
    IGrColourN(kOutline);
    IGrLineThickness(2);
    // The outer faces lie on x0 and y0 and the inner faces on x0 + tf and y0 + tw; the web is cut
    // at x = 900 and the flange at y1.
    IGrDrawLine(x0, y0, x0, g.y1);
    IGrDrawLine(x0 + tf, y0 + tw, x0 + tf, g.y1);
    IGrDrawLine(x0 + tf, y0 + tw, 900, y0 + tw);
    IGrDrawLine(x0, y0, 900, y0);
    breakAcrossX(900, y0, y0 + tw, 30);
    breakAcrossY(g.y1, x0, x0 + tf);
}

// The dimensions of a corner: three numbers under it, three beside it
// (upright). The drawn extents are a along x and e along y; the numbers are
// the caller's.
void cornerDimensions(const Geometry& g, Mm under1, Mm under2, Mm underTotal, Mm side1, Mm side2, Mm sideTotal) {
    const REAL x0 = g.x0, y0 = g.y0, tf = g.tf, tw = g.tw, a = g.a, e = g.e;
    IGrColourN(kDimension);
    IGrLineThickness(1);
    IGrDrawLine(x0 - 30, y0 - 60, x0 + tf + a + 30, y0 - 60);
    IGrDrawLine(x0 - 30, y0 - 120, x0 + tf + a + 30, y0 - 120);
    IGrDrawLine(x0, y0 - 30, x0, y0 - 150);
    IGrDrawLine(x0 + tf, y0 - 30, x0 + tf, y0 - 70);
    IGrDrawLine(x0 + tf + a + 3, y0 - 30, x0 + tf + a + 3, y0 - 150);
    number(x0 + tf / 2, y0 - 40, under1, 3);
    number(x0 + tf + a / 2, y0 - 40, under2, 3);
    // The total is centred under the whole length tf + a.
    number(x0 + (tf + a) / 2, y0 - 90, underTotal, 4);
    IGrDrawLine(x0 - 40, y0 - 30, x0 - 40, y0 + tw + e + 30);
    vertical();
    number(x0 - 70, y0 + tw / 2, side1, 3);
    number(x0 - 70, y0 + tw + e / 2, side2, 3);
    IGrDrawLine(x0 - 110, y0 - 30, x0 - 110, y0 + tw + e + 30);
    IGrDrawLine(x0 - 120, y0 + tw + e, x0 - 20, y0 + tw + e);
    IGrDrawLine(x0 - 60, y0 + tw, x0 - 20, y0 + tw);
    IGrDrawLine(x0 - 120, y0, x0 - 20, y0);
    number(x0 - 140, y0 + (tw + e) / 2, sideTotal, 4);
    horizontal();
}

void cornerHoops(const Geometry& g, int32_t I2, int32_t I3, int32_t I4, int32_t I5, int32_t IB, int32_t IH) {
    const REAL x0 = g.x0, y0 = g.y0, tf = g.tf, tw = g.tw, a = g.a, c = g.c, e = g.e;
    cornerOutline(g);

    IGrColourN(kSteel);
    IGrLineThickness(4);
    // Two hoops overlap in the corner square: one runs up the flange to y0 + tw + e, the other
    // along the web to x0 + tf + a.
    IGrRectangle(x0 + c, y0 + c, x0 + tf - c, y0 + tw + e);
    IGrRectangle(x0 + c, y0 + c, x0 + tf + a, y0 + tw - c);

    ties(I2, 0.333f, 0.667f, [&](float p) { IGrDrawLine(x0 + tf + a * p, y0 + c, x0 + tf + a * p, y0 + tw - c); });
    if (anchorOf(I2) != Anchor::None) {
        // Two and Four both start their leader at 0.667, which is a tie line when there are two
        // ties.
        const double ax = x0 + tf + a * (anchorOf(I2) == Anchor::Middle ? 0.5 : 0.667), ay = y0 + 0.8 * tw;
        leader("②", ax, ay, 215, 200, ax + 235, ay + 220);
    }

    ties(I3, 0.333f, 0.667f, [&](float p) { IGrDrawLine(x0 + c, y0 + tw + e * p, x0 + tf - c, y0 + tw + e * p); });
    if (anchorOf(I3) != Anchor::None) {
        const double ax = x0 + c + 0.7 * tf, ay = y0 + tw + e * (anchorOf(I3) == Anchor::Middle ? 0.5 : 0.667);
        leader("③", ax, ay, 220, 200, ax + 240, ay + 220);
    }

    ties(I4, 0.333f, 0.667f, [&](float p) { IGrDrawLine(x0 + tf * p, y0 + c, x0 + tf * p, y0 + tw + e); });
    switch (anchorOf(I4)) {
    case Anchor::Middle: {
        const double ax = x0 + 0.5 * tf, ay = y0 + 0.3 * tw;
        // This leader's mark is placed from the flange middle and 0.35 tw, rather than offset from
        // its anchor.
        leader("④", ax, ay, -180, -165, x0 + 0.5 * tf - 180, y0 + 0.35 * tw - 185);
        break;
    }
    case Anchor::Two:
    case Anchor::Four: {
        const double ax = x0 + 0.33 * tf, ay = y0 + 0.3 * tw;
        leader("④", ax, ay, -185, -165, ax - 180, ay - 165);
        break;
    }
    case Anchor::None: break;
    }

    ties(I5, 0.33f, 0.67f, [&](float p) { IGrDrawLine(x0 + c, y0 + tw * p, x0 + tf + a, y0 + tw * p); });
    if (anchorOf(I5) != Anchor::None) {
        const double ax = x0 + tf + 0.8 * a, ay = y0 + tw * (anchorOf(I5) == Anchor::Middle ? 0.5 : 0.333);
        leader("⑤", ax, ay, 185, -170, ax + 205, ay - 190);
    }

    // Under the corner the numbers are IH, A and their sum; beside it they are IB, E and their
    // sum.
    cornerDimensions(g, IH, g.A, IH + g.A, IB, g.E, IB + g.E);
}

// ---- kind 2: the member's extent ---------------------------------------------

void endExtent(const Geometry& g, int32_t IB) {
    const REAL x0 = g.x0, a = g.a, t = g.t, l = g.l;
    const REAL lo = 500 - t / 2, hi = 500 + t / 2;
    IGrColourN(kSteel);
    IGrLineThickness(2);
    IGrFillStyle(1, 2, 2);
    // The member's extent a is filled across the whole wall thickness t, and the fill then goes
    // back to hollow for the outline.
    IGrRectangle(x0, lo, x0 + a, hi);
    IGrFillStyle(0, 2, 2);

    IGrColourN(kOutline);
    IGrLineThickness(2);
    IGrDrawLine(x0, lo, x0 + l, lo);
    IGrDrawLine(x0, hi, x0 + l, hi);
    IGrDrawLine(x0, lo, x0, hi);
    breakAcrossX(x0 + l, lo, hi, 50);

    IGrLineThickness(1);
    IGrColourN(kDimension);
    IGrDrawLine(x0 - 50, lo - 100, x0 + a + 50, lo - 100);
    IGrDrawLine(x0, lo - 30, x0, lo - 130);
    IGrDrawLine(x0 + a, lo - 30, x0 + a, lo - 130);
    horizontal();
    number(x0 + a / 2, lo - 70, g.A, 4);
    IGrDrawLine(x0 - 80, lo - 50, x0 - 80, hi + 50);
    IGrDrawLine(x0 - 120, lo, x0 - 20, lo);
    IGrDrawLine(x0 - 120, hi, x0 - 20, hi);
    vertical();
    number(x0 - 50, 500, IB, 3);
    horizontal();
}

void tExtent(const Geometry& g, int32_t IB, int32_t IH) {
    const REAL x0 = g.x0, tf = g.tf, tw = g.tw, a = g.a;
    tOutline(g);
    IGrColourN(kSteel);
    IGrLineThickness(2);
    IGrFillStyle(1, 2, 2);
    // The fill runs from the flange's outer face through the web member, between the web faces.
    IGrRectangle(x0, 500 + tw / 2, x0 + tf + a, 500 - tw / 2);
    IGrFillStyle(0, 2, 2);

    IGrColourN(kDimension);
    IGrLineThickness(1);
    tBaseline(g);
    number(x0 + tf / 2, 50, IH, 3);
    // Only here does a member of a metre or more get its fourth digit.
    number(x0 + tf + a / 2, 50, g.A, g.A < 1000 ? 3 : 4);
    vertical();
    IGrDrawLine(50, 500 - tw / 2 - 30, 50, 500 + tw / 2 + 30);
    number(100, 500, IB, 3);
    IGrDrawLine(30, 500 - tw / 2, 150, 500 - tw / 2);
    IGrDrawLine(30, 500 + tw / 2, 150, 500 + tw / 2);
    horizontal();
}

void cornerExtent(const Geometry& g, int32_t IB, int32_t IH) {
    const REAL x0 = g.x0, y0 = g.y0, tf = g.tf, tw = g.tw, a = g.a, e = g.e;
    cornerOutline(g);
    IGrColourN(kSteel);
    IGrFillStyle(1, 2, 2);
    // The six vertices trace an L from the flange top: across tf, down to the web face, out along
    // a, down to y0, and back.
    const REAL px[6] = {x0, REAL(x0 + tf), REAL(x0 + tf), REAL(x0 + tf + a), REAL(x0 + tf + a), x0};
    const REAL py[6] = {REAL(y0 + tw + e), REAL(y0 + tw + e), REAL(y0 + tw), REAL(y0 + tw), y0, y0};
    IGrFillPolygon(px, py, 6);
    IGrFillStyle(0, 2, 2);
    // The drawn extents stay a along x and e along y; their numbers are E
    // and A.
    cornerDimensions(g, IH, g.E, IH + g.E, IB, g.A, g.A + IB);
}

Geometry geometry(int32_t KT, int32_t KB, int32_t KR, int32_t IB, int32_t IH, int32_t& L2) {
    Geometry g;
    const Mm ib = IB, ih = IH;
    g.E = std::max<Mm>(ih, 300);
    // At a wall end, kind 2 writes L2 into the caller's variable: IB = 300 gives L2 = 800 and A =
    // 400, and IB = 500 gives 1000 and 500. D is then at least 1200. Kind 1 keeps the caller's L2.
    if (KB == 1) {
        if (KT == 2) {
            L2 = INT(double(ib < 400 ? 800 : 2 * ib));
            g.A = std::max<Mm>(ib, 400);
        }
        g.D = std::max<Mm>(L2, 1200);
    } else if (KB == 2) {
        g.A = std::max<Mm>(ib, 300);
        // For a T, the flange length F is IB + 600 when the flange is thinner than 300, and IB + 2
        // IH otherwise: IB = 200 and IH = 250 give F = 800 and D = max(750, 1400) = 1400.
        g.F = ih < 300 ? ib + 600 : ib + 2 * ih;
        g.D = std::max(ih + ib + 300, g.F + 600);
        if (KT == 2 && KR == 0) {
            // Rule 0 makes the web part reach 400 together with the flange, be at least 200 alone,
            // and cover IB overall: IH = 150 and IB = 600 give 250, which is raised to 450.
            g.A = ih < 200 ? 400 - ih : 200;
            if (g.A + ih < ib) g.A = ib - ih;
        } else if (KT == 2 && KR == 1) {
            g.A = 300;
        }
    } else if (KB == 3) {
        g.A = std::max<Mm>(ib, 300);
        // P and Q are the extents along each wall, including the crossing wall's thickness; D adds
        // 600 to the larger.
        const Mm P = ih < 300 ? ib + 300 : ib + ih;
        const Mm Q = ib < 300 ? ih + 300 : ih + ib;
        g.D = std::max(P, Q) + 600;
        if (KT == 2 && KR == 0) {
            // Rule 0 makes each leg reach 400 together with the other wall's thickness, or gives
            // it 200 when that wall is 200 or more.
            g.E = ih < 200 ? 400 - ih : 200;
            g.A = ib < 200 ? 400 - ib : 200;
        } else if (KT == 2 && KR == 1) {
            g.E = 300;
            g.A = 300;
        }
    }

    // Thick walls move the hoops further in.
    if (IB > 500) g.c = 20.0 * IB / 500.0;
    if (IH > 500) g.c = g.c * IH / 500.0;
    // With sizes not below nil, D is at least 900 for every position 1..3, so those positions
    // always take this path. Kind 2 leaves 500 mm of extra room in the span. For example, D = 1400
    // with kind 1 gives s = 1000/1500 ≈ 0.667.
    if (g.D > 800 || IH > 800) {
        const double span = double(std::max<Mm>(g.D, ih));
        g.s = 1000.0 / (span + (KT == 2 ? 500.0 : 100.0));
        g.c = g.c * g.s;
    }

    const REAL s = g.s;
    if (KB == 1) {
        g.l = REAL(double(L2)) * s;
        g.t = IB * s;
        // For kind 1 the hoops take half the drawn end length; for kind 2 they take the extent A.
        if (KT == 1) g.a = g.l / 2.0f;
        else if (KT == 2) g.a = double(g.A) * s;
        // The end length l is centred on x = 500.
        g.x0 = 500.0f - g.l / 2.0f;
    } else if (KB == 2) {
        g.tw = IB * s;
        g.tf = IH * s;
        g.e = double(g.E) * s;
        g.a = double(g.A) * s;
        g.f = double(g.F) * s;
        g.x0 = 500.0f - g.f / 2.0f;
        // The flange is drawn over F + 600 mm scaled, 0.4 of it on each side of 500: F = 800 and s
        // ≈ 0.667 give N ≈ 933 and a flange from about 127 to 873.
        const int32_t N = INT(REAL(double(g.F + 600) * s));
        g.y0 = 500.0f - 0.4f * N;
        g.y1 = 500.0f + 0.4f * N;
    } else if (KB == 3) {
        g.tw = IB * s;
        g.tf = IH * s;
        g.e = double(g.E) * s;
        g.a = double(g.A) * s;
        // The corner is shifted 150 to the right of centring its span D. y0 puts the web's inner
        // face at y = 450, and the flange runs 300 mm scaled past its extent.
        g.x0 = 500.0 - double(g.D) * s / 2.0 + 150.0;
        g.y0 = 450.0f - g.tw;
        g.y1 = 450.0f + g.e + 300.0f * s;
    }
    return g;
}

}  // namespace

void FIGSTRIPW(const int32_t& KT, const int32_t& KB, const int32_t& KR, const int32_t& IB, const int32_t& IH,
               const int32_t& I2, const int32_t& I3, const int32_t& I4, const int32_t& I5, int32_t& L2) {
    // Geometry comes first because, at a wall end, kind 2 sets L2 there, and the trace and the
    // drawing then use it.
    const Geometry g = geometry(KT, KB, KR, IB, IH, L2);

    // For a T the trace shows the per-side count I3/2, as drawn, and it prints g.a, in drawing
    // units, under the label L2.
    WR(77, " KT,KB,IB,IH,I2,I3,I4,I5=", Iw(5, KT), Iw(5, KB), Iw(5, IB), Iw(5, IH), Iw(5, I2),
       Iw(5, KB == 2 ? I3 / 2 : I3), Iw(5, I4), Iw(5, I5), " L2=", Fw(7, 0, g.a));

    IGrClearArea();
    // Each call clears the area and draws the whole figure with its own fonts, units of 0..1000
    // each way, and a hollow fill.
    WGrTextFont(102, 1, 0.005, 0.01);
    WGrTextFont(0.025, 0.06);
    IGrColourN(kDimension);
    IPgPlotPosition(0.05, 0.05, 0.95, 0.95);
    IGrUnits(0, 0, 1000, 1000);
    IGrLineStyle(0);
    IGrLineThickness(2);
    IGrColourN(48);
    IGrFillStyle(0, 2, 2);

    // A KT or KB outside these values leaves the cleared area blank.
    if (KT == 1) {
        if (KB == 1) endHoops(g, I2, I3, L2, IB);
        else if (KB == 2) tHoops(g, I2, I3, I4, I5, IB, IH);
        else if (KB == 3) cornerHoops(g, I2, I3, I4, I5, IB, IH);
    } else if (KT == 2) {
        if (KB == 1) endExtent(g, IB);
        else if (KB == 2) tExtent(g, IB, IH);
        else if (KB == 3) cornerExtent(g, IB, IH);
    }
    IGrColourN(48);
}

}  // namespace woj
