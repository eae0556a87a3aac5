// Member end at the anchorage, and a bearing plate with its distribution
// area: plates, base outlines, duct holes and the indirect-reinforcement mesh.
#include <algorithm>
#include <cmath>

#include "basis/anchorplates.h"
#include "preview/detail.h"
#include "preview/preview.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// Both previews set the canvas up in this order, with a smaller font.
void openLocalCanvas() {
    IPgPlotPosition(0.05, 0.05, 0.95, 0.95);
    IGrUnits(0.0, 0.0, 1000.0, 1000.0);
    IGrClearArea();
    preview::previewFont(0.00333, 0.009, 0.05, 0.11);
    IGrLineThickness(2);
}

// Rectangle w x h centred on (500, 500).
void centredRectangle(REAL w, REAL h) {
    IGrRectangle(REAL(500.0f - w / 2), REAL(500.0f - h / 2), REAL(500.0f + w / 2),
                 REAL(500.0f + h / 2));
}

}  // namespace

void FIGLOC(const int32_t& KEYID, const int32_t& IB, const int32_t& IH, const int32_t& IH2,
            const int32_t& JU, const int32_t& JD, const int32_t& L1, const int32_t& N1,
            const int32_t& L2, const int32_t& N2) {
    preview::KeptInField kept;
    REAL s = 1.0f;
    const int32_t m = std::max(IB, IH2);
    if (m > 800) s = 1000.0f / (m + 200.0f);
    const PlateCentres at = KEYID == 302 ? circularPlateCentres(IB, IH, IH2, JU) : PlateCentres{};
    // A duct wider than the member (no section has one) is drawn as wide as
    // the member, not past it.
    const double duct = std::min(double(JD), KEYID == 302 ? double(IH) : std::min(double(IB), double(IH)));
    const double plate = std::abs(double(IB)) / 2, hole = std::abs(duct) / 2;
    // How far the figure reaches from its centre (mm): the base, the plate
    // (the circular plates to the far edge of the one standing farthest
    // out), the ducts and the mesh. Room is left for the labels: the width
    // under it, the height right of it, and the base's height beside that
    // or, where the two do not fit there, left of the figure.
    double reachX = std::abs(double(L1)) / 2, reachY = std::max(std::abs(double(L2)) / 2, std::abs(double(IH2)) / 2);
    if (KEYID == 302) {
        reachX = std::max(reachX, std::abs(double(IH)) / 2);
        for (int32_t i = 0; i < at.count; ++i) {
            reachX = std::max(reachX, std::abs(at.x[i]) + std::max(plate, hole));
            reachY = std::max(reachY, std::abs(at.y[i]) + std::max(plate, hole));
        }
    } else {
        reachX = std::max({reachX, plate, (JU == 2 ? 0.5 * plate : 0.0) + hole});
        reachY = std::max({reachY, std::abs(double(IH)) / 2, hole});
    }
    s = preview::roomForLabels(s, {{reachX * s}, {reachY * s}});
    const REAL D = IB * s, H = IH * s, H2 = IH2 * s, l1 = L1 * s, l2 = L2 * s;
    const REAL d = std::min(REAL(JD * s), KEYID == 302 ? H : std::min(D, H));

    openLocalCanvas();
    IGrColourN(160);
    if (KEYID == 201 || KEYID == 202 || KEYID == 301) {
        centredRectangle(D, H2);
        centredRectangle(D, H);
        if (JU == 2) {
            IGrDrawCircle(REAL(500.0f - 0.25f * D), 500.0f, REAL(d / 2));
            IGrDrawCircle(REAL(500.0f + 0.25f * D), 500.0f, REAL(d / 2));
        } else {
            IGrDrawCircle(500.0f, 500.0f, REAL(d / 2));
        }
    } else if (KEYID == 302) {
        // The plates where the calculation and the sheet's picture take them,
        // each with its duct at its centre.
        REAL cx[2] = {500.0f, 500.0f}, cy[2] = {500.0f, 500.0f};
        for (int32_t i = 0; i < at.count; ++i) {
            cx[i] = 500.0 + at.x[i] * s;
            cy[i] = 500.0 + at.y[i] * s;
        }
        for (int32_t i = 0; i < at.count; ++i) IGrDrawCircle(cx[i], cy[i], REAL(D / 2));
        centredRectangle(H, H2);
        for (int32_t i = 0; i < at.count; ++i) IGrDrawCircle(cx[i], cy[i], REAL(d / 2));
    }

    IGrColourN(223);
    IGrFillStyle(0, 2, 2);
    IGrLineStyle(0);
    IGrColourN(32);
    preview::drawMesh(l1, N1, l2, N2);

    // The first label keeps the text placement the caller left. Under the
    // base, then the upright ones right of the figure, each clear of what
    // stands before it. 301 and 302 show three sizes and say which each is,
    // as their dialogs and sheets name them (two bare numbers side by side,
    // or a plate diameter where a height would stand, read as the wrong
    // sizes); 201 and 202 show a width under and a height beside.
    IGrColourN(223);
    using preview::kLabelGap, preview::kLabelInk, preview::namedSize;
    const REAL below = preview::labelBelow(500.0 - H2 / 2 - 100.0, 500.0 - reachY * s);
    const double right = 500.0 + reachX * s;
    if (KEYID == 302) {
        // The base's width under it and its height beside it, square or not;
        // the plates' diameter above them.
        namedSize(500.0, below, "h", IH);
        namedSize(500.0, preview::labelAbove(500.0 + H2 / 2 + 100.0, 500.0 + reachY * s), "D", IB);
        preview::centredText(90.0f);
        namedSize(preview::labelRightOf(840.0, right), 500.0, "h2", IH2);
        preview::centredText(0.0f);
        return;
    }
    // Both upright labels right of the figure where they fit there side by
    // side, 30 apart; else the base's height goes left of it.
    const bool second = IH2 != IH, together = second && preview::roomRightOf(right + kLabelGap + kLabelInk);
    const REAL first = preview::labelRightOf(together ? std::min(840.0, 1000.0 - preview::kLabelEdge - kLabelInk -
                                                                            kLabelGap - kLabelInk / 2)
                                                      : 840.0,
                                             right);
    const REAL third = together ? preview::labelRightOf(940.0, first + kLabelInk / 2)
                                : preview::labelLeftOf(60.0, 500.0 - reachX * s);
    if (KEYID == 301) {
        namedSize(500.0, below, "b1", IB);
        preview::centredText(90.0f);
        namedSize(first, 500.0, "h1", IH);
        if (second) namedSize(third, 500.0, "h2", IH2);
    } else {
        if (KEYID == 201 || KEYID == 202) {
            IGrTextInteger(500.0f, below, IB, 5);
            preview::centredText(90.0f);
            IGrTextInteger(first, 500.0f, IH, 5);
        }
        if (second) IGrTextInteger(third, 500.0f, IH2, 5);
    }
    preview::centredText(0.0f);
}

void FIGLOCC(const int32_t& KIND, const int32_t& IB, const int32_t& IH, const int32_t& IDL,
             const int32_t& IDT, const int32_t& IDB, const int32_t& IDR, const int32_t& L1,
             const int32_t& N1, const int32_t& L2, const int32_t& N2) {
    preview::KeptInField kept;
    REAL s = 1.0f;
    const double m = std::max(double(IB) + IDL + IDR, double(IDB) + IH + IDT);
    if (m > 800.0) s = 1000.0f / (m + 200.0f);
    // The plate stands at the centre: margins of unequal size reach further
    // on one side than the sum allows for, and shrink the figure to fit.
    const double half = std::max({IB / 2.0 + IDL, IB / 2.0 + IDR, IH / 2.0 + IDT, IH / 2.0 + IDB});
    if (half * s > 480.0) s = REAL(480.0 / half);
    const REAL B = IB * s, H = IH * s, cl = IDL * s, ct = IDT * s, cb = IDB * s, cr = IDR * s;
    const REAL l1 = L1 * s, l2 = L2 * s;
    const bool mesh = N1 > 0 && N2 > 0, plain = N1 == 0 && N2 == 0;

    openLocalCanvas();
    IGrFillStyle(1, 2, 1);
    IGrColourN(160);
    if (mesh) centredRectangle(B, H);
    if (plain) IGrDrawCircle(500.0f, 500.0f, REAL(B / 2));

    IGrColourN(223);
    IGrFillStyle(0, 2, 2);
    // The margins are symmetric: each pair of opposite sides takes the
    // smaller distance, capped at the smaller plate side.
    const REAL mside = std::min(B, H);
    const REAL cv = std::min({mside, ct, cb}), ch = std::min({mside, cl, cr});
    const REAL wh = B + 2 * ch, wv = H + 2 * cv;
    if (mesh) {
        IGrLineStyle(2);
        centredRectangle(wh, wv);
        IGrLineStyle(0);
        IGrRectangle(REAL(500.0f - B / 2 - cl), REAL(500.0f - H / 2 - cb), REAL(500.0f + B / 2 + cr),
                     REAL(500.0f + H / 2 + ct));
    } else if (plain) {
        const REAL c = std::min({B, ct, cb, cl, cr});
        IGrLineStyle(2);
        IGrDrawCircle(500.0f, 500.0f, REAL(B / 2 + c + 10.0f));
        IGrLineStyle(0);
        // The plate diameter stands for both plate sides.
        IGrRectangle(REAL(500.0f - B / 2 - cl), REAL(500.0f - B / 2 - cb), REAL(500.0f + B / 2 + cr),
                     REAL(500.0f + B / 2 + ct));
    }

    IGrColourN(32);
    if (mesh) preview::drawMesh(l1, N1, l2, N2);
    if (plain && KIND != 88) IGrDrawCircle(500.0f, 500.0f, REAL(H / 2));

    IGrColourN(223);
    IGrFillStyle(3, 2, 2);
    preview::centredText(0.0f);
    IGrTextInteger(500.0f, REAL(500.0f - B / 2 - cb + 65.0f), IB, 5);
    preview::centredText(90.0f);
    if (mesh) IGrTextInteger(std::min(REAL(500.0f + 0.7f * wh), REAL(900.0f)), 500.0f, IH, 5);
    preview::centredText(0.0f);
}

}  // namespace woj
