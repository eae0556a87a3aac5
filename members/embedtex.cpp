/*
 * Writes the two embedded-part figures to the sheet on unit 9 as LaTeX picture environments of 120
 * by 100 units. Their coordinates are roughly the screen previews' divided by ten. Each choice by
 * bar count or force sign matches the preview drawn for the same arguments. Fixed strokes go out
 * as literal put commands; rectangles go through TEXRECTANGLE, while bar ends and strip ticks are
 * built from their numbers. Thick lines draw the parts; thin lines draw break marks and
 * dimensions.
 */
#include <initializer_list>
#include <string>
#include <vector>

#include "members/embed.h"
#include "report/report.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj {
namespace {

constexpr int kSheet = 9;

void put(const char* text) { WR(kSheet, text); }
void putAll(std::initializer_list<const char*> texts) {
    for (const char* t : texts) put(t);
}
// Corners x1, y1 and x2, y2 are in picture units.
void rect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { TEXRECTANGLE(x1, y1, x2, y2); }

// A bar end: the coordinates stand as their digits.
void barEnd(int32_t x, int32_t y) {
    // std::to_string adds no padding, so a bar at 73, 59 prints as \put(73,59){\circle{2}}.
    WR(kSheet, "\\put(" + std::to_string(x) + "," + std::to_string(y) + "){\\circle{2}}");
}

// A tick on a strip edge at x, its height in a three-place field.
void tick(int32_t x, int32_t y) {
    // Every tick runs 2 units rightwards from x. A tick listed 2 left of a strip's left edge meets
    // that edge from outside, and one at the right edge extends past it. For example, strip 72..74
    // takes ticks at 70 and 74.
    WR(kSheet, "\\put(" + std::to_string(x) + ",", Iw(3, y), R"(){\line(1,0){2}})");
}

}  // namespace

void TEXFIGEMBED(const int32_t& NRMJ, const int32_t& NCMJ, const REAL& M, const REAL& V, const REAL& N) {
    // The picture is 120 by 100 with its origin at 0,0, the preview's 1200 by 1000 scaled by ten.
    putAll({R"(\begin{picture}(120,100)(0,0))", R"(\color{black})", R"(\thicklines)"});
    // Side view.
    put(R"(\put(20,25){\line(0,1){12}})");
    rect(20, 37, 22, 63);
    put(R"(\put(20,63){\line(0,1){12}})");
    rect(22, 58, 45, 60);
    rect(22, 40, 45, 42);
    // Break marks and cut lines are thin; thick lines resume before the inner bar rows.
    put(R"(\thinlines)");
    putAll({R"(\put(51,23){\line(0,1){28}})", R"(\put(51,51){\line(0,1){26}})", R"(\put(51,51){\line(1,0){2}})",
          R"(\put(49,50){\line(1,0){2}})"});
    putAll({R"(\put(18,25){\line(1,0){18}})", R"(\put(36,25){\line(1,0){17}})", R"(\put(35,25){\line(0,1){2}})",
          R"(\put(36,23){\line(0,1){2}})"});
    putAll({R"(\put(18,75){\line(1,0){18}})", R"(\put(36,75){\line(1,0){17}})", R"(\put(35,75){\line(0,1){2}})",
          R"(\put(36,73){\line(0,1){2}})"});
    put(R"(\thicklines)");
    // A count of 3 adds 49..51; 4 adds 46..48 and 52..54; 5 adds 44..46, 49..51 and 54..56. Any
    // other count keeps only the outer rows at 40..42 and 58..60.
    switch (NRMJ) {
        case 3: rect(22, 49, 45, 51); break;
        case 4:
            rect(22, 46, 45, 48);
            rect(22, 52, 45, 54);
            break;
        case 5:
            rect(22, 44, 45, 46);
            rect(22, 49, 45, 51);
            rect(22, 54, 45, 56);
            break;
        default: break;
    }
    // Extension lines at 61 and 39 and the vertical at x 10 mark the plate height for the forces
    // drawn beside it.
    putAll({R"(\put(10,61){\line(1,0){10}})", R"(\put(10,39){\line(1,0){10}})", R"(\put(10,39){\line(0,1){22}})"});

    // Face view.
    if (NCMJ == 2) rect(70, 37, 86, 63);
    else if (NCMJ == 3) rect(64, 37, 92, 63);
    else if (NCMJ == 4) rect(64, 37, 110, 63);
    // Plate widths are 16 for 2 columns, 28 for 3 and 46 for 4. Outside 2 to 4, no strips, ticks
    // or bar ends are written.
    if (NCMJ >= 2 && NCMJ <= 4) {
        std::vector<int32_t> ticks;
        if (NCMJ == 2) {
            rect(77, 40, 79, 61);
            ticks = {75, 79};
        } else {
            rect(72, 40, 74, 61);
            if (NCMJ == 3) rect(82, 40, 84, 61);
            else rect(100, 40, 102, 61);
            // Strips sit between neighbouring bar columns: 72..74 and 82..84 for 3 columns, 72..74
            // and 100..102 for 4.
            ticks = NCMJ == 3 ? std::vector<int32_t>{70, 74, 80, 84} : std::vector<int32_t>{70, 74, 98, 102};
        }
        // There are ten ticks per edge, at y 41, 43 … 59.
        for (int32_t i = 1; i <= 10; ++i)
            for (int32_t x : ticks) tick(x, 2 * i + 39);
        std::vector<int32_t> xs;
        if (NCMJ == 2) xs = {73, 83};
        else if (NCMJ == 3) xs = {68, 78, 88};
        else xs = {68, 78, 96, 106};
        // Rows 59 and 41 are always drawn. Added rows are 50 for 3; 47 and 53 for 4; 45, 50 and 55
        // for 5, the centres of the side view's inner rows.
        std::vector<int32_t> ys = {59, 41};
        if (NRMJ == 3) ys.push_back(50);
        else if (NRMJ == 4) ys.insert(ys.end(), {47, 53});
        else if (NRMJ == 5) ys.insert(ys.end(), {45, 50, 55});
        for (int32_t y : ys)
            for (int32_t x : xs) barEnd(x, y);
    }
    // The face edge at x 60 is drawn thick; the break-marked edges after it are thin.
    putAll({R"(\put(60,25){\line(0,1){50}})", R"(\thinlines)"});
    putAll({R"(\put(58,25){\line(1,0){59}})", R"(\put(75,25){\line(0,1){2}})", R"(\put(77,23){\line(0,1){2}})"});
    putAll({R"(\put(58,75){\line(1,0){59}})", R"(\put(75,75){\line(0,1){2}})", R"(\put(77,73){\line(0,1){2}})"});
    putAll({R"(\put(115,23){\line(0,1){54}})", R"(\put(115,51){\line(1,0){2}})", R"(\put(113,49){\line(1,0){2}})"});

    // Forces and dimensions.
    if (V > 0.001f) putAll({R"(\put(17,63){\vector(0,-1){13}})", R"(\put(11,65){\shortstack{V}})"});
    // The sign of N sets the arrow: negative runs left from 8, positive runs right from 1 towards
    // the face. Within 0.001 of zero, nothing is written.
    if (N < -0.001f) putAll({R"(\put(8,50){\vector(-1,0){10}})", R"(\put(0,57){\shortstack{N}})"});
    else if (N > 0.001f) putAll({R"(\put(1,50){\vector(1,0){8}})", R"(\put(0,57){\shortstack{N}})"});
    // M is a left half-oval centred at 8,50 with an arrow at its lower end.
    if (M > 0.001f)
        putAll({R"(\put(8,50){\oval(16,16)[l]})", R"(\put(5,42){\vector(1,0){6}})", R"(\put(6,30){\shortstack{M}})"});
    // z spans the outer bar rows, 41 to 58.
    putAll({R"(\put(52,58){\line(1,0){6}})", R"(\put(52,41){\line(1,0){6}})", R"(\put(56,54){\line(0,1){7}})",
          R"(\put(56,39){\line(0,1){7}})", R"(\put(54,48){\shortstack{z}})"});
    // t spans the plate from 20 to 22; la spans the bar from 22 to 45.
    putAll({R"(\put(17,12){\line(1,0){30}})", R"(\put(20,9){\line(0,1){11}})", R"(\put(22,9){\line(0,1){11}})",
          R"(\put(45,9){\line(0,1){11}})", R"(\put(14,15){\shortstack{t}})", R"(\put(33,15){\shortstack{la}})"});
    put(R"(\end{picture})");
}

// NRMJ is not read, and this figure takes no M or N.
void TEXFIGEMBEB(const int32_t& /*NRMJ*/, const int32_t& NCMJ, const int32_t& NBMJ, const REAL& V) {
    putAll({R"(\begin{picture}(120,100)(0,0))", R"(\color{black})", R"(\thicklines)"});
    // Elevation.
    putAll({R"(\put(8,90){\line(1,0){43}})", R"(\put(51,90){\line(1,0){41}})", R"(\put(49,90){\line(0,1){2}})",
          R"(\put(51,88){\line(0,1){2}})"});
    putAll({R"(\put(10,60){\line(1,0){80}})", R"(\put(10,60){\line(0,1){30}})"});
    putAll({R"(\put(90,57){\line(0,1){17}})", R"(\put(90,76){\line(0,1){17}})", R"(\put(90,76){\line(1,0){2}})",
          R"(\put(88,74){\line(1,0){2}})", R"(\put(90,74){\line(1,0){2}})"});
    rect(24, 60, 56, 62);
    rect(29, 62, 31, 86);
    // Without bent-up bars, the second straight bar starts at 62. With them, it starts at 64,
    // above the bent bar's horizontal leg from 31 to 52, which then rises along a line of slope 1.
    if (NBMJ == 0) {
        rect(48, 62, 51, 86);
    } else if (NBMJ >= 2) {
        rect(48, 64, 51, 86);
        putAll({R"(\put(31,64){\line(1,0){21}})", R"(\put(52,64){\line(1,1){25}})", R"(\put(52,61){\line(1,1){25}})"});
    }
    // Plan.
    rect(24, 10, 56, 46);
    // The bent-bar strips lie at 16 and 40, with a third at 28 when NBMJ is 3.
    if (NBMJ == 2) {
        rect(31, 15, 78, 17);
        rect(31, 39, 78, 41);
    } else if (NBMJ == 3) {
        rect(31, 15, 83, 17);
        rect(31, 27, 83, 29);
        rect(31, 39, 83, 41);
    }
    // The corner bars are always written. Three per row add bars at x 40; four add bars at 37 and
    // 43.
    putAll({R"(\put(30,34){\circle{2}})", R"(\put(50,34){\circle{2}})", R"(\put(30,22){\circle{2}})",
          R"(\put(50,22){\circle{2}})"});
    if (NCMJ == 3) {
        putAll({R"(\put(40,34){\circle{2}})", R"(\put(40,22){\circle{2}})"});
    } else if (NCMJ == 4) {
        putAll({R"(\put(37,34){\circle{2}})", R"(\put(37,22){\circle{2}})", R"(\put(43,34){\circle{2}})",
              R"(\put(43,22){\circle{2}})"});
    }
    // V's arrow points left, along the bottom face.
    if (V > 0.001f) putAll({R"(\put(50,55){\vector(-1,0){10}})", R"(\put(55,50){\shortstack{V}})"});

    // The dimensions and labels of the preview, in the sheet's own units:
    // they belong to this picture, not to whatever the screen shows.
    put(R"(\thinlines)");
    if (NBMJ >= 2) {
        // The angle between the plate and the bar rising at 45 degrees.
        putAll({R"(\qbezier(67,62)(67,68)(63,73))", R"(\put(57,62){\line(1,0){20}})",
              R"(\put(68,64){\shortstack{\scriptsize $\alpha$}})"});
        putAll({R"(\put(66,75){\line(1,0){6}})", R"(\put(73,73){\shortstack{\scriptsize Asb}})"});
        // The end ticks across it are shorter than the sloped lines LaTeX's
        // line font draws (it left them off, "\line size unavailable"): a
        // straight \qbezier draws any length.
        putAll({R"(\put(48,67){\line(1,1){22}})", R"(\qbezier(46,69)(48,67)(50,65))",
              R"(\qbezier(68,91)(70,89)(72,87))", R"(\put(52,81){\shortstack{\scriptsize la1}})"});
    }
    // la runs along x 19 from the plate face at 60 to the bar end at 86, with a short line at 62
    // marking t.
    putAll({R"(\put(19,60){\line(0,1){26}})", R"(\put(15,86){\line(1,0){11}})", R"(\put(18,62){\line(1,0){5}})"});
    // c1 spans 10 to 30, from the member edge to the first bar column.
    putAll({R"(\put(10,50){\line(1,0){20}})", R"(\put(10,48){\line(0,1){9}})", R"(\put(30,48){\line(0,1){9}})",
          R"(\put(17,51){\shortstack{\scriptsize c1}})"});
    // b1 spans 30 to 50 below the plan. With 3 or 4 bars per row, ticks mark the inner bars and
    // the label moves to 52.
    putAll({R"(\put(30,3){\line(1,0){20}})", R"(\put(30,1){\line(0,1){7}})", R"(\put(50,1){\line(0,1){7}})"});
    if (NCMJ == 2) {
        put(R"(\put(37,4){\shortstack{\scriptsize b1}})");
    } else if (NCMJ == 3) {
        putAll({R"(\put(40,1){\line(0,1){7}})", R"(\put(52,4){\shortstack{\scriptsize b1}})"});
    } else if (NCMJ == 4) {
        putAll({R"(\put(37,1){\line(0,1){7}})", R"(\put(43,1){\line(0,1){7}})", R"(\put(52,4){\shortstack{\scriptsize b1}})"});
    }
    // b marks the spacing of the two bar rows, 22 to 34.
    putAll({R"(\put(19,22){\line(0,1){12}})", R"(\put(15,34){\line(1,0){8}})", R"(\put(15,22){\line(1,0){8}})"});
    // b2 spans the bent-bar strips, 16 to 40, only when bent-up bars are drawn.
    if (NBMJ >= 2)
        putAll({R"(\put(88,16){\line(0,1){24}})", R"(\put(85,40){\line(1,0){5}})", R"(\put(85,16){\line(1,0){5}})"});
    putAll({R"(\put(11,25){\shortstack{\scriptsize b}})", R"(\put(11,62){\shortstack{\scriptsize t}})", R"(\put(11,72){\shortstack{\scriptsize la}})"});
    // For 2 bent bars, a single b2 is written. For 3, a line at 28 splits it into two, and the d
    // tick moves to the middle strip.
    if (NBMJ == 2) {
        putAll({R"(\put(90,25){\shortstack{\scriptsize b2}})", R"(\put(62,14){\line(0,1){4}})", R"(\put(64,18){\shortstack{\scriptsize d}})"});
    } else if (NBMJ >= 3) {
        putAll({R"(\put(85,28){\line(1,0){5}})", R"(\put(90,19){\shortstack{\scriptsize b2}})", R"(\put(90,31){\shortstack{\scriptsize b2}})",
              R"(\put(62,26){\line(0,1){4}})", R"(\put(64,30){\shortstack{\scriptsize d}})"});
    }
    put(R"(\end{picture})");
}

}  // namespace woj
