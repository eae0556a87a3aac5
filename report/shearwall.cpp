// Plan of a shear-wall boundary element: confined or detailing element at a
// plain wall end, a T junction or an L corner.
#include <functional>

#include "report/pic.h"
#include "report/report.h"
#include "runtime/units.h"

namespace woj {

using pic::put;

namespace {

void vertical(int32_t x, int32_t y, int32_t l) { pic::line4("0,1", x, y, l); }
void horizontal(int32_t x, int32_t y, int32_t l) { pic::line4("1,0", x, y, l); }
void label(int32_t x, int32_t y, int32_t v) { pic::label(4, 4, x, y, v); }

// A family of n bar lines: k = 1..n when n is 1 to 5, nothing otherwise.
void family(int32_t n, const std::function<void(int32_t k, int32_t n)>& draw) {
    if (n < 1 || n > 5) return;
    for (int32_t k = 1; k <= n; ++k) draw(k, n);
}

struct Wall {
    int32_t LE = 0, LF = 0, LQ = 0, LP = 0, LR = 0, LM = 0;
};

// Lengths in mm of the wall part. For a detailing element at a T junction or
// an L corner, K3 0 or 1 selects the minimum lengths; otherwise the confined
// element's lengths hold.
Wall wallLengths(int32_t KT, int32_t KB, int32_t K3, int32_t IB, int32_t IH, int32_t& ILC) {
    Wall w;
    const bool min0 = KT == 2 && K3 == 0, min1 = KT == 2 && K3 == 1;
    if (KB == 1) {
        if (KT == 2) {
            ILC = IB < 400 ? 800 : 2 * IB;
            w.LF = IB < 400 ? 400 : IB;
        }
        w.LM = ILC < 1200 ? 1200 : ILC;
    } else if (KB == 2) {
        w.LE = IH < 300 ? 300 : IH;
        if (min0) {
            w.LF = IH < 200 ? 400 - IH : 200;
            if (IH + w.LF < IB) w.LF = IB - IH;
        } else if (min1) {
            w.LF = 300;
        } else {
            w.LF = IB < 300 ? 300 : IB;
        }
        w.LQ = IH < 300 ? IB + 600 : IB + 2 * IH;
        w.LP = IB + IH + 300;
        w.LR = w.LQ + 600;
        w.LM = pic::max2(w.LP, w.LR);
    } else if (KB == 3) {
        if (min0) {
            w.LE = IH < 200 ? 400 - IH : 200;
            w.LF = IB < 200 ? 400 - IB : 200;
        } else if (min1) {
            w.LE = 300;
            w.LF = 300;
        } else {
            w.LE = IH < 300 ? 300 : IH;
            w.LF = IB < 300 ? 300 : IB;
        }
        w.LQ = IH < 300 ? IB + 300 : IB + IH;
        w.LP = IB < 300 ? IH + 300 : IB + IH;
        w.LM = pic::max2(w.LQ, w.LP) + 600;
    }
    return w;
}

// Where the plan stands on the picture and how large its parts are drawn:
// the element's thickness PT along the wall, the other leg's PB, the zones'
// PE and PF, the confined element's extent PC, the flange's PQ and PR, the
// hoops' inset D and the scale SC.
struct Plan {
    int32_t X0 = 0, Y0 = 0, PT = 0, PB = 0, PE = 0, PF = 0, PC = 0, PQ = 0, PR = 0, D = 2;
    REAL SC = 1.0f;
};

// The bars and hoops drawn: the families (1 to 5 lines each) and the sizes
// labelled.
struct Bars {
    int32_t I2, N3, I4, I5, IB, IH, ILC;
};

// The flange reaches 0.4 PR above and below the web.
constexpr float kChord = 0.4f;

Plan planOf(int32_t KT, int32_t KB, int32_t IB, int32_t IH, int32_t ILC, const Wall& w) {
    Plan p;
    if (IB > 500) p.D = (IB * p.D) / 500;
    if (IH > 500) p.D = (IH * p.D) / 500;
    const int32_t MX = IH > w.LM ? IH : w.LM;
    if (w.LM > 800 || IH > 800) p.SC = 130.0 / (MX + 20);
    if (KB == 1) {
        p.PT = pic::scaledStored(IB, p.SC);
        p.PC = pic::scaled(ILC, p.SC);
        p.PF = KT == 2 ? pic::scaled(w.LF, p.SC) : p.PC / 2;
        p.X0 = 70 - p.PC / 2;
        p.Y0 = KT == 2 ? 60 : 20;
    } else {
        p.PT = pic::scaledStored(IH, p.SC);
        p.PB = pic::scaled(IB, p.SC);
        p.PE = pic::scaled(w.LE, p.SC);
        p.PF = pic::scaled(w.LF, p.SC);
        p.PQ = pic::scaled(w.LQ, p.SC);
        p.PR = pic::scaled(w.LR, p.SC);
        p.X0 = 70 - p.PQ / 2;
        p.Y0 = KT == 2 ? 60 : 50;
    }
    return p;
}

// Where the dimensions of an L corner stand: the width line `below` YB with
// ticks from `tickFrom` below it, `tickLength` long; the width labels
// `labelBelow` YB, moved left by `shiftLeg` and `shiftZone`; the side labels
// `sideLeft` of X0.
struct LCornerPlaces {
    int32_t below, tickFrom, tickLength, labelBelow, shiftLeg, shiftZone, sideLeft;
};

// Dimensions of an L corner whose lower leg's face is at YB: widths under
// the legs, depths beside them.
void lCornerDimensions(const LCornerPlaces& at, const Plan& p, int32_t YB, const Bars& bars, const Wall& w) {
    const int32_t X0 = p.X0, PT = p.PT, PB = p.PB, PE = p.PE, PF = p.PF;
    horizontal(X0 - 5, YB - at.below, PT + PF + 10);
    vertical(X0, YB - at.tickFrom, at.tickLength);
    vertical(X0 + PT, YB - at.tickFrom, at.tickLength);
    vertical(X0 + PT + PF, YB - at.tickFrom, at.tickLength);
    label(X0 + PT / 2 - at.shiftLeg, YB - at.labelBelow, bars.IH);
    label(X0 + PT + PF / 2 - at.shiftZone, YB - at.labelBelow, w.LF);
    vertical(X0 - 10, YB - 5, PB + PE + 10);
    label(X0 - at.sideLeft, YB + PB / 2, bars.IB);
    label(X0 - at.sideLeft, p.Y0 + PE / 2 - 10, w.LE);
    horizontal(X0 - 15, YB + PB + PE, 10);
    horizontal(X0 - 15, YB + PB, 10);
    horizontal(X0 - 15, YB, 10);
}

// A confined element at an L corner.
void confinedCorner(const Plan& p, const Wall& w, const Bars& bars) {
    const int32_t YB = p.Y0 - p.PB - 5;
    const int32_t YT = INT(p.Y0 + p.PE - 5 + 60 * p.SC);
    put(R"(\thicklines)");
    vertical(p.X0, YB, YT - YB);
    vertical(p.X0 + p.PT, YB + p.PB, YT - YB - p.PB);
    horizontal(p.X0 + p.PT, YB + p.PB, 120 - p.PT);
    horizontal(p.X0, YB, 120);
    WAVELINE(p.X0 + 120, YB, p.X0 + 120, YB + p.PB);
    WAVELINE(p.X0, YT, p.X0 + p.PT, YT);
    TEXRECTANGLE(p.X0 + p.D, YB + p.D, p.X0 + p.PT - p.D, YB + p.PB + p.PE);
    TEXRECTANGLE(p.X0 + p.D, YB + p.D, p.X0 + p.PT + p.PF, YB + p.PB - p.D);
    family(bars.I2, [&](int32_t k, int32_t n) {
        vertical(p.X0 + p.PT + (k * p.PF) / (n + 1), YB + p.D, p.PB - 2 * p.D);
    });
    family(bars.N3, [&](int32_t k, int32_t n) {
        horizontal(p.X0 + p.D, YB + p.PB + (k * p.PE) / (n + 1), p.PT - 2 * p.D);
    });
    family(bars.I4, [&](int32_t k, int32_t n) {
        vertical(p.X0 + (k * p.PT) / (n + 1), YB + p.D, p.PB + p.PE - p.D);
    });
    family(bars.I5, [&](int32_t k, int32_t n) {
        horizontal(p.X0 + p.D, YB + (k * p.PB) / (n + 1), p.PT + p.PF - p.D);
    });
    lCornerDimensions({10, 15, 10, 20, 5, 5, 30}, p, YB, bars, w);
}

// A confined element at a T junction.
void confinedT(const Plan& p, const Wall& w, const Bars& bars) {
    const int32_t YB = INT(p.Y0 - kChord * p.PR), YT = INT(p.Y0 + kChord * p.PR);
    vertical(p.X0, YB, YT - YB);
    vertical(p.X0 + p.PT, YB, p.Y0 - p.PB / 2 - YB);
    horizontal(p.X0 + p.PT, p.Y0 - p.PB / 2, p.PT - p.X0 + 90);
    horizontal(p.X0 + p.PT, p.Y0 + p.PB / 2, p.PT - p.X0 + 90);
    vertical(p.X0 + p.PT, p.Y0 + p.PB / 2, YT - (p.Y0 + p.PB / 2));
    WAVELINE(2 * p.PT + 90, p.Y0 - p.PB / 2, 2 * p.PT + 90, p.Y0 + p.PB / 2);
    WAVELINE(p.X0, YT, p.X0 + p.PT, YT);
    WAVELINE(p.X0, YB, p.X0 + p.PT, YB);
    TEXRECTANGLE(p.X0 + p.D, p.Y0 - p.PQ / 2, p.X0 + p.PT - p.D, p.Y0 + p.PQ / 2);
    TEXRECTANGLE(p.X0 + p.D, p.Y0 - p.PB / 2 + p.D, p.X0 + p.PT + p.PF - p.D, p.Y0 + p.PB / 2 - p.D);
    family(bars.I2, [&](int32_t k, int32_t n) {
        vertical(p.X0 + p.PT + (k * p.PF) / (n + 1), p.Y0 - p.PB / 2 + p.D, p.PB - 2 * p.D);
    });
    family(bars.N3, [&](int32_t k, int32_t n) {
        horizontal(p.X0 + p.D, p.Y0 + p.PB / 2 + (k * p.PE) / (n + 1), p.PT - 2 * p.D);
    });
    family(bars.N3, [&](int32_t k, int32_t n) {
        horizontal(p.X0 + p.D, p.Y0 - p.PB / 2 - (k * p.PE) / (n + 1), p.PT - 2 * p.D);
    });
    family(bars.I4, [&](int32_t k, int32_t n) { vertical(p.X0 + (k * p.PT) / (n + 1), p.Y0 - p.PQ / 2, p.PQ); });
    // The ⑤ lines spread about the web's axis, from the top down.
    family(bars.I5, [&](int32_t k, int32_t n) {
        const int32_t offsets[5][5] = {
            {0},
            {p.PB / 6, -(p.PB / 6)},
            {p.PB / 4, -(p.PB / 4), 0},
            {(3 * p.PB) / 10, p.PB / 10, -(p.PB / 10), -((3 * p.PB) / 10)},
            {p.PB / 3, p.PB / 6, 0, -(p.PB / 6), -(p.PB / 3)},
        };
        horizontal(p.X0 + p.D, p.Y0 + offsets[n - 1][k - 1], p.PT + p.PF - 2 * p.D);
    });
    horizontal(p.X0 - 5, -9, p.PT + p.PF - 2 * p.D + 10);
    vertical(p.X0, -15, 10);
    vertical(p.X0 + p.PT, -15, 10);
    vertical(p.X0 + p.PT + p.PF - p.D, -15, 30);
    label(p.X0 + p.PT / 2 - 5, -18, bars.IH);
    label(p.X0 + p.PT + p.PF / 2 - 8, -18, w.LF);
    horizontal(3, p.Y0 - p.PB / 2, 10);
    label(-11, p.Y0 + p.PB / 2 + p.PE / 2, w.LE);
    horizontal(3, p.Y0 + p.PB / 2, 10);
    label(-11, p.Y0 - p.PB / 2 - p.PE / 2, w.LE);
    vertical(6, p.Y0 - p.PQ / 2 - 5, p.PQ + 10);
    label(-11, p.Y0, bars.IB);
    horizontal(3, p.Y0 - p.PQ / 2, 10);
    horizontal(3, p.Y0 + p.PQ / 2, 10);
}

// A confined element at a plain wall end.
void confinedEnd(const Plan& p, const Wall& /*w*/, const Bars& bars) {
    TEXRECTANGLE(p.X0 + p.D, p.Y0 + p.D, p.X0 + p.D + p.PF, p.Y0 + p.PT);
    family(bars.I2, [&](int32_t k, int32_t n) {
        const int32_t kk = n == 2 ? 3 - k : k;   // the pair is drawn right to left
        vertical(p.X0 + p.D + (kk * p.PF) / (n + 1), p.Y0 + p.D, p.PT - p.D);
    });
    family(bars.N3, [&](int32_t k, int32_t n) {
        const int32_t y = n == 1 ? p.Y0 + p.PT / 2 + p.D / 2 : p.Y0 + p.D + (k * (p.PT - p.D)) / (n + 1);
        horizontal(p.X0 + p.D, y, p.PF);
    });
    put(R"(\color{blue})");
    put(R"(\thinlines)");
    horizontal(p.X0, p.Y0, p.PC);
    horizontal(p.X0, p.Y0 + p.PT + p.D, p.PC);
    vertical(p.X0, p.Y0, p.PT + p.D);
    WAVELINE(p.X0 + p.PC, p.Y0, p.X0 + p.PC, p.Y0 + p.PT + 8);
    put(R"(\color{black})");
    horizontal(p.X0 - 5, p.Y0 - 10, p.PF + 10);
    vertical(p.X0, p.Y0 - 23, 20);
    vertical(p.X0 + p.PF + p.D, p.Y0 - 15, 12);
    horizontal(p.X0 - 5, p.Y0 - 20, p.PC + 5);
    vertical(p.X0 + p.PC, p.Y0 - 23, 15);
    label(p.X0 + p.PF / 2, p.Y0 - 8, bars.ILC / 2);
    label(p.X0 + p.PC / 2 + 10, p.Y0 - 18, bars.ILC);
    label(p.X0 + p.PC + 15, p.Y0 + p.PT / 2, bars.IB);
}

// A detailing element at a plain wall end.
void detailingEnd(const Plan& p, const Wall& w, const Bars& bars) {
    put(R"(\color{blue})");
    TEXRECTANGLE(p.X0, p.Y0 - p.PT / 2, p.X0 + p.PF, p.Y0 + p.PT / 2);
    for (int32_t i = 1; i <= 8; ++i) horizontal(p.X0, p.Y0 + p.PT / 2 - i * (p.PT / 8), p.PF);
    put(R"(\color{black})");
    horizontal(p.X0, p.Y0 - p.PT / 2, p.PC);
    horizontal(p.X0, p.Y0 + p.PT / 2, p.PC);
    put(R"(\thinlines)");
    WAVELINE(p.X0 + p.PC, p.Y0 - p.PT / 2, p.X0 + p.PC, p.Y0 + p.PT / 2);
    horizontal(p.X0 - 5, p.Y0 - p.PT / 2 - 10, p.PF + 10);
    vertical(p.X0, p.Y0 - p.PT / 2 - 15, 12);
    vertical(p.X0 + p.PF, p.Y0 - p.PT / 2 - 15, 12);
    label(p.X0 + p.PF / 2 - 5, p.Y0 - p.PT / 2 - 20, w.LF);
    vertical(p.X0 - 8, p.Y0 - p.PT / 2 - 5, p.PT + 15);
    horizontal(p.X0 - 12, p.Y0 - p.PT / 2, 10);
    horizontal(p.X0 - 12, p.Y0 + p.PT / 2, 10);
    label(p.X0 - 25, p.Y0, bars.IB);
}

// A detailing element at a T junction.
void detailingT(const Plan& p, const Wall& w, const Bars& bars) {
    const int32_t YB = INT(p.Y0 - kChord * p.PR), YT = INT(p.Y0 + kChord * p.PR);
    vertical(p.X0, YB, YT - YB);
    vertical(p.X0 + p.PT, YB, p.Y0 - p.PB / 2 - YB);
    horizontal(p.X0 + p.PT, p.Y0 - p.PB / 2, 90);
    horizontal(p.X0 + p.PT, p.Y0 + p.PB / 2, 90);
    vertical(p.X0 + p.PT, p.Y0 + p.PB / 2, YT - p.Y0 - p.PB / 2);
    put(R"(\thinlines)");
    WAVELINE(p.X0 + p.PT + 90, p.Y0 - p.PB / 2, p.X0 + p.PT + 90, p.Y0 + p.PB / 2);
    WAVELINE(p.X0, YT, p.X0 + p.PT, YT);
    WAVELINE(p.X0, YB, p.X0 + p.PT, YB);
    put(R"(\thicklines)");
    put(R"(\color{blue})");
    TEXRECTANGLE(p.X0, p.Y0 - p.PB / 2, p.X0 + p.PT + p.PF, p.Y0 + p.PB / 2);
    for (int32_t i = 1; i <= 8; ++i) horizontal(p.X0, p.Y0 + p.PB / 2 - i * (p.PB / 8), p.PT + p.PF);
    put(R"(\color{black})");
    put(R"(\thinlines)");
    horizontal(p.X0 - 5, -4, p.PT + p.PF + 10);
    vertical(p.X0, -8, 10);
    vertical(p.X0 + p.PT, -8, 10);
    vertical(p.X0 + p.PT + p.PF, -8, 10);
    label(p.X0 + p.PT / 2 - 5, -14, bars.IH);
    label(p.X0 + p.PT + p.PF / 2 - 5, -14, w.LF);
    vertical(p.X0 + p.PT + 105, p.Y0 - p.PB / 2 - 5, p.PB + 10);
    horizontal(p.X0 + p.PT + 100, p.Y0 - p.PB / 2, 10);
    horizontal(p.X0 + p.PT + 100, p.Y0 + p.PB / 2, 10);
    label(p.X0 + p.PT + 108, p.Y0, bars.IB);
}

// A detailing element at an L corner.
void detailingCorner(const Plan& p, const Wall& w, const Bars& bars) {
    const int32_t YB = p.Y0 - p.PB - 5, YT = p.Y0 + p.PE + 30;
    vertical(p.X0, YB, YT - YB);
    vertical(p.X0 + p.PT, YB + p.PB, YT - YB - p.PB);
    horizontal(p.X0 + p.PT, YB + p.PB, 90);
    horizontal(p.X0, YB, p.PT + 90);
    WAVELINE(p.X0 + p.PT + 90, YB, p.X0 + p.PT + 90, YB + p.PB);
    WAVELINE(p.X0, YT, p.X0 + p.PT, YT);
    put(R"(\color{blue})");
    vertical(p.X0 + p.PT + p.PF, YB, p.PB);
    horizontal(p.X0, YB + p.PB + p.PE, p.PT);
    // The zone covers the upright leg up to p.PE above the lower leg and
    // the lower leg out to p.PF: hatch lines in the lower leg reach the
    // zone's end line.
    const int32_t step = (p.PB + p.PE) / 10;
    for (int32_t i = 1; i <= 10; ++i)
        horizontal(p.X0, YB + p.PB + p.PE - i * step, i * step <= p.PE ? p.PT : p.PT + p.PF);
    put(R"(\color{black})");
    put(R"(\thinlines)");
    lCornerDimensions({20, 25, 15, 17, 3, 7, 27}, p, YB, bars, w);
}

}  // namespace

void TEXFSTRIPW(const int32_t& KT, const int32_t& KB, const int32_t& K3, const int32_t& IB,
                const int32_t& IH, const int32_t& I2, const int32_t& I3, const int32_t& I4,
                const int32_t& I5, int32_t& ILC) {
    put(R"(\begin{picture}(120,120)(0,0))");
    put(R"(\color{black})");
    put(R"(\thicklines)");
    const int32_t N3 = KB == 2 ? I3 / 2 : I3;
    const Wall w = wallLengths(KT, KB, K3, IB, IH, ILC);
    const Plan p = planOf(KT, KB, IB, IH, ILC, w);
    WR(77, " KT,KB,IB,IH,I2,I3,I4,I5=", Iw(5, KT), Iw(5, KB), Iw(5, IB), Iw(5, IH), Iw(5, I2), Iw(5, N3),
       Iw(5, I4), Iw(5, I5), " L2=", Fw(7, 0, p.PF));
    put(R"(\color{black})");
    const Bars bars{I2, N3, I4, I5, IB, IH, ILC};
    if (KT == 1 && KB == 3) confinedCorner(p, w, bars);
    else if (KT == 1 && KB == 2) confinedT(p, w, bars);
    else if (KT == 1 && KB == 1) confinedEnd(p, w, bars);
    else if (KT == 2 && KB == 1) detailingEnd(p, w, bars);
    else if (KT == 2 && KB == 2) detailingT(p, w, bars);
    else if (KT == 2 && KB == 3) detailingCorner(p, w, bars);
    put(R"(\end{picture})");
}

}  // namespace woj
