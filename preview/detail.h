// Pieces shared by the preview routines (not part of their interface).
#pragma once
#include <cstdint>
#include <initializer_list>

#include "runtime/real.h"

namespace woj::preview {

// The previews are drawn from the fields as they are typed: a size that is
// no number yet (read as INT32_MIN), none a section can have, or one the
// figure cannot fit would draw a figure running off the preview field, its
// labels in asterisks. One of these at the start of a preview routine
// clears the preview again, when the routine ends, if anything it drew lies
// outside the field: an empty preview until the sizes can be drawn.
class KeptInField {
public:
    KeptInField() = default;
    KeptInField(const KeptInField&) = delete;
    KeptInField& operator=(const KeptInField&) = delete;
    ~KeptInField();
};

// The size labels: numbers written beside the figure at the previews' text
// size (character height 0.11 of the area: 110 user units), clear of it. In
// user units: the height of the digits' ink, generous for any sans face a
// front end draws them in (0.8 of the character height), the gap kept
// between a label and the figure (its lines are two pixels wide whatever the
// canvas's size, eight units a pixel on the smallest canvas), and the margin
// kept to the edge of the area. A label whose routine puts it on the figure
// (a tall section reaches the foot of the area, a wide one the upright
// labels' column) is moved to the nearest place clear of it, and a figure
// too large to leave that room is drawn smaller.
constexpr double kLabelInk = 88.0, kLabelGap = 30.0, kLabelEdge = 12.0;
// What a label takes beside the figure: its ink, the gap and the margin.
constexpr double kLabelBand = kLabelEdge + kLabelInk + kLabelGap;

// How far part of a figure centred on (500, 500) reaches from its centre,
// across or up, at some scale: a part that scales with it and one that does
// not (the bar dots' radius of 12 units).
struct Reach {
    double scaled, fixed = 0.0;
};
// The scale s, reduced where need be so that no part of a figure centred on
// (500, 500), reaching as far as `reaches` say at scale s, leaves less room
// than a horizontal label under it and an upright one right of it take (its
// left and top keep the same margins: it stays centred).
REAL roomForLabels(REAL s, std::initializer_list<Reach> reaches);

// Centre of a horizontal label under a figure whose lowest point is
// `bottom`: `preferred`, the routine's own height, where that is clear of
// the figure and inside the area, else the nearest height that is.
REAL labelBelow(double preferred, double bottom);

// Centre of an upright label right of whatever reaches `right` (the
// figure, or the ink of the upright label before it): `preferred` where that
// is clear of it and inside the area, else the nearest that is.
REAL labelRightOf(double preferred, double right);
// Whether an upright label fits right of `right`.
bool roomRightOf(double right);
// The same left of whatever reaches `left`.
REAL labelLeftOf(double preferred, double left);
// Centre of a horizontal label above a figure whose highest point is `top`,
// as labelBelow under it (the figure is centred: the room is the same).
REAL labelAbove(double preferred, double top);

// A size label that says which size it is, as the dialog's caption or the
// sheet names it: "h2=300" at (x, y) in the text placement current.
void namedSize(double x, double y, const char* name, int32_t value);

// The canvas set-up most previews open with: clear the target, the font of
// the previews at the text size (width, height), colour 223, the plot area
// 0.05..0.95 and user units 0..1000 on both axes.
void openCanvas(double textWidth, double textHeight);

// The small font (family 102, type 1) followed by the text size actually used;
// the second call leaves family and type as the first one set them.
void previewFont(double smallWidth, double smallHeight, double textWidth, double textHeight);

// Text placement: centred, at `angle` degrees.
void centredText(double angle);

// Bar dot of radius r at (x, y).
void bar(double x, double y, double r);

// Position of line i (1..n) of n lines spread over `span` centred on 500,
// the outer lines 25 units inside the span's ends. A single line stands in
// the middle of the span (the spacing rule would divide by zero).
double meshLine(int32_t i, int32_t n, REAL span);

// The indirect-reinforcement mesh centred on (500, 500): n2 horizontal
// lines of length l1 spread over l2, then n1 vertical lines of length l2
// spread over l1. Nothing unless both counts are positive; a count above
// kMaxMeshLines is drawn as kMaxMeshLines lines.
constexpr int32_t kMaxMeshLines = 1000;
void drawMesh(REAL l1, int32_t n1, REAL l2, int32_t n2);

// The bar sections (rectangle with bar dots, or circular): scale, cover and
// placement. A width of 0 or less is the circular section of size IH, drawn
// as circularForm draws it for KFIG. Room is left for the size labels.
struct BarFrame {
    REAL s = 1.0f;    // user units per mm
    REAL c = 40.0f;   // bar centre inset from a face
    REAL b, h;        // drawn width and height
    REAL x0, y0;      // lower-left corner, the section centred on (500, 500)
};
BarFrame barFrame(int32_t KFIG, int32_t IB, int32_t IH);

// Set-up of the bar sections: canvas, line thickness 2, the given fill
// style for the outline, colour 48.
void openBarCanvas(int32_t fillStyle, int32_t fillAngle);

// The circular form: outline circle of radius h (kind 1) or 1.1 h (kind 2),
// none for other kinds; the size IH below; six bar dots round the centre.
void circularForm(int32_t KFIG, int32_t IH, const BarFrame& f);

// Width below the section and height turned upright right of it, in
// colour 32; leaves the text horizontal.
void sizeLabels(int32_t IB, int32_t IH, const BarFrame& f);

}  // namespace woj::preview
