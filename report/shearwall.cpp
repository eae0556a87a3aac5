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

// Where the dimensions of an L corner stand: the width line `below` YB with
// ticks from `tickFrom` below it, `tickLength` long; the width labels
// `labelBelow` YB, moved left by `shiftLeg` and `shiftZone`; the side labels
// `sideLeft` of X0.
struct LCornerPlaces {
    int32_t below, tickFrom, tickLength, labelBelow, shiftLeg, shiftZone, sideLeft;
};

// Dimensions of an L corner: widths under the legs, depths beside them.
void lCornerDimensions(const LCornerPlaces& at, int32_t X0, int32_t Y0, int32_t YB, int32_t PT, int32_t PB,
                       int32_t PE, int32_t PF, int32_t IB, int32_t IH, const Wall& w) {
    horizontal(X0 - 5, YB - at.below, PT + PF + 10);
    vertical(X0, YB - at.tickFrom, at.tickLength);
    vertical(X0 + PT, YB - at.tickFrom, at.tickLength);
    vertical(X0 + PT + PF, YB - at.tickFrom, at.tickLength);
    label(X0 + PT / 2 - at.shiftLeg, YB - at.labelBelow, IH);
    label(X0 + PT + PF / 2 - at.shiftZone, YB - at.labelBelow, w.LF);
    vertical(X0 - 10, YB - 5, PB + PE + 10);
    label(X0 - at.sideLeft, YB + PB / 2, IB);
    label(X0 - at.sideLeft, Y0 + PE / 2 - 10, w.LE);
    horizontal(X0 - 15, YB + PB + PE, 10);
    horizontal(X0 - 15, YB + PB, 10);
    horizontal(X0 - 15, YB, 10);
}

}  // namespace

void TEXFSTRIPW(const int32_t& KT, const int32_t& KB, const int32_t& K3, const int32_t& IB,
                const int32_t& IH, const int32_t& I2, const int32_t& I3, const int32_t& I4,
                const int32_t& I5, int32_t& ILC) {
    put(R"(\begin{picture}(120,120)(0,0))");
    put(R"(\color{black})");
    put(R"(\thicklines)");

    int32_t D = 2;
    if (IB > 500) D = (IB * D) / 500;
    if (IH > 500) D = (IH * D) / 500;
    const int32_t N3 = KB == 2 ? I3 / 2 : I3;
    const Wall w = wallLengths(KT, KB, K3, IB, IH, ILC);
    const int32_t MX = IH > w.LM ? IH : w.LM;
    REAL SC = 1.0f;
    if (w.LM > 800 || IH > 800) SC = 130.0 / (MX + 20);

    int32_t PT, PB = 0, PE = 0, PF, PC = 0, PQ = 0, PR = 0, X0, Y0;
    if (KB == 1) {
        PT = pic::scaledStored(IB, SC);
        PC = pic::scaled(ILC, SC);
        PF = KT == 2 ? pic::scaled(w.LF, SC) : PC / 2;
        X0 = 70 - PC / 2;
        Y0 = KT == 2 ? 60 : 20;
    } else {
        PT = pic::scaledStored(IH, SC);
        PB = pic::scaled(IB, SC);
        PE = pic::scaled(w.LE, SC);
        PF = pic::scaled(w.LF, SC);
        PQ = pic::scaled(w.LQ, SC);
        PR = pic::scaled(w.LR, SC);
        X0 = 70 - PQ / 2;
        Y0 = KT == 2 ? 60 : 50;
    }

    WR(77, " KT,KB,IB,IH,I2,I3,I4,I5=", Iw(5, KT), Iw(5, KB), Iw(5, IB), Iw(5, IH), Iw(5, I2), Iw(5, N3),
       Iw(5, I4), Iw(5, I5), " L2=", Fw(7, 0, PF));
    put(R"(\color{black})");

    const REAL chord = 0.4f;   // the flange reaches 0.4·PR above and below the web
    if (KT == 1 && KB == 3) {
        const int32_t YB = Y0 - PB - 5;
        const int32_t YT = INT(Y0 + PE - 5 + 60 * SC);
        put(R"(\thicklines)");
        vertical(X0, YB, YT - YB);
        vertical(X0 + PT, YB + PB, YT - YB - PB);
        horizontal(X0 + PT, YB + PB, 120 - PT);
        horizontal(X0, YB, 120);
        WAVELINE(X0 + 120, YB, X0 + 120, YB + PB);
        WAVELINE(X0, YT, X0 + PT, YT);
        TEXRECTANGLE(X0 + D, YB + D, X0 + PT - D, YB + PB + PE);
        TEXRECTANGLE(X0 + D, YB + D, X0 + PT + PF, YB + PB - D);
        family(I2, [&](int32_t k, int32_t n) { vertical(X0 + PT + (k * PF) / (n + 1), YB + D, PB - 2 * D); });
        family(N3, [&](int32_t k, int32_t n) { horizontal(X0 + D, YB + PB + (k * PE) / (n + 1), PT - 2 * D); });
        family(I4, [&](int32_t k, int32_t n) { vertical(X0 + (k * PT) / (n + 1), YB + D, PB + PE - D); });
        family(I5, [&](int32_t k, int32_t n) { horizontal(X0 + D, YB + (k * PB) / (n + 1), PT + PF - D); });
        lCornerDimensions({10, 15, 10, 20, 5, 5, 30}, X0, Y0, YB, PT, PB, PE, PF, IB, IH, w);
    } else if (KT == 1 && KB == 2) {
        const int32_t YB = INT(Y0 - chord * PR), YT = INT(Y0 + chord * PR);
        vertical(X0, YB, YT - YB);
        vertical(X0 + PT, YB, Y0 - PB / 2 - YB);
        horizontal(X0 + PT, Y0 - PB / 2, PT - X0 + 90);
        horizontal(X0 + PT, Y0 + PB / 2, PT - X0 + 90);
        vertical(X0 + PT, Y0 + PB / 2, YT - (Y0 + PB / 2));
        WAVELINE(2 * PT + 90, Y0 - PB / 2, 2 * PT + 90, Y0 + PB / 2);
        WAVELINE(X0, YT, X0 + PT, YT);
        WAVELINE(X0, YB, X0 + PT, YB);
        TEXRECTANGLE(X0 + D, Y0 - PQ / 2, X0 + PT - D, Y0 + PQ / 2);
        TEXRECTANGLE(X0 + D, Y0 - PB / 2 + D, X0 + PT + PF - D, Y0 + PB / 2 - D);
        family(I2, [&](int32_t k, int32_t n) {
            vertical(X0 + PT + (k * PF) / (n + 1), Y0 - PB / 2 + D, PB - 2 * D);
        });
        family(N3, [&](int32_t k, int32_t n) {
            horizontal(X0 + D, Y0 + PB / 2 + (k * PE) / (n + 1), PT - 2 * D);
        });
        family(N3, [&](int32_t k, int32_t n) {
            horizontal(X0 + D, Y0 - PB / 2 - (k * PE) / (n + 1), PT - 2 * D);
        });
        family(I4, [&](int32_t k, int32_t n) { vertical(X0 + (k * PT) / (n + 1), Y0 - PQ / 2, PQ); });
        // The ⑤ lines spread about the web's axis, from the top down.
        family(I5, [&](int32_t k, int32_t n) {
            const int32_t offsets[5][5] = {
                {0},
                {PB / 6, -(PB / 6)},
                {PB / 4, -(PB / 4), 0},
                {(3 * PB) / 10, PB / 10, -(PB / 10), -((3 * PB) / 10)},
                {PB / 3, PB / 6, 0, -(PB / 6), -(PB / 3)},
            };
            horizontal(X0 + D, Y0 + offsets[n - 1][k - 1], PT + PF - 2 * D);
        });
        horizontal(X0 - 5, -9, PT + PF - 2 * D + 10);
        vertical(X0, -15, 10);
        vertical(X0 + PT, -15, 10);
        vertical(X0 + PT + PF - D, -15, 30);
        label(X0 + PT / 2 - 5, -18, IH);
        label(X0 + PT + PF / 2 - 8, -18, w.LF);
        horizontal(3, Y0 - PB / 2, 10);
        label(-11, Y0 + PB / 2 + PE / 2, w.LE);
        horizontal(3, Y0 + PB / 2, 10);
        label(-11, Y0 - PB / 2 - PE / 2, w.LE);
        vertical(6, Y0 - PQ / 2 - 5, PQ + 10);
        label(-11, Y0, IB);
        horizontal(3, Y0 - PQ / 2, 10);
        horizontal(3, Y0 + PQ / 2, 10);
    } else if (KT == 1 && KB == 1) {
        TEXRECTANGLE(X0 + D, Y0 + D, X0 + D + PF, Y0 + PT);
        family(I2, [&](int32_t k, int32_t n) {
            const int32_t kk = n == 2 ? 3 - k : k;   // the pair is drawn right to left
            vertical(X0 + D + (kk * PF) / (n + 1), Y0 + D, PT - D);
        });
        family(N3, [&](int32_t k, int32_t n) {
            const int32_t y = n == 1 ? Y0 + PT / 2 + D / 2 : Y0 + D + (k * (PT - D)) / (n + 1);
            horizontal(X0 + D, y, PF);
        });
        put(R"(\color{blue})");
        put(R"(\thinlines)");
        horizontal(X0, Y0, PC);
        horizontal(X0, Y0 + PT + D, PC);
        vertical(X0, Y0, PT + D);
        WAVELINE(X0 + PC, Y0, X0 + PC, Y0 + PT + 8);
        put(R"(\color{black})");
        horizontal(X0 - 5, Y0 - 10, PF + 10);
        vertical(X0, Y0 - 23, 20);
        vertical(X0 + PF + D, Y0 - 15, 12);
        horizontal(X0 - 5, Y0 - 20, PC + 5);
        vertical(X0 + PC, Y0 - 23, 15);
        label(X0 + PF / 2, Y0 - 8, ILC / 2);
        label(X0 + PC / 2 + 10, Y0 - 18, ILC);
        label(X0 + PC + 15, Y0 + PT / 2, IB);
    } else if (KT == 2 && KB == 1) {
        put(R"(\color{blue})");
        TEXRECTANGLE(X0, Y0 - PT / 2, X0 + PF, Y0 + PT / 2);
        for (int32_t i = 1; i <= 8; ++i) horizontal(X0, Y0 + PT / 2 - i * (PT / 8), PF);
        put(R"(\color{black})");
        horizontal(X0, Y0 - PT / 2, PC);
        horizontal(X0, Y0 + PT / 2, PC);
        put(R"(\thinlines)");
        WAVELINE(X0 + PC, Y0 - PT / 2, X0 + PC, Y0 + PT / 2);
        horizontal(X0 - 5, Y0 - PT / 2 - 10, PF + 10);
        vertical(X0, Y0 - PT / 2 - 15, 12);
        vertical(X0 + PF, Y0 - PT / 2 - 15, 12);
        label(X0 + PF / 2 - 5, Y0 - PT / 2 - 20, w.LF);
        vertical(X0 - 8, Y0 - PT / 2 - 5, PT + 15);
        horizontal(X0 - 12, Y0 - PT / 2, 10);
        horizontal(X0 - 12, Y0 + PT / 2, 10);
        label(X0 - 25, Y0, IB);
    } else if (KT == 2 && KB == 2) {
        const int32_t YB = INT(Y0 - chord * PR), YT = INT(Y0 + chord * PR);
        vertical(X0, YB, YT - YB);
        vertical(X0 + PT, YB, Y0 - PB / 2 - YB);
        horizontal(X0 + PT, Y0 - PB / 2, 90);
        horizontal(X0 + PT, Y0 + PB / 2, 90);
        vertical(X0 + PT, Y0 + PB / 2, YT - Y0 - PB / 2);
        put(R"(\thinlines)");
        WAVELINE(X0 + PT + 90, Y0 - PB / 2, X0 + PT + 90, Y0 + PB / 2);
        WAVELINE(X0, YT, X0 + PT, YT);
        WAVELINE(X0, YB, X0 + PT, YB);
        put(R"(\thicklines)");
        put(R"(\color{blue})");
        TEXRECTANGLE(X0, Y0 - PB / 2, X0 + PT + PF, Y0 + PB / 2);
        for (int32_t i = 1; i <= 8; ++i) horizontal(X0, Y0 + PB / 2 - i * (PB / 8), PT + PF);
        put(R"(\color{black})");
        put(R"(\thinlines)");
        horizontal(X0 - 5, -4, PT + PF + 10);
        vertical(X0, -8, 10);
        vertical(X0 + PT, -8, 10);
        vertical(X0 + PT + PF, -8, 10);
        label(X0 + PT / 2 - 5, -14, IH);
        label(X0 + PT + PF / 2 - 5, -14, w.LF);
        vertical(X0 + PT + 105, Y0 - PB / 2 - 5, PB + 10);
        horizontal(X0 + PT + 100, Y0 - PB / 2, 10);
        horizontal(X0 + PT + 100, Y0 + PB / 2, 10);
        label(X0 + PT + 108, Y0, IB);
    } else if (KT == 2 && KB == 3) {
        const int32_t YB = Y0 - PB - 5, YT = Y0 + PE + 30;
        vertical(X0, YB, YT - YB);
        vertical(X0 + PT, YB + PB, YT - YB - PB);
        horizontal(X0 + PT, YB + PB, 90);
        horizontal(X0, YB, PT + 90);
        WAVELINE(X0 + PT + 90, YB, X0 + PT + 90, YB + PB);
        WAVELINE(X0, YT, X0 + PT, YT);
        put(R"(\color{blue})");
        vertical(X0 + PT + PF, YB, PB);
        horizontal(X0, YB + PB + PE, PT);
        // The zone covers the upright leg up to PE above the lower leg and
        // the lower leg out to PF: hatch lines in the lower leg reach the
        // zone's end line.
        const int32_t step = (PB + PE) / 10;
        for (int32_t i = 1; i <= 10; ++i)
            horizontal(X0, YB + PB + PE - i * step, i * step <= PE ? PT : PT + PF);
        put(R"(\color{black})");
        put(R"(\thinlines)");
        lCornerDimensions({20, 25, 15, 17, 3, 7, 27}, X0, Y0, YB, PT, PB, PE, PF, IB, IH, w);
    }
    put(R"(\end{picture})");
}

}  // namespace woj
