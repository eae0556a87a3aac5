#include <algorithm>
#include <cmath>
#include <string>

#include "basis/materials.h"
#include "basis/minratio.h"
#include "bearing_punching_torsion/torsiondesign.h"
#include "report/finish.h"
#include "report/places.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj::torsion {
namespace {

// GB50010-2010 6.2.23: the bars of the rectangular section, without
// compression bars, under an axial tension N (N) at e0 = M/N (M in N mm)
// from its axis, a_s = a'_s = a. Small eccentricity (the force between the
// layers): each layer from the moments about the other (6.2.23-1, -2); large:
// the moment and force equations with the compression zone on the far face
// (6.2.23-3, -4).
struct TensionBars {
    bool small = false;
    REAL e0, half, e, ep, alphas, xi, As, Asp;
};

TensionBars eccentricTension(double N, double M, const Design& d) {
    TensionBars t{};
    t.e0 = M / N;
    t.half = d.h / 2.0 - d.IA;
    t.small = t.e0 <= t.half;
    if (t.small) {
        const double lever = d.h0 - d.IA;
        t.e = t.half - t.e0;
        t.ep = t.half + t.e0;
        t.As = N * t.ep / (d.fy * lever);
        t.Asp = N * t.e / (d.fy * lever);
    } else {
        t.e = t.e0 - t.half;
        t.alphas = N * t.e / (d.alpha1 * d.fc * d.b * d.h0 * d.h0);
        t.xi = 1.0 - std::sqrt(1.0 - 2.0 * static_cast<double>(t.alphas));
        t.As = (d.alpha1 * d.fc * d.b * t.xi * d.h0 + N) / d.fy;
        t.Asp = 0.0f;
    }
    return t;
}

// The area adopted on the face the moment puts in tension: the eccentric
// tension's, not below `bending`, what the moment alone needs (0 without a
// moment): a deep compression zone can lose more force than the tension adds.
REAL adoptedTensionBars(const TensionBars& t, REAL bending) { return t.As < bending ? bending : t.As; }

// The eccentric-tension design on the sheet.
void tensionBarsSheet(const Design& d, const TensionBars& t, REAL bending) {
    WR(9, R"(轴拉力$N=)", Fw(12, 0, d.Nfull), R"(N$,\ 纵筋按偏心受拉构件计算(规范6.2.23)\\[9pt])");
    WR(9, R"($e_0=\frac{M}{N}=\frac{)", Fw(9, 2, d.M), R"(\times10^6}{)", Fw(12, 0, d.Nfull), "}=", Fw(9, 1, t.e0),
       R"(mm$\\[9pt])");
    if (t.small) {
        WR(9, R"($e_0\leq\frac{h}{2}-a_s=)", Iw(5, d.IH), "/2-", Iw(3, d.IA), "=", Fw(7, 1, t.half),
           R"(mm$,\ 小偏心受拉\\[9pt])");
        WR(9, R"($e=\frac{h}{2}-a_s-e_0=)", Fw(7, 1, t.half), "-", Fw(9, 1, t.e0), "=", Fw(9, 1, t.e),
           R"(mm,\ e^,=\frac{h}{2}-a_s+e_0=)", Fw(7, 1, t.half), "+", Fw(9, 1, t.e0), "=", Fw(9, 1, t.ep),
           R"(mm$\\[9pt])");
        WR(9, R"($A_s=\frac{Ne^,}{f_y(h_0-a^,_s)}=\frac{)", Fw(12, 0, d.Nfull), R"(\times)", Fw(9, 1, t.ep), "}{",
           Fw(4, 0, d.fy), R"(\times()", Iw(4, d.h0i), "-", Iw(3, d.IA), ")}=", Fw(8, 1, t.As), R"(mm^2$\\[9pt])");
        WR(9, R"($A^,_s=\frac{Ne}{f_y(h_0-a^,_s)}=\frac{)", Fw(12, 0, d.Nfull), R"(\times)", Fw(9, 1, t.e), "}{",
           Fw(4, 0, d.fy), R"(\times()", Iw(4, d.h0i), "-", Iw(3, d.IA), ")}=", Fw(8, 1, t.Asp),
           R"(mm^2$(另一侧)\\[9pt])");
    } else {
        WR(9, R"($e_0>\frac{h}{2}-a_s=)", Iw(5, d.IH), "/2-", Iw(3, d.IA), "=", Fw(7, 1, t.half),
           R"(mm$,\ 大偏心受拉\\[9pt])");
        WR(9, R"($e=e_0-(\frac{h}{2}-a_s)=)", Fw(9, 1, t.e0), "-", Fw(7, 1, t.half), "=", Fw(9, 1, t.e),
           R"(mm$\\[9pt])");
        WR(9, R"($\alpha_s=\frac{Ne}{\alpha_1f_cbh_0^2}=\frac{)", Fw(12, 0, d.Nfull), R"(\times)", Fw(9, 1, t.e), "}{",
           Fw(5, 3, d.alpha1), R"(\times)", Fw(4, 1, d.fc), R"(\times)", Iw(4, d.IB), R"(\times)", Iw(4, d.h0i),
           "^2}=", Fw(7, 5, t.alphas), R"(,\ \xi=1-\sqrt{1-2\alpha_s}=)", Fw(7, 5, t.xi), R"($\\[9pt])");
        WR(9, R"($A_s=\frac{\alpha_1f_cb\xi h_0+N}{f_y}=\frac{)", Fw(5, 3, d.alpha1), R"(\times)", Fw(4, 1, d.fc),
           R"(\times)", Iw(4, d.IB), R"(\times)", Fw(7, 5, t.xi), R"(\times)", Iw(4, d.h0i), "+",
           Fw(12, 0, d.Nfull), "}{", Fw(4, 0, d.fy), "}=", Fw(8, 1, t.As), R"(mm^2$\\[9pt])");
    }
    if (t.As < bending)
        WR(9, R"(偏心受拉的$A_s$小于仅按弯矩算得的$A_s=)", Fw(8, 1, bending), R"(mm^2$,\ 取后者\\[9pt])");
}

// The same in the brief report.
void tensionBarsBrief(const Design& d, const TensionBars& t, REAL bending) {
    WR(8, " 轴拉力N=", Fw(12, 0, d.Nfull), "N; e0=M/N=", Fw(9, 1, t.e0), "mm; h/2-a=", Fw(7, 1, t.half), "mm; ",
       t.small ? "小偏心受拉" : "大偏心受拉", "(砼规6.2.23)");
    if (t.small)
        WR(8, " e=h/2-a-e0=", Fw(9, 1, t.e), "mm; e\"=h/2-a+e0=", Fw(9, 1, t.ep), "mm; As=Ne\"/[Fy(h0-a)]=",
           Fw(8, 1, t.As), "; A\"s=Ne/[Fy(h0-a)]=", Fw(8, 1, t.Asp), "mm^2");
    else
        WR(8, " e=e0-(h/2-a)=", Fw(9, 1, t.e), "mm; αs=Ne/(α1×Fc×b×h0^2)=", Fw(7, 5, t.alphas), "; ξ=",
           Fw(7, 5, t.xi), "; As=(α1×Fc×b×ξ×h0+N)/Fy=", Fw(8, 1, t.As), "mm^2");
    if (t.As < bending)
        WR(8, " 偏心受拉As=", Fw(8, 1, t.As), "<仅按弯矩算得的As=", Fw(8, 1, bending), "mm^2; 取后者");
}


// The far face of a small eccentric tension: its bars and its share of the
// longitudinal torsion bars (the same share as the near face).
void farFaceLines(const Design& d, const TensionBars& t) {
    const REAL Atop = faceWithTorsionBars(d, t.Asp, "截面另一侧纵筋面积");
    WR(8, " 截面另一侧纵筋面积=", Fw(8, 1, Atop), " mm^2");
}

// GB50010-2010 9.2.5 with 8.5.1: the bars of a face in tension are at least
// the least area of the bending (or tension) bars, rho_min b h with rho_min
// the larger of 0.2 % and 45 f_t/f_y %, before the torsion bars of that face
// are added. Writes the comparison to both reports; the area to place.
REAL leastTensionFace(const Design& d, REAL As, const char* name, const char* brief) {
    const REAL rho = tensionLeastSideRatio(d.ft, d.fy);
    const REAL least = rho * d.b * d.h;
    if (!(As < least)) return As;
    WR(9, "$", name, "=", Fw(8, 1, As), R"(<\rho_{min}bh=\max(0.2\%,45\frac{f_t}{f_y}\%)bh=)", Fw(8, 6, rho),
       R"(\times)", Iw(4, d.IB), R"(\times)", Iw(4, d.IH), "=", Fw(8, 1, least), "mm^2$,\\ 取$", name, "=",
       Fw(8, 1, least), R"(mm^2$(规范8.5.1,\ 9.2.5)\\[9pt])");
    WR(8, " ", brief, "=", Fw(8, 1, As), "<ρmin×b×h=", Fw(8, 6, rho), "×", Iw(4, d.IB), "×", Iw(4, d.IH), "=",
       Fw(8, 1, least), "mm^2, 取后者(砼规8.5.1,9.2.5)");
    return least;
}

// h <= 2a: the two layers of 6.2.23 or of 6.2.17 have no lever arm between
// them under an axial force. Says so; true when that is so.
bool noLeverArm(const Design& d) {
    if (d.h0 - d.IA > 0.0f || !(d.tension || d.compression)) return false;
    const char* kNoLever = d.tension ? "错误！h0-a≤0,轴拉力N下无法按偏心受拉配筋!" : "错误！h0-a≤0,轴压力N下无法按偏心受压配筋!";
    bothReports(kNoLever);
    putResult(1050, kNoLever, 0);
    return true;
}

// The eccentric-compression route's text in field 1050; a refusal past 5 %
// stands in field 1025 as well, in the columns' words (uncompacted, as
// theirs).
void compressionResult(const Design& d) {
    std::string text;
    if (compressionRoute(d, text) == CompressionResult::Refused) {
        putResult(1025, text, 0);
        putResult(1050, text, 0);
        return;
    }
    putResult(1050, text, 1);
}

// The bending bars of the tension face, with the eccentric tension's where
// N is a tension; false when the section needs compression bars.
bool bendingBars(const Design& d, const TensionBars& t, bool detailing) {
    const char* face = d.hogging ? "上侧" : "";
    WR(9, d.hogging ? R"(抗弯纵向钢筋计算(负弯矩,\ 截面上侧受拉)\\[9pt])" : R"(抗弯纵向钢筋计算\\[9pt])");
    const REAL alphas = 1.0e6 * d.M / (d.alpha1 * d.fc * d.b * d.h0 * d.h0);
    WR(9, R"(截面弹塑性抵抗矩系数，$\alpha_s=\frac{M}{\alpha_1f_cbh_0^2}$)");
    if (d.ICS <= 50)
        WR(9, "$=", R"(\frac{)", Fw(9, 2, d.M), R"(\times10^6}{)", R"(1\times)", Fw(4, 1, d.fc), R"(\times)",
           Iw(4, d.IB), R"(\times)", Iw(4, d.h0i), "^2}=", Fw(8, 5, alphas), R"($\\[9pt])");
    else
        WR(9, "$=", R"(\frac{)", Fw(9, 2, d.M), R"(\times10^6}{)", Fw(5, 3, d.alpha1), R"(\times)",
           Fw(4, 1, d.fc), R"(\times)", Iw(4, d.IB), R"(\times)", Iw(4, d.h0i), "^2}=", Fw(8, 5, alphas),
           R"($\\[9pt])");
    const REAL FCU = static_cast<double>(d.ICS);
    const REAL alphasMax = ALFSMAX(FCU, d.ISS);
    const REAL xib = CKMAX(FCU, d.ISS);
    if (alphas > alphasMax) {
        WR(8, " ξ＞ξb, 改配双筋梁或加大截面");
        if (!detailing) putResult(1028, " ", 0);
        return false;
    }
    const REAL xi = 1.0 - std::sqrt(1.0 - 2.0 * alphas);
    const REAL As = d.alpha1 * xi * d.fc * d.b * d.h0 / d.fy;
    // The relative depth of the zone, to the places that redo A_s below
    // (0.10960 x 600 x 260 x 11.9/270 is 753.6, not 753.5).
    const double a1 = d.ICS <= 50 ? 1.0 : printedAt(d.alpha1, 3);
    const auto redoes = [&](double x) {
        return redoesTo(a1 * x * d.IB * d.h0i * printedAt(d.fc, 1) / printedAt(d.fy, 0), printedAt(As, 1), 1);
    };
    const Field xiText = substitutedValue(7, 5, xi, redoes, 5 + kMostExtraPlaces);
    WR(9, R"(相对受压区高度，$\xi=1-\sqrt{1-2\alpha_s}=)", xiText, R"(\leq\xi_b=)", Fw(5, 3, xib), R"($\\[9pt])");
    WR(9, R"(受拉钢筋截面积\\[9pt])");
    if (d.ICS <= 50)
        WR(9, R"($A_s=\alpha_1\xi bh_0f_c/f_y=1.0)", R"(\times)", xiText, R"(\times)", Iw(4, d.IB),
           R"(\times)", Iw(4, d.h0i), R"(\times)", Fw(4, 1, d.fc), "/", Fw(4, 0, d.fy), "=", Fw(7, 1, As),
           R"(mm^2$\\[9pt])");
    else
        WR(9, R"($A_s=\alpha_1\xi bh_0f_c/f_y=)", Fw(5, 3, d.alpha1), R"(\times)", xiText, R"(\times)",
           Iw(4, d.IB), R"(\times)", Iw(4, d.h0i), R"(\times)", Fw(4, 1, d.fc), "/", Fw(4, 0, d.fy), "=",
           Fw(7, 1, As), R"(mm^2$\\[9pt])");
    if (d.tension) tensionBarsSheet(d, t, As);
    const REAL designed = d.tension ? adoptedTensionBars(t, As) : As;
    const REAL adopted = leastTensionFace(d, designed, "A_s", "As");
    WR(8, " 总抗扭纵筋面积=", Fw(8, 1, d.Astl), "mm^2");
    WR(9, "总抗扭纵筋面积=", Fw(8, 1, d.Astl), R"($mm^2$\\[9pt])");
    const REAL Abot = faceWithTorsionBars(d, adopted, "截面受拉边纵筋面积");
    TensionBars far = t;
    if (d.tension && t.small) {
        far.Asp = leastTensionFace(d, t.Asp, "A^,_s", "A\"s");
        farFaceLines(d, far);
    }
    WR(8, " αs=", Fw(6, 3, alphas), "; αsmax=", Fw(6, 3, alphasMax), ";ξb=", Fw(6, 3, xib));
    const REAL rho = As / (d.b * d.h0);
    // A negative moment puts the top face in tension: its bars are named so.
    const char* bars = d.hogging ? "上侧抗弯纵筋As=" : "抗弯纵筋As=";
    WR(8, " ", bars, Fw(7, 1, As), "mm^2;α1=", Fw(5, 3, d.alpha1), ";ξ=", Fw(6, 3, xi), "; ρ=",
       Fw(5, 3, 100.0 * rho), "%");
    if (d.tension) tensionBarsBrief(d, t, As);
    if (!d.tension) {
        const std::string least = adopted > As ? ",按ρmin取" + bare(adopted) + "mm^2" : std::string();
        putResult(1050, rec(bars, Fw(7, 1, As), "mm^2", least, ";ξ=", Fw(5, 3, xi), ";ρ=", Fw(5, 3, 100.0 * rho), "%"),
                  2);
    } else if (t.small) {
        putResult(1050, rec("小偏心受拉", face, "As=", Fw(7, 1, adopted), "mm^2;另一侧A\"s=", Fw(7, 1, far.Asp), "mm^2"),
                  2);
    } else {
        putResult(1050, rec("大偏心受拉", face, "As=", Fw(7, 1, adopted), "mm^2;ρ=",
                            Fw(5, 3, 100.0 * adopted / (d.b * d.h0)), "%"), 1);
    }
    WR(8, " 截面受拉边纵筋面积=", Fw(8, 1, Abot), " mm^2");
    return true;
}

// Without a moment: the stirrup ratio and the longitudinal torsion ratio
// against their minima (A_stl raised to its least); field 1049 gets the
// first, the text returned (with its compaction passes) is for 1050. Each
// ratio and its minimum printed with the places that show how they compare,
// rho_tl,min with those that give A_stl,min as well.
std::string finalRatioChecks(Design& d, int& passes) {
    const REAL rhoTl = d.Astl / (d.b * d.h);
    const REAL rhoSv = d.n * d.Ast1 / (d.sa * d.b);
    const REAL rhoSvMin = 0.28 * d.ft / d.fyv;
    const double sv = 100.0 * rhoSv, svMin = 100.0 * rhoSvMin;
    const int ps = comparisonDecimals(sv, svMin, 3);
    if (d.sa <= 0) {
        // A computed spacing below 10 mm cannot be built: the ratio of an
        // adopted spacing of 0 would pass any minimum.
        WR(8, " 错误！算出的箍筋间距小于10mm,应加大箍筋直径!");
        putResult(1049, "错误！算出的箍筋间距小于10mm,应加大箍筋直径!", 0);
    } else if (rhoSv <= rhoSvMin) {
        WR(8, " 错误！ρsv=", withPlaces(6, 3, ps, sv), "%;ρsv,min=", withPlaces(6, 3, ps, svMin), "%,不满足配箍率要求!");
        putResult(1049, rec("错误！ρsv=", withPlaces(5, 3, ps, sv), "%;ρsv,min=", withPlaces(5, 3, ps, svMin),
                            "%,不满足配箍率要求!"), 0);
    } else {
        WR(8, " ρsv=", withPlaces(6, 3, ps, sv), "%＞ρsv,min=", withPlaces(6, 3, ps, svMin), "%,满足配箍率要求!");
        putResult(1049, rec("ρsv=", withPlaces(5, 3, ps, sv), "%＞ρsv,min=", withPlaces(5, 3, ps, svMin),
                            "%,满足配箍率要求!"), 0);
    }
    const double tl = 100.0 * rhoTl, tlMin = 100.0 * d.rhoTlMin;
    if (rhoTl <= d.rhoTlMin) {
        d.Astl = d.b * d.h * d.rhoTlMin;
        const int pm = d.rhoTlPlaces;
        WR(8, " 取AstL=ρtL,min×b×h=", Fw(6, 1, d.Astl), "mm^2,ρtL,min=", withPlaces(6, 3, pm, tlMin), "%");
        return rec("取AstL=ρtL,min×b×h=", Fw(6, 1, d.Astl), "mm^2,ρtL,min=", withPlaces(5, 3, pm, tlMin), "%");
    }
    const int pt = std::max(comparisonDecimals(tl, tlMin, 3), d.rhoTlPlaces);
    WR(8, " ρtL=", withPlaces(6, 3, pt, tl), "%＞ρtL,min=", withPlaces(6, 3, pt, tlMin), "%,满足配筋率要求!");
    passes = 2;
    return rec("AstL=", Fw(7, 1, d.Astl), "mm^2,ρtL=", withPlaces(5, 3, pt, tl), "%＞ρtL,min=",
               withPlaces(5, 3, pt, tlMin), "%,满足要求!");
}

// The bars of the axial tension (GB50010-2010 6.2.23 with e0 of the small
// moment, 6.2.22 at e0 = 0), on both faces beside the torsion bars; the
// text for field 1050.
std::string axialTensionBars(const Design& d, const TensionBars& t) {
    const char* face = d.hogging ? "上侧" : "";
    tensionBarsSheet(d, t, 0.0f);
    tensionBarsBrief(d, t, 0.0f);
    TensionBars placed = t;
    placed.As = leastTensionFace(d, t.As, "A_s", "As");
    if (t.small) placed.Asp = leastTensionFace(d, t.Asp, "A^,_s", "A\"s");
    const REAL Abot = faceWithTorsionBars(d, placed.As, rec("截面", face, "受拉边纵筋面积"));
    WR(8, " 截面受拉边纵筋面积=", Fw(8, 1, Abot), " mm^2");
    farFaceLines(d, placed);
    return "轴拉" + std::string(face) + "As=" + bare(placed.As) + "mm^2;另一侧A\"s=" + bare(placed.Asp) + "mm^2";
}

}  // namespace

// Bending bars (true) or the final ratio checks; false when the section
// needs compression bars and the calculation ends early. An axial tension
// designs the bars of the eccentric tension (GB50010-2010 6.2.23) with the
// moment, or of the axial tension without one; an axial compression those
// of the eccentric compression member (6.4.16).
bool bendingOrRatios(Design& d, bool detailing) {
    const double absM = std::fabs(static_cast<double>(d.M));
    if (noLeverArm(d)) return true;
    const TensionBars t = d.tension ? eccentricTension(d.Nfull, 1.0e6 * absM, d) : TensionBars{};
    if (d.compression && (absM > 0.1f || detailing)) {
        compressionResult(d);
        return true;
    }
    if (absM > 0.1f) return bendingBars(d, t, detailing);
    std::string text1050;
    int passes = 0;
    if (absM < 0.1f) text1050 = finalRatioChecks(d, passes);
    if (d.tension) {
        const std::string bars = axialTensionBars(d, t);
        text1050 = text1050.empty() ? bars : text1050 + ";" + bars;
    }
    if (d.compression) {
        std::string text;
        const CompressionResult result = compressionRoute(d, text);
        if (result == CompressionResult::Refused) {
            // The refusal alone, in the columns' words, there and in 1025.
            putResult(1025, text, 0);
            putResult(1050, text, 0);
            return true;
        }
        // Behind the ratio text the short name keeps both areas within the
        // field's 95 bytes.
        if (!text1050.empty() && text.rfind("偏心受压", 0) == 0) text = "偏压" + text.substr(std::string("偏心受压").size());
        text1050 = text1050.empty() ? text : text1050 + ";" + text;
    }
    // |M| of exactly 0.1 kN.m without tension: no text of this calculation
    // belongs there, and an earlier one must not stay.
    putResult(1050, text1050.empty() ? std::string(" ") : text1050, passes);
    return true;
}

REAL faceWithTorsionBars(const Design& d, double bars, const std::string& lead) {
    const double share = d.share, Astl = d.Astl;
    const double face = bars + share * Astl;
    // The share takes more places first (0.154 x 957.9 is 0.3 mm2 short of
    // its part of A_stl), the areas only where it alone cannot make it add.
    const auto redone = [&](int areas, int q) { return printedAt(bars, areas) + printedAt(share, q) * printedAt(Astl, areas); };
    const int mostShare = 3 + kMostExtraPlaces + 1;
    int q = 3;
    const SumPlaces p = sumPlaces(1, 1, 1 + kMostExtraPlaces, [&](int areas, int total) {
        q = fewestPlaces(3, mostShare, [&](int k) { return redoesTo(redone(areas, k), printedAt(face, total), total); });
        return q < mostShare;
    });
    if (q == mostShare) q = mostShare - 1;
    // past the most, the total printed is what its printed terms give
    const double shown = p.adds ? face : redone(p.terms, q);
    WR(9, lead, "$=", Fw(7 + p.terms, p.terms, bars), "+", Fw(2 + q, q, share), R"(\times)", Fw(7 + p.terms, p.terms, Astl),
       "=", Fw(7 + p.total, p.total, shown), R"(mm^2$\\[9pt])");
    return face;
}

}  // namespace woj::torsion
