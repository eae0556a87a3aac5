/*
 * Draws the two embedded-part previews with the toolkit's graphics calls. Each figure first calls
 * setUp, then draws fixed outlines. It adds bars, strips and plates chosen by the counts, and
 * switches to the label colour for forces and dimensions. Finally it returns to the geometry
 * colour. Every coordinate is an absolute user unit, so the pictures never follow real sizes.
 */
#include <array>
#include <initializer_list>
#include <vector>

#include "members/embed.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// Two palette numbers: outlines and bars use kGeometry; arrows, dimension lines and text use
// kLabels.
constexpr int32_t kGeometry = 160, kLabels = 32;

// Each figure starts here, so it does not depend on what an earlier drawing left set. IGrUnits
// maps the plot window to the 0..1200 by 0..1000 range all later coordinates use.
void setUp() {
    IGrClearArea();
    WGrTextFont(102, 1, 0.01333, 0.036);
    WGrTextFont(0.05, 0.11);
    IPgPlotPosition(0.05, 0.05, 0.95, 0.95);
    IGrUnits(0.0, 0.0, 1200.0, 1000.0);
    IGrLineThickness(2);
    IGrFillStyle(0, 2, 1);
    IGrColourN(kGeometry);
}

// A bar end is a circle of radius 12 user units, drawn in the fill style set up before it.
void bar(double x, double y) { IGrDrawCircle(x, y, 12.0); }

// A line with a zig-zag break: two pieces and the zig-zag between them.
void lines(std::initializer_list<std::array<double, 4>> segs) {
    // Each array is one segment, x1, y1, x2, y2, drawn in the order given.
    for (const auto& s : segs) IGrDrawLine(s[0], s[1], s[2], s[3]);
}

}  // namespace

void FIGEMBED(const int32_t& NRMJ, const int32_t& NCMJ, const REAL& M, const REAL& V, const REAL& N) {
    setUp();
    // Side view: member face, plate, the outer bar rows, cut edges.
    lines({{200, 250, 200, 370}});
    IGrRectangle(200, 370, 220, 630);
    lines({{200, 630, 200, 750}});
    IGrRectangle(220, 600, 450, 576);
    IGrRectangle(220, 400, 450, 424);
    lines({{510, 230, 510, 490}, {510, 510, 510, 770}, {510, 510, 530, 510}, {490, 490, 510, 490}, {530, 510, 490, 490}});
    lines({{180, 250, 345, 250}, {365, 250, 530, 250}, {345, 270, 345, 250}, {365, 250, 365, 230}, {345, 270, 365, 230}});
    lines({{180, 750, 345, 750}, {365, 750, 530, 750}, {345, 750, 345, 770}, {365, 730, 365, 750}, {345, 770, 365, 730}});
    // The outer rows at 400..424 and 576..600 are always drawn. A count of 3 to 5 adds inner rows
    // between them: for example, 4 rows add 458..482 and 517..541. Any other count keeps only the
    // outer two.
    switch (NRMJ) {
        case 3: IGrRectangle(220, 488, 450, 512); break;
        case 4:
            IGrRectangle(220, 458, 450, 482);
            IGrRectangle(220, 517, 450, 541);
            break;
        case 5:
            IGrRectangle(220, 440, 450, 464);
            IGrRectangle(220, 488, 450, 512);
            IGrRectangle(220, 535, 450, 559);
            break;
        default: break;
    }
    // Extension lines at 395 and 605 and a break-marked vertical at x 110 dimension the plate
    // height.
    lines({{110, 605, 200, 605}, {110, 395, 200, 395}, {110, 375, 110, 490}, {110, 510, 110, 625}, {90, 510, 110, 510},
           {110, 490, 130, 490}, {90, 510, 130, 490}});

    // Face view: the plate, the strips with their ticks and the bar ends.
    const bool shown = NCMJ >= 2 && NCMJ <= 4;
    // The plate widens with the column count: 160 units for 2, 280 for 3, 460 for 4. Any other
    // count draws no plate, strips or bars here.
    if (NCMJ == 2) IGrRectangle(700, 370, 860, 630);
    else if (NCMJ == 3) IGrRectangle(640, 370, 920, 630);
    else if (NCMJ == 4) IGrRectangle(640, 370, 1100, 630);
    if (shown) {
        // Each strip: its left and right edge and the tick lengths there.
        struct Strip { double left, right; };
        std::vector<Strip> strips;
        // Each strip lies between two neighbouring bar columns. For example, with 2 columns at 735
        // and 825, the strip spans 770 to 790.
        if (NCMJ == 2) strips = {{770, 790}};
        else if (NCMJ == 3) strips = {{725, 745}, {815, 835}};
        else strips = {{725, 745}, {995, 1015}};
        for (const Strip& s : strips) IGrRectangle(s.left, 395, s.right, 605);
        const double leftTick = NCMJ == 2 ? 13 : 14;
        // There are ten ticks per strip edge, at y 410, 430 … 590. Left ticks are 13 units long
        // for 2 columns and 14 otherwise; right ticks are always 10.
        for (int32_t i = 1; i <= 10; ++i) {
            const double y = 390 + 20 * i;
            for (const Strip& s : strips) {
                IGrDrawLine(s.left, y, s.left - leftTick, y);
                IGrDrawLine(s.right, y, s.right + 10, y);
            }
        }
        std::vector<double> xs;
        if (NCMJ == 2) xs = {735, 825};
        else if (NCMJ == 3) xs = {690, 780, 870};
        else xs = {690, 780, 960, 1050};
        // Row heights are the centres of the side view's rows: 588 and 412 always; 500 for 3; 470
        // and 529 for 4; 452, 500 and 547 for 5.
        std::vector<double> ys = {588, 412};
        if (NRMJ == 3) ys.push_back(500);
        else if (NRMJ == 4) ys.insert(ys.end(), {470, 529});
        else if (NRMJ == 5) ys.insert(ys.end(), {452, 500, 547});
        for (double y : ys)
            for (double x : xs) bar(x, y);
    }
    // The face edge at x 600, then the top and bottom cut lines and the right-hand edge, each with
    // its break mark.
    lines({{600, 250, 600, 750}});
    lines({{580, 250, 755, 250}, {775, 250, 1170, 250}, {755, 270, 755, 250}, {775, 250, 775, 230}, {755, 270, 775, 230}});
    lines({{580, 750, 755, 750}, {775, 750, 1170, 750}, {755, 750, 755, 770}, {775, 730, 775, 750}, {755, 770, 775, 730}});
    lines({{1150, 230, 1150, 490}, {1150, 510, 1150, 770}, {1150, 510, 1170, 510}, {1130, 490, 1150, 490},
           {1170, 510, 1130, 490}});

    // Forces and dimensions.
    IGrColourN(kLabels);
    // Forces are drawn only beyond 0.001 in magnitude; V's arrow runs down beside the face at x
    // 190.
    if (V > 0.001f) {
        IGrDrawArrow(190, 635, 190, 505, 1);
        IGrTextAt(170, 700, "V");
    }
    // The sign of N sets the arrow: negative points left, away from the face; positive points
    // right, towards it. Within 0.001 of zero, nothing is drawn.
    if (N < -0.001f) {
        IGrDrawArrow(75, 500, 1, 500, 1);
        IGrTextAt(25, 550, "N");
    } else if (N > 0.001f) {
        IGrDrawArrow(1, 500, 85, 500, 1);
        IGrTextAt(25, 550, "N");
    }
    if (M > 0.001f) {
        // The arc takes its own fill style, and setUp's style is restored at once, so later
        // rectangles are unaffected.
        IGrFillStyle(0, 3, 1);
        IGrDrawArc(200, 500, 150, 150, 60);
        IGrFillStyle(0, 2, 1);
        // The two strokes meet at (70.1, 425) and form the head of the moment arrow.
        lines({{50, 442, 70.1, 425}, {77, 448, 70.1, 425}});
        IGrTextAt(65, 620, "M");
    }
    // z spans the two outer bar rows, 412 and 588.
    lines({{520, 588, 580, 588}, {520, 412, 580, 412}, {560, 540, 560, 608}, {560, 392, 560, 460}});
    IGrTextAt(560, 500, "z");
    // Extension lines at 200, 220 and 450: t is the plate from 200 to 220, and la is the bar
    // length from 220 to 450.
    lines({{170, 120, 470, 120}, {200, 90, 200, 200}, {220, 90, 220, 200}, {450, 90, 450, 200}});
    IGrTextAt(175, 180, "t");
    IGrTextAt(330, 180, "la");
    // Restoring the geometry colour leaves the colour setUp chose for whatever is drawn next.
    IGrColourN(kGeometry);
}

// NRMJ, M and N are not read; the parameter list matches FIGEMBED's.
void FIGEMBEB(const int32_t& /*NRMJ*/, const int32_t& NCMJ, const int32_t& NBMJ, const REAL& /*M*/, const REAL& V,
              const REAL& /*N*/) {
    setUp();
    // Elevation: the member with its break marks, the plate on its bottom
    // face, the straight bars and the bent-up bar rising at 30 degrees.
    lines({{80, 900, 490, 900}, {510, 900, 920, 900}, {490, 920, 490, 900}, {510, 900, 510, 880}, {490, 920, 510, 880}});
    lines({{100, 600, 900, 600}, {100, 600, 100, 900}});
    lines({{900, 570, 900, 740}, {900, 760, 900, 930}, {900, 760, 920, 760}, {880, 740, 900, 740}, {920, 760, 880, 740}});
    IGrRectangle(240, 600, 560, 620);
    IGrRectangle(288, 620, 312, 860);
    // Without bent-up bars, the second straight bar starts at the plate, at 620. With them, it
    // starts at 644, above the bent bar's horizontal leg from 312 to 520, which then rises to the
    // right.
    if (NBMJ == 0) {
        IGrRectangle(488, 620, 512, 860);
    } else if (NBMJ >= 2) {
        IGrRectangle(488, 644, 512, 860);
        lines({{312, 644, 520, 644}, {520, 644, 826, 820}, {520, 620, 835, 800}, {826, 820, 835, 800}});
    }
    // Plan.
    IGrRectangle(240, 100, 560, 460);
    // In plan, the bent-up bars are strips from 315 to 830: two at 160 and 400, plus one at 280
    // for NBMJ 3.
    if (NBMJ == 2) {
        IGrRectangle(315, 150, 830, 170);
        IGrRectangle(315, 390, 830, 410);
    } else if (NBMJ == 3) {
        IGrRectangle(315, 150, 830, 170);
        IGrRectangle(315, 270, 830, 290);
        IGrRectangle(315, 390, 830, 410);
    }
    // The four corner bars are always drawn. Three per row add a pair at x 400; four add pairs at
    // 367 and 433, splitting 300..500 into thirds.
    bar(300, 340);
    bar(500, 340);
    bar(300, 220);
    bar(500, 220);
    if (NCMJ == 3) {
        bar(400, 340);
        bar(400, 220);
    } else if (NCMJ == 4) {
        bar(367, 340);
        bar(367, 220);
        bar(433, 340);
        bar(433, 220);
    }

    // Labels.
    IGrColourN(kLabels);
    if (V > 0.001f) {
        IGrDrawArrow(500, 550, 400, 550, 1);
        IGrTextAt(550, 550, "V");
    }
    // Labels use a smaller font from here on; setUp resets it for the next figure.
    WGrTextFont(0.04, 0.09);
    lines({{340, 880, 575, 880}, {340, 880, 300, 840}, {540, 880, 500, 840}});
    IGrTextAt(620, 880, "As");
    // The angle α, the Asb leader and the la1 dimension along the slope appear only with bent-up
    // bars.
    if (NBMJ >= 2) {
        IGrDrawArc(520, 624, 150, 0, 30);
        lines({{700, 730, 760, 730}, {565, 620, 770, 620}});
        IGrTextAt(700, 670, "α");
        IGrTextAt(820, 730, "Asb");
        lines({{505, 670, 800, 850}, {783, 875, 813, 830}, {490, 695, 518, 650}});
        IGrTextAt(600, 770, "la1");
    }
    lines({{190, 600, 190, 860}, {150, 860, 260, 860}, {180, 620, 230, 620}});
    lines({{100, 500, 300, 500}, {100, 480, 100, 570}, {300, 480, 300, 570}});
    IGrTextAt(200, 530, "c1");
    lines({{300, 30, 500, 30}, {300, 80, 300, 10}, {500, 80, 500, 10}});
    // b1 spans 300 to 500. With 3 or 4 bars per row, ticks mark the inner bars and the label moves
    // right to 550.
    if (NCMJ == 2) {
        IGrTextAt(400, 65, "b1");
    } else if (NCMJ == 3) {
        lines({{400, 80, 400, 10}});
        IGrTextAt(550, 65, "b1");
    } else if (NCMJ == 4) {
        lines({{367, 80, 367, 10}, {433, 80, 433, 10}});
        IGrTextAt(550, 65, "b1");
    }
    lines({{190, 220, 190, 340}, {150, 340, 230, 340}, {150, 220, 230, 220}});
    if (NBMJ >= 2) lines({{880, 160, 880, 400}, {850, 400, 900, 400}, {850, 160, 900, 160}});
    // Text is turned to 90 degrees for the vertical dimension labels, then set back to 0 after
    // them.
    IGrTextPlacement(1, 90, 0, 1);
    IGrTextAt(150, 270, "b");
    IGrTextAt(150, 615, "t");
    IGrTextAt(150, 730, "la");
    // For 2 bent bars, one b2 spans 160..400. For 3, a line at 280 splits it into two b2 labels,
    // and the d tick moves to the middle strip.
    if (NBMJ == 2) {
        IGrTextAt(920, 283, "b2");
        lines({{620, 148, 620, 172}});
        IGrTextAt(650, 200, "d");
    } else if (NBMJ >= 3) {
        lines({{850, 280, 900, 280}});
        IGrTextAt(840, 225, "b2");
        IGrTextAt(840, 340, "b2");
        lines({{620, 268, 620, 292}});
        IGrTextAt(650, 320, "d");
    }
    IGrTextPlacement(1, 0, 0, 1);
    IGrColourN(kGeometry);
}

}  // namespace woj
