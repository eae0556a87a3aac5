/*
 * Writes the steps of the small-eccentricity compression design to report units 8 (plain text) and
 * 9 (LaTeX). smallEccentricityLines is the entry point. On a tensile N it stops. Otherwise it
 * prints the least far-side area, then the reverse-failure check when the result flags it, and
 * ends there if the reverse case governs. After that come the compression-zone quadratic and, when
 * a zone was found, the near bars by whichever way the result chose. Each substituted line gets
 * its operands from substitutedOperands, with a lambda that recomputes the result from values
 * rounded to their printed places. The file also has helpers for the reinforcement ratio past
 * 9.3.1's bound and for the no-zone line.
 */
#include "report/eccentricsmall.h"

#include <vector>

#include "basis/axialcapacity.h"
#include "report/places.h"
#include "report/scalednumber.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj {

// Unit 9 gets the LaTeX symbol and unit 8 the plain one. Both print the same ASMIN to one place,
// so the two reports show an equal least area.
void noBarsNeededLines(bool far, const REAL& ASMIN) {
    const char* side = far ? "A_s" : "A\"_s";
    const char* briefSide = far ? "As" : "A\"s";
    const char* words = far ? "远侧无需钢筋" : "近侧无需钢筋";
    WR(9, "$", side, R"(\leq0$,\ )", words, R"(,\ 取最小配筋$)", side, "=0.002bh=", Fw(7, 1, ASMIN),
       R"(mm^2$\\[9pt])");
    WR(8, " ", briefSide, "≤0, ", words, ", 取最小配筋", briefSide, "=0.002bh=", Fw(7, 1, ASMIN), "mm^2");
}

// The near-bar area comes from moments about the far bars. N, fc and fy enter at the places they
// print with. e, alpha1 and x are handed to substitutedOperands, which returns them as Fields used
// in that order: f[0] e, f[1] alpha1, f[2] x.
void nearBarsByMomentLines(const NearBarsAtZone& z) {
    const int32_t IA = z.IA, IB = z.IB, IH = z.IH;
    const REAL &alpha1 = z.alpha1, &fc = z.fc, &fy = z.fy, &NN = z.NN, &e = z.e, &x = z.x, &Asp = z.Asp;
    WR(9, R"($A")", R"(_s=\frac{Ne-\alpha_1f_cbx(h_0-0.5x)}{f")", R"(_y(h_0-a")", R"(_s)}$\\[9pt])");
    // h0 is IH - IA, and the lever arm h0 - a' is IH - 2 IA because a = a' = IA. For example, IH =
    // 500 and IA = 40 give h0 = 460 and an arm of 420.
    const double n0 = printedAt(NN, 0), fc1 = printedAt(fc, 1), fy0 = printedAt(fy, 0), h0 = IH - IA;
    const auto redo = [&](const std::vector<double>& v) {
        // v holds the substituted operands in the order listed on the next line, so v[0] is e,
        // v[1] alpha1 and v[2] x. It must mirror the printed formula term for term for the line to
        // redo.
        return (n0 * v[0] - v[1] * fc1 * IB * v[2] * (h0 - 0.5 * v[2])) / (fy0 * (h0 - IA));
    };
    const std::vector<Field> f = substitutedOperands({{7, 1, e}, {4, 2, alpha1}, {6, 1, x}}, Asp, 1, redo);
    WR(9, R"(\indent$=\frac{)", Fw(9, 0, NN), R"(\times)", f[0], "-", f[1], R"(\times)", Fw(4, 1, fc), R"(\times)",
       Iw(4, IB), R"(\times)", f[2], R"(\times()", Iw(4, IH - IA), R"(-0.5\times)", f[2], ")}{", Fw(4, 0, fy),
       R"(\times()", Iw(4, IH - IA), "-", Iw(3, IA), R"()}$\\[9pt])");
    // The result prints wider here than in other lines, so a large area is not truncated.
    WR(9, R"(\indent$=)", Fw(12, 1, Asp), R"(mm^2$\\[9pt])");
}

namespace {

// N at f_c b h or more: the far side against its own failure (6.2.17-5)
// and A's with the whole section in compression.
void reverseLines(const SmallEccentricity& r, const EccentricCompression& in) {
    // This runs only when the result asks for the reverse check. A governing reverse case ends the
    // report after these lines.
    const int32_t IA = in.IA, IB = in.IB, IH = in.IH;
    const REAL &ALPHA1 = in.alpha1, &FC = in.fc, &FY = in.fy, &E = in.e, &E0 = in.e0, &EA = in.ea, &ASMIN = in.asMin;
    const REAL NN = r.NN;
    // r.fcbh is in newtons; dividing by 1000 prints it in kN, like N.
    WR(9, R"(由于$N>f_cbh=)", Fw(4, 1, FC), R"(\times)", Iw(4, IB), R"(\times)", Iw(4, IH), "=",
       Fw(8, 1, r.fcbh / 1000.0f), R"(kN$\\[9pt])");
    WR(9, R"(尚须验算反向承载力\\[9pt])");
    // e'' is printed from its operands: half of h, minus e0, plus ea, minus the cover IA. Its
    // value is r.e2 as computed elsewhere.
    WR(9, R"($e")", R"(=0.5h_c-e_0+e_a-a")", R"(_s=0.5\times)", Iw(4, IH), "-", Fw(7, 1, E0), "+",
       Fw(7, 1, EA), "-", Iw(3, IA), "=", Fw(7, 1, r.e2), R"(mm$\\[9pt])");
    WR(9, R"($A_s=\frac{Ne")", R"(-f_cbh(h")", R"(_0-0.5h)}{f")", R"(_y(h")", R"(_0-a_s)}$\\[9pt])");
    // e'' to the places at which the line gives its A_s (257.7 for 257.703
    // gave 739.7 against the 739.8 printed).
    const double n0 = printedAt(NN, 0), fc1 = printedAt(FC, 1), fy0 = printedAt(FY, 0), h0 = IH - IA;
    // Only e'' is substituted (v[0]). The whole section h takes the zone's place, so no alpha1 or
    // x appears in this reverse formula.
    const auto reverse = [&](const std::vector<double>& v) {
        return (n0 * v[0] - fc1 * IB * IH * (h0 - 0.5 * IH)) / (fy0 * (h0 - IA));
    };
    const Field e2 = substitutedOperands({{6, 1, r.e2}}, r.asReverseRaw, 1, reverse)[0];
    WR(9, R"(\indent$=\frac{)", Fw(9, 0, NN), R"(\times)", e2, "-", Fw(4, 1, FC), R"(\times)",
       Iw(4, IB), R"(\times)", Iw(5, IH), R"(\times()", Iw(4, IH - IA), R"(-0.5\times)", Iw(5, IH), ")}{",
       Fw(4, 0, FY), R"(\times()", Iw(4, IH - IA), "-", Iw(3, IA), ")}=", Fw(8, 1, r.asReverseRaw),
       R"(mm^2$\\[9pt])");
    // A far side that needs no bars against its own failure is not given a
    // negative area: the least one stands (it printed "A_s=-1134.2mm^2").
    if (r.asReverseRaw > 0.0f)
        WR(9, R"(按反向破坏算$A_s=)", Fw(7, 1, r.asReverseRaw), R"(mm^2$\\[9pt])");
    else
        WR(9, R"(按反向破坏远侧无需钢筋,\ 取最小配筋$A_s=0.002bh=)", Fw(7, 1, ASMIN), R"(mm^2$\\[9pt])");
    // The near side is then worked with the whole section in compression, x = h, and alpha1
    // substituted alongside e.
    WR(9, R"($A")", R"(_s=\frac{Ne-\alpha_1f_cbh(h_0-0.5h)}{f")", R"(_y(h_0-a")", R"(_s)}$\\[9pt])");
    const auto full = [&](const std::vector<double>& v) {
        return (n0 * v[0] - v[1] * fc1 * IB * IH * (h0 - 0.5 * IH)) / (fy0 * (h0 - IA));
    };
    const std::vector<Field> f = substitutedOperands({{7, 1, E}, {4, 2, ALPHA1}}, r.aspFullRaw, 1, full);
    WR(9, R"(\indent$=\frac{)", Fw(9, 0, NN), R"(\times)", f[0], "-", f[1], R"(\times)",
       Fw(4, 1, FC), R"(\times)", Iw(4, IB), R"(\times)", Iw(4, IH), R"(\times()", Iw(4, IH - IA),
       R"(-0.5\times)", Iw(4, IH), ")}{", Fw(4, 0, FY), R"(\times()", Iw(4, IH - IA), "-", Iw(3, IA),
       R"()}$\\[9pt])");
    // This result is r.aspFullRaw, kept apart from the reverse far-side area above.
    WR(9, R"(\indent$=)", Fw(7, 1, r.aspFullRaw), R"(mm^2$\\[9pt])");
}

// The zone from the moments about the near bars with sigma_s linear in xi:
// the quadratic, its root, xi and sigma_s.
void zoneLines(const SmallEccentricity& r, const EccentricCompression& in) {
    // This runs whenever no reverse case governed. Its noZone result decides whether nearBarsLines
    // follows.
    const int32_t IA = in.IA, IB = in.IB, IH = in.IH;
    const REAL &ALPHA1 = in.alpha1, &BETA1 = in.beta1, &XIB = in.xib, &XICY = in.xicy, &FC = in.fc;
    const REAL &FY = in.fy, &E = in.e, &EI = in.ei, &ASMIN = in.asMin, &ZL = in.ZL;
    const REAL NN = r.NN;
    // e' is taken about the near bars: half the depth, minus ei, minus the cover.
    WR(9, R"($e")", R"(=h/2-e_i-a")", "_s=", Iw(5, IH), "/2-", Fw(6, 1, EI), "-", Iw(4, IA), "=", Fw(6, 1, r.ep),
       R"(mm$\\[9pt])");
    // Unit 8 gets the inputs in one line before the coefficients; unit 9 builds each coefficient
    // in its own line.
    WR(8, " As=", Fw(6, 1, ASMIN), "mm^2; h0-a\"=", Fw(5, 0, r.h0 - r.a), "mm;β1=", Fw(5, 1, BETA1), "; ξb=",
       Fw(6, 3, XIB));
    WR(9, R"(代入公式，经整理得方程$Ax^2+Bx+C=0$\\[9pt])");
    // A needs no redo: alpha1, fc and b are printed and multiplied directly, to two places.
    WR(9, R"($A=0.5\alpha_1f_cb=0.5\times)", Fw(4, 2, ALPHA1), R"(\times)", Fw(4, 1, FC), R"(\times)", Iw(4, IB),
       "=", Fw(9, 2, r.qa), R"($\\[9pt])");
    const double fy0 = printedAt(FY, 0), fc1 = printedAt(FC, 1), h0 = IH - IA, n0 = printedAt(NN, 0);
    // The four operands come in the order ASMIN, beta1, xib, alpha1. B is asked for at no decimal
    // places, matching the Fw(9, 0) result line below.
    const auto bOf = [&](const std::vector<double>& v) {
        return v[0] * fy0 * (h0 - IA) / (h0 * (v[1] - v[2])) - v[3] * fc1 * IB * IA;
    };
    const std::vector<Field> b =
        substitutedOperands({{7, 1, ASMIN}, {4, 2, BETA1}, {5, 3, XIB}, {4, 2, ALPHA1}}, r.qb, 0, bOf);
    WR(9, R"($B=\frac{A_sf_y(h_0-a")", R"(_s)}{h_0(\beta_1-\xi_b)}-\alpha_1f_cba")", R"(_s=\frac{)",
       b[0], R"(\times)", Fw(4, 0, FY), R"(\times()", Iw(4, IH - IA), "-", Iw(3, IA), ")}{",
       Iw(4, IH - IA), R"(\times()", b[1], "-", b[2], ")}-", b[3], R"(\times)",
       Fw(4, 1, FC), R"(\times)", Iw(4, IB), R"(\times)", Iw(3, IA), R"($\\[9pt])");
    WR(9, "$=", Fw(9, 0, r.qb), R"($\\[9pt])");
    WR(9, R"($C=-\frac{\beta_1A_sf_y(h_0-a")", R"(_s)}{\beta_1-\xi_b}+N(e-h_0+a")", R"(_s)$\\[9pt])");
    // C to the seven digits a REAL holds, as the line redoes it (its
    // nine-digit integer had been past them).
    const auto cOf = [&](const std::vector<double>& v) {
        // v[0] (beta1) appears in both the numerator and the denominator beta1 - xib. v[3] is e at
        // two places, which the substituted line shows as c[3].
        return -v[0] * v[1] * fy0 * (h0 - IA) / (v[0] - v[2]) + n0 * (v[3] - h0 + IA);
    };
    const std::vector<Field> c = substitutedOperands({{4, 2, BETA1}, {7, 1, ASMIN}, {5, 3, XIB}, {7, 2, E}},
                                                     scaledValue(r.qc, kRealDigits - 1),
                                                     scaledPlaces(r.qc, kRealDigits - 1), cOf);
    WR(9, R"(\indent$=-\frac{)", c[0], R"(\times)", c[1], R"(\times)", Fw(4, 0, FY),
       R"(\times()", Iw(4, IH - IA), "-", Iw(3, IA), ")}{", c[0], "-", c[2], "}+",
       Fw(10, 0, NN), R"(\times()", c[3], "-", Iw(5, IH - IA), "+", Iw(3, IA), R"()$\\[9pt])");
    // Printing uses the same kRealDigits - 1 scaling passed to substitutedOperands, so the printed
    // C equals the value the operands were fitted to.
    WR(9, R"(\indent$=)", texScaled(r.qc, kRealDigits - 1), R"($\\[9pt])");
    // K is a moment (N.mm), the far bars' term of B and C; no shear.
    WR(8, " N=", Fw(10, 0, ZL), "kN; K=(h0-a\")As×Fy/(β1-ξb)=", Fw(11, 0, r.K), "N·mm");
    // These plain-text lines carry N in kN from ZL, while the LaTeX lines use NN in newtons.
    WR(8, " 方程Ax^2+Bx+C=0; A=", Fw(6, 0, r.qa), "; B=", Fw(12, 1, r.qb), "; C=", Fw(13, 0, r.qc));
    // Each coefficient with its sign (a C above nil had read "x1307653.7").
    WR(9, "化为A=1标准式：$x^2", r.bn < 0.0 ? "" : "+", Fw(9, 2, r.bn), "x", r.cn < 0.0 ? "" : "+", Fw(12, 1, r.cn),
       R"(=0$\\[9pt])");
    WR(8, " 方程A=1.0; B=", Fw(8, 0, r.bn), "; C=", Fw(10, 1, r.cn));
    // A negative discriminant means no real root: no zone exists, and no bars are found. The
    // caller also skips nearBarsLines on noZone.
    if (r.noZone) {
        WR(9, "$B^2-4C=", Fw(12, 1, r.disc), R"(<0$,\ 方程无实根,\ 不属于小偏心受压,\ 未求出$A_s$、$A")",
           R"(_s$\\[9pt])");
        WR(8, " B^2-4C=", Fw(12, 1, r.disc), "<0, 方程无实根, 不属于小偏心受压, 未求出As、A\"s");
        return;
    }
    // x, xi and sigma_s come solved in the result; these lines only print them.
    const REAL x = r.xSolved, xi = r.xi, sigmas = r.sigmas;
    WR(9, "解上面一元二次方程，得$x=", Fw(8, 1, x), R"(mm$\\[9pt])");
    // XICY is printed as the result of 2 beta1 - xib.
    WR(9, R"($\xi_y=2\beta_1-\xi_b=2\times)", Fw(4, 2, BETA1), "-", Fw(5, 3, XIB), "=", Fw(5, 3, XICY),
       R"($\\[9pt])");
    // Say only the comparison that holds: the preliminary ei <= 0.3h0 does not
    // make every solved zone deeper than the balanced one.
    if (xi > XIB) {
        WR(9, R"($\xi=\frac{x}{h_0}=\frac{)", Fw(7, 1, x), "}{", Iw(4, IH - IA), "}=", Fw(5, 3, xi),
           R"(>\xi_b$,\ 属于小偏心受压\\[9pt])");
        WR(8, " ξ>ξb, 属于小偏心受压");
    } else if (xi <= XIB) {
        WR(9, R"($\xi=\frac{x}{h_0}=\frac{)", Fw(7, 1, x), "}{", Iw(4, IH - IA), "}=", Fw(5, 3, xi),
           R"(\leq\xi_b$\\[9pt])");
        WR(8, " ξ≤ξb");
    } else {
        WR(9, R"($\xi=\frac{x}{h_0}=\frac{)", Fw(7, 1, x), "}{", Iw(4, IH - IA), "}=", Fw(5, 3, xi),
           R"($\\[9pt])");
    }
    WR(8, " x=", Fw(8, 2, x), "mm;ξ=", Fw(5, 3, xi), "; σs=", Fw(8, 2, sigmas), "MPa;ξcy=", Fw(5, 3, XICY));
    WR(9, "$x=", Fw(8, 2, x), R"(mm,\ \xi=)", Fw(5, 3, xi), R"(,\ \sigma_s=)", Fw(8, 2, sigmas),
       R"(MPa,\ \xi_{cy}=)", Fw(5, 3, XICY), R"($\\[9pt])");

}

// A's (and As where the way finds it) by the way sigma_s and xi give.
void nearBarsLines(const SmallEccentricity& r, const EccentricCompression& in) {
    // Each way prints its own formula for the near bars A'. Every area of nil or less adds the
    // least-area lines for that side.
    const int32_t IA = in.IA, IB = in.IB, IH = in.IH;
    const REAL &ALPHA1 = in.alpha1, &FC = in.fc, &FY = in.fy, &E = in.e, &ASMIN = in.asMin;
    const REAL NN = r.NN;
    const REAL x = r.xSolved, xi = r.xi, sigmas = r.sigmas;
    switch (r.way) {
    // Far bars in tension: the moment formula with the zone r.xh rather than the solved x.
    case SmallEccentricityWay::FarInTension:
        nearBarsByMomentLines({.IA = IA, .IB = IB, .IH = IH, .alpha1 = ALPHA1, .fc = FC, .fy = FY,
                               .NN = NN, .e = E, .x = r.xh, .Asp = r.aspRaw});
        if (r.aspRaw <= 0.0f) noBarsNeededLines(false, ASMIN);
        break;
    case SmallEccentricityWay::FarCompressed: {
        // Far bars in compression: A' comes from force balance, where the far bars add As times
        // sigma_s.
        WR(9, R"($A")", R"(_s=\frac{N-\alpha_1f_cbx+A_s \sigma_s}{f_y}$\\[9pt])");
        const auto redo = [&](const std::vector<double>& v) {
            // N, fc and fy are rounded to their printed places. v holds alpha1, x, ASMIN and
            // sigma_s in the order listed.
            return (printedAt(NN, 0) - v[0] * printedAt(FC, 1) * IB * v[1] + v[2] * v[3]) / printedAt(FY, 0);
        };
        const std::vector<Field> f = substitutedOperands(
            {{4, 2, ALPHA1}, {7, 1, x}, {7, 1, ASMIN}, {6, 1, sigmas}}, r.aspRaw, 1, redo);
        WR(9, R"(\indent$=\frac{)", Fw(11, 0, NN), "-", f[0], R"(\times)", Fw(4, 1, FC), R"(\times)",
           Iw(4, IB), R"(\times)", f[1], "+", f[2], R"(\times()", f[3], ")}{",
           Fw(5, 0, FY), "}=", Fw(7, 1, r.aspRaw), R"(mm^2$\\[9pt])");
        if (r.aspRaw <= 0.0f) noBarsNeededLines(false, ASMIN);
        break;
    }
    // Deep zone: the zone is written through xi as h0^2 xi(1 - 0.5 xi).
    case SmallEccentricityWay::FarCompressedDeep: {
        WR(9, R"($A")", R"(_s=\frac{Ne-\alpha_1f_cbh^2_0\xi(1-0.5\xi)}{f")", R"(_y(h_0-a")",
           R"(_s)}$\\[9pt])");
        const double h0 = IH - IA;
        const auto redo = [&](const std::vector<double>& v) {
            return (printedAt(NN, 0) * v[0] - v[1] * printedAt(FC, 1) * IB * h0 * h0 * v[2] * (1.0 - 0.5 * v[2])) /
                   (printedAt(FY, 0) * (h0 - IA));
        };
        const std::vector<Field> f = substitutedOperands({{7, 1, E}, {4, 2, ALPHA1}, {5, 3, xi}}, r.aspRaw, 1, redo);
        // The xi inside (1 - 0.5 xi) is printed with the places its first occurrence f[2] took, so
        // both occurrences read alike.
        WR(9, R"(\indent$=\frac{)", Fw(9, 0, NN), R"(\times)", f[0], "-", f[1], R"(\times)",
           Fw(4, 1, FC), R"(\times)", Iw(4, IB), R"(\times)", Iw(5, IH - IA), R"(^2\times)", f[2],
           R"(\times(1-0.5\times)", withPlaces(6, 3, f[2].d, xi), ")}{", Fw(4, 0, FY), R"(\times()",
           Iw(4, IH - IA), "-", Iw(3, IA), R"()}$\\[9pt])");
        WR(9, R"(\indent$=)", Fw(7, 1, r.aspRaw), R"(mm^2$\\[9pt])");
        if (r.aspRaw <= 0.0f) noBarsNeededLines(false, ASMIN);
        break;
    }
    // Far bars yielding: A' from moments with r.x. When asFound is set, the far area As then
    // follows from force balance with fy on both sides.
    case SmallEccentricityWay::FarYielding:
        nearBarsByMomentLines({.IA = IA, .IB = IB, .IH = IH, .alpha1 = ALPHA1, .fc = FC, .fy = FY,
                               .NN = NN, .e = E, .x = r.x, .Asp = r.aspRaw});
        WR(8, " x=", Fw(6, 1, r.x), "; A\"s=", Fw(12, 1, r.aspRaw));
        if (r.aspRaw <= 0.0f) noBarsNeededLines(false, ASMIN);
        if (r.asFound) {
            const auto redo = [&](const std::vector<double>& v) {
                // v[2] is the near area r.Asp, not the raw A' printed just above.
                return (printedAt(NN, 0) - v[0] * printedAt(FC, 1) * IB * v[1] - printedAt(FY, 0) * v[2]) /
                       printedAt(FY, 0);
            };
            const std::vector<Field> f =
                substitutedOperands({{4, 2, ALPHA1}, {6, 1, r.x}, {6, 1, r.Asp}}, r.asRaw, 1, redo);
            WR(9, R"($A_s=\frac{N-\alpha_1f_cbx-f_yA")", R"(_s}{f_y}$\\[9pt])");
            WR(9, R"(\indent$=\frac{)", Fw(9, 0, NN), "-", f[0], R"(\times)", Fw(4, 1, FC),
               R"(\times)", Iw(4, IB), R"(\times)", f[1], "-", Fw(4, 0, FY), R"(\times)", f[2],
               "}{", Fw(4, 0, FY), "}=", Fw(7, 1, r.asRaw), R"(mm^2$\\[9pt])");
            WR(8, " Fy=", Fw(5, 0, FY), "MPa; As=", Fw(7, 1, r.asRaw));
            // There are three outcomes. Nil or less gives the far side's least-area lines. Above
            // nil but under ASMIN prints r.As as the least area. At or above ASMIN prints nothing
            // more.
            if (r.asRaw <= 0.0f) {
                noBarsNeededLines(true, ASMIN);
            } else if (r.asRaw < ASMIN) {
                WR(9, R"(算出的$A_s$小于最小配筋,\ 取$A_s$为最小配筋$A_s=)", Fw(7, 1, r.As), R"(mm^2$\\[9pt])");
                WR(8, " 算出的As小于最小配筋, 取As为最小配筋As=", Fw(7, 1, r.As), "mm^2");
            }
        }
        break;
    // No way chosen prints no near-bar lines.
    case SmallEccentricityWay::None:
        break;
    }
}

}  // namespace

void smallEccentricityLines(const SmallEccentricity& r, const EccentricCompression& c) {
    const int32_t IB = c.IB, IH = c.IH;
    const REAL &ASMIN = c.asMin, &ZL = c.ZL;
    // A tensile N ends the lines at once; neither side's area is printed.
    if (r.tension) {
        WR(9, "$N=", Fw(10, 2, ZL), R"(kN<0$,\ 受拉,\ 不是小偏心受压,\ 未求出$A_s$、$A")", R"(_s$\\[9pt])");
        WR(8, " N=", Fw(10, 2, ZL), "kN<0, 受拉, 不是小偏心受压, 未求出As、A\"s");
        return;
    }
    // The caller settles the case (xi against xi_b), not ei against 0.3 h0.
    WR(8, " 按小偏心受压计算; e\"=", Fw(6, 2, r.ep), " mm");
    // The far side starts at 0.2 % of b h. The quadratic's B and C use this ASMIN.
    WR(9, R"(先配远侧钢筋$A_s=0.2\%bh=0.002\times)", Iw(4, IB), R"(\times)", Iw(4, IH), "=", Fw(6, 1, ASMIN),
       R"(mm^2$\\[9pt])");
    if (r.reverse) {
        reverseLines(r, c);
        // When the reverse case governs, the zone and near-bar lines are skipped.
        if (r.reverseGoverns) return;
    }
    zoneLines(r, c);
    // The near bars are printed only when the quadratic had a real root.
    if (!r.noZone) nearBarsLines(r, c);
}

PastLargestRatio pastLargestRatio(const REAL& RATIO) {
    // The ratio and the bound are both taken in per cent before comparisonDecimals sets the
    // places, starting from two.
    const REAL pct = 100.0f * RATIO;
    const double bound = 100.0f * kLargestColumnBarRatio;
    const int d = comparisonDecimals(pct, bound, 2);
    // At two places the bound as the code gives it, "5".
    return {Fw(3 + d, d, pct), d == 2 ? std::string("5") : rec(Fw(2 + d, d, bound))};
}

std::string tooManyBarsLines(const REAL& RATIO) {
    const PastLargestRatio r = pastLargestRatio(RATIO);
    // Unit 8 writes a plain %. Unit 9 escapes it as \% and puts > in math mode.
    WR(8, " 配筋率=", r.ratio, "%大于", r.bound, "%(规范9.3.1), 截面太小，请增大后再算");
    WR(9, " 配筋率=", r.ratio, R"(\%$>$)", r.bound, R"(\%(规范9.3.1), 截面太小，请增大后再算\\[5pt])");
    // The returned text drops the clause reference and goes to the result field.
    return rec("配筋率=", r.ratio, "%大于", r.bound, "%, 截面太小，请增大后再算");
}

void noZoneSheetLine(const REAL& NN, const REAL& e, const REAL& fy, const REAL& ASP, int32_t IH, int32_t IA,
                     const char* PRIME) {
    // Worked from the terms as printed, so that it redoes to the newton.
    const double surplus =
        printedAt(NN, 0) * printedAt(e, 1) - printedAt(fy, 0) * printedAt(ASP, 1) * static_cast<double>(IH - 2 * IA);
    // PRIME is written twice, once for A and once for the cover a, so both carry the near-side
    // mark.
    WR(9, R"(\indent$Ne-f_yA)", PRIME, R"(_s(h_0-a)", PRIME, "_s)=", Fw(9, 0, NN), R"(\times)", Fw(7, 1, e), "-", Fw(4, 0, fy),
       R"(\times)", Fw(7, 1, ASP), R"(\times()", Iw(4, IH - IA), "-", Iw(3, IA), ")=", Fw(12, 0, surplus),
       R"(<0$,\ 无受压区,\ 取$x=0$(规范6.2.17)\\[9pt])");
}

// The brief always uses the plain mark A"s, whatever PRIME the sheet line used.
std::string noZoneBrief() { return "Ne<Fy×A\"s(h0-a\"s),无受压区,取x=0"; }

}  // namespace woj
