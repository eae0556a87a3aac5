#include "members/slide.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "basis/materials.h"
#include "basis/seismicfactors.h"
#include "report/arguments.h"
#include "report/finish.h"
#include "report/lookups.h"
#include "report/places.h"
#include "report/report.h"
#include "report/signednumber.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// The distributed bars count at most as grade 400 here, unlike the end bars:
// the stirrup strength of their grade.
REAL webBarStrength(int32_t iss) { return GETFYV(iss); }

// The bars crossing the joint: those of one wall end and of both, which the
// joint's resistance counts (GB50010-2010 11.7.6: all vertical bars crossing
// the joint), and the distributed bars.
struct JointBars {
    REAL asEnd, as, asf, fy, fyf;
};

// GB50010-2010 11.7.6 (the precast rule JGJ 1-2014 8.3.7 drops the seismic
// factor): 0.6 f_y A_s + 0.6 f_yf A_sf + 0.8 N, the axial force in newtons,
// signed, so tension lowers the resistance. Tension that takes all the bars
// give leaves none: the resistance is then 0, not negative. Worked in double
// with the areas to the tenth of a mm2 the bar table gives them in and
// gamma_RE as printed, so that the lines give what they print.
struct Sliding {
    double as, asf, n;   // A_s and A_sf, mm2; N, N
    double gammaRE;      // 1 in the precast rule
    double bars, sum, vu;
    bool none;
};
Sliding sliding(const JointBars& j, const REAL& N, bool precast) {
    Sliding s{};
    s.as = printedAt(j.as, 1);
    s.asf = printedAt(j.asf, 1);
    s.n = 1000.0 * N;
    s.gammaRE = precast ? 1.0 : printedAt(kGammaREShear, 2);
    s.bars = 0.6 * j.fy * s.as + 0.6 * j.fyf * s.asf;
    s.sum = s.bars + 0.8 * s.n;
    s.none = !(s.sum > 0.0);
    s.vu = s.none ? 0.0 : s.sum / s.gammaRE;
    return s;
}

// The places the V_u line prints A_s, A_sf and N with for it to give the
// V_u it prints (kN to 0.01), or where tension leaves none, N's for 0.8|N|.
std::vector<int> slidingPlaces(const JointBars& j, const Sliding& s) {
    const std::vector<int> least = {1, 1, 0};
    if (s.none) {
        const auto pull = [&](const std::vector<int>& p) { return 0.8 * std::fabs(printedAt(s.n, p[2])) / 1000.0; };
        return substitutedPlaces(least, 0.8 * std::fabs(s.n) / 1000.0, 2, pull);
    }
    const auto vu = [&](const std::vector<int>& p) {
        const double as = printedAt(s.as, p[0]), asf = printedAt(s.asf, p[1]), n = printedAt(s.n, p[2]);
        return (0.6 * j.fy * as + 0.6 * j.fyf * asf + 0.8 * n) / s.gammaRE / 1000.0;
    };
    return substitutedPlaces(least, s.vu / 1000.0, 2, vu);
}

// The inputs on both reports, with the sheet's heading and its figure.
void inputLines(int32_t ISSE, int32_t ISSF, int32_t IDGE, int32_t IDGF, int32_t NBE, int32_t NROW, int32_t NPER,
                const REAL& N, const JointBars& j) {
    WR(8, " 一个墙端纵筋：强度等级", Iw(3, ISSE), "MPa, d=", Iw(2, IDGE), "mm; 根数=", Iw(3, NBE), "; As1=",
       Fw(9, 1, j.asEnd), "mm^2; 两个墙端As=2×", Fw(7, 1, j.asEnd), "=", Fw(9, 1, j.as), "mm^2");
    if (IDGF == 7)
        WR(8, " 墙身竖向分布钢筋：强度等级", Iw(3, ISSF), "MPa, d=6.5mm; 排数=", Iw(2, NROW), "; 每排的根数=",
           Iw(3, NPER), ", Asf=", Fw(9, 1, j.asf), "mm^2");
    else
        WR(8, " 墙身竖向分布钢筋：强度等级", Iw(3, ISSF), "MPa, d=", Iw(2, IDGF), "mm; 排数=", Iw(2, NROW),
           "; 每排的根数=", Iw(3, NPER), ", Asf=", Fw(9, 1, j.asf), "mm^2");

    sheetHeading(907, "zun0907.pdf", "墙施工缝滑移复核");
    TEXFIG0101(8, 200, 1700, 0, 0, 0, 0, 1.0f);

    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    WR(9, "一个墙端纵筋：强度等级", Iw(3, ISSE), "MPa,直径=", Iw(2, IDGE), "mm; 根数=", Iw(3, NBE), R"(,\ $A_{s1}=)",
       Fw(9, 1, j.asEnd), R"(mm^2$,\ 两个墙端$A_s=2A_{s1}=2\times)", Fw(7, 1, j.asEnd), "=", Fw(9, 1, j.as),
       R"(mm^2$\\[9pt])");
    if (IDGF == 7)
        WR(9, "墙身竖向分布钢筋：强度等级", Iw(3, ISSF), "MPa,直径=6.5mm; 排数=", Iw(2, NROW), "; 每排的根数=",
           Iw(3, NPER), R"(\\[9pt])");
    else
        WR(9, "墙身竖向分布钢筋：强度等级", Iw(3, ISSF), "MPa,直径=", Iw(2, IDGF), "mm; 排数=", Iw(2, NROW),
           "; 每排的根数=", Iw(3, NPER), R"(\\[9pt])");
    WR(9, "$A_{sf}=", Fw(9, 1, j.asf), R"(mm^2$,\ 轴向力（负为拉力）N=)", Fw(8, 1, N), R"(kN\\[9pt])");
    WR(8, " 轴向力（负为拉力）N=", Fw(8, 1, N), "kN");
    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");
}

// The formula of the code chosen and its numbers, ending in V_u or, where
// tension takes all the bars give, in "<=0" and a line comparing the two
// parts. GB50010-2010 11.7.6 writes +0.8N with N negative in tension: the
// lines keep the formula's sign and substitute the signed force. The brief
// report writes the formula in its own plain words, as the other briefs do
// (it had printed the sheet's TeX, "f_{yf}A_{sf}").
void solutionLines(const JointBars& j, const Sliding& s, bool precast, const std::string& gammaRE) {
    const std::vector<int> p = slidingPlaces(j, s);
    const Field as = withPlaces(7, 1, p[0], s.as), asf = withPlaces(7, 1, p[1], s.asf);
    const std::string nSub = bracketedIfNegative(9 + p[2], p[2], s.n);
    const double vuKn = s.vu / 1000.0;
    const std::string sheetEnd = s.none ? std::string(R"(\leq0$\\[9pt])") : rec("=", Fw(9, 2, vuKn), R"(kN$\\[9pt])");
    const std::string briefEnd = s.none ? std::string("≤0") : rec("=", Fw(9, 2, vuKn), "kN");
    if (!precast) {
        WR(9, R"(据《混凝土结构设计规范》式(11.7.6)\\[9pt])");
        WR(8, " 解：据《混凝土结构设计规范》式(11.7.6)");
        WR(9, R"($V_u=(0.6f_yA_s+0.6f_{yf}A_{sf}+0.8N)/)", gammaRE, R"($\\[9pt])");
        WR(8, " Vu=(0.6Fy×As+0.6Fyf×Asf+0.8N)/", gammaRE);
        WR(9, R"(\indent$=(0.6\times)", Fw(4, 0, j.fy), R"(\times)", as, R"(+0.6\times)", Fw(4, 0, j.fyf),
           R"(\times)", asf, R"(+0.8\times)", nSub, ")/", gammaRE, sheetEnd);
        WR(8, " =(0.6×", Fw(4, 0, j.fy), "×", as, "+0.6×", Fw(4, 0, j.fyf), "×", asf, "+0.8×", nSub, ")/", gammaRE,
           briefEnd);
    } else {
        WR(9, R"(据《装配式混凝土结构设计规程》式(8.3.7)\\[9pt])");
        WR(8, " 解：据《装配式混凝土结构设计规程》式(8.3.7)");
        WR(9, R"($V_u=0.6f_yA_s+0.6f_{yf}A_{sf}+0.8N$\\[9pt])");
        WR(8, " Vu=0.6Fy×As+0.6Fyf×Asf+0.8N");
        WR(9, R"(\indent$=0.6\times)", Fw(4, 0, j.fy), R"(\times)", as, R"(+0.6\times)", Fw(4, 0, j.fyf),
           R"(\times)", asf, R"(+0.8\times)", nSub, sheetEnd);
        WR(8, " =0.6×", Fw(4, 0, j.fy), "×", as, "+0.6×", Fw(4, 0, j.fyf), "×", asf, "+0.8×", nSub, briefEnd);
    }
    if (s.none) {
        const double barsKn = s.bars / 1000.0, pull = 0.8 * std::fabs(s.n) / 1000.0;
        WR(9, "$0.6f_yA_s+0.6f_{yf}A_{sf}=", Fw(9, 2, barsKn), R"(kN\leq0.8|N|=)", Fw(9, 2, pull),
           R"(kN$,\ 轴向拉力抵消了钢筋的抗滑移作用,\ 施工缝无抗滑移能力,\ 取$V_u=0$\\[9pt])");
        WR(8, " 0.6Fy×As+0.6Fyf×Asf=", Fw(9, 2, barsKn), "kN≤0.8|N|=", Fw(9, 2, pull),
           "kN, 轴向拉力抵消了钢筋的抗滑移作用, 施工缝无抗滑移能力, 取Vu=0");
    }
}

}  // namespace

void ZUNSLIDE(const int32_t& ISSE, const int32_t& ISSF, const int32_t& IDGE, const int32_t& IDGF,
              const int32_t& NBE, const int32_t& NROW, const int32_t& NPER, const int32_t& KPC,
              const REAL& N) {
    int32_t kerr = 0;
    ZUNSLIDE(ISSE, ISSF, IDGE, IDGF, NBE, NROW, NPER, KPC, N, kerr);
}

void ZUNSLIDE(const int32_t& ISSE, const int32_t& ISSF, const int32_t& IDGE, const int32_t& IDGF,
              const int32_t& NBE, const int32_t& NROW, const int32_t& NPER, const int32_t& KPC,
              const REAL& N, int32_t& KERR) {
    // The arguments the check cannot take, each with the range of its table:
    // a steel code the strength tables lack (a code 0 had given V_u 0.0 kN as
    // a result), a bar code the bar table lacks, a count of less than none, a
    // force that is no number. KPC chooses the formula, 0 or any other value.
    const ArgumentCheck args("ZUNSLIDE", {
        {{"墙端纵筋强度等级", "墙端纵筋强度等级"}, ISSE, rule::steelGrade()},
        {{"竖向分布钢筋强度等级", "竖向分布钢筋强度等级"}, ISSF, rule::steelGrade()},
        {{"墙端纵筋直径", "墙端纵筋直径"}, IDGE, rule::barDiameter()},
        {{"竖向分布钢筋直径", "竖向分布钢筋直径"}, IDGF, rule::barDiameter()},
        {{"墙端纵筋根数", "墙端纵筋根数"}, NBE, rule::wholeAtLeast(0)},
        {{"竖向分布钢筋排数", "竖向分布钢筋排数"}, NROW, rule::wholeAtLeast(0)},
        {{"每排竖向分布钢筋根数", "每排竖向分布钢筋根数"}, NPER, rule::wholeAtLeast(0)},
        {{"轴向力N", "轴向力$N$"}, N, rule::finite()},
    });
    if (args.refused()) {
        sheetHeading(907, "zun0907.pdf", "墙施工缝滑移复核");
        args.report();
        WDialogPutString(1025, args.first());
        KERR = kArgumentRefused;
        closeReports();
        return;
    }
    JointBars j{};
    j.asEnd = FASGJ(IDGE) * NBE;
    j.as = 2.0f * j.asEnd;
    // The count of bars in double: rows times bars a row may pass an INTEGER.
    j.asf = REAL(static_cast<double>(NROW) * NPER) * FASGJ(IDGF);
    j.fy = GETFY(ISSE);
    inputLines(ISSE, ISSF, IDGE, IDGF, NBE, NROW, NPER, N, j);

    j.fyf = webBarStrength(ISSF);
    const bool precast = KPC != 0;
    const Sliding s = sliding(j, N, precast);
    KERR = s.none ? 1 : 0;
    // GB50010-2010 Table 11.1.6: the joint's shear takes the row of shear.
    const std::string gammaRE = gammaREText(kGammaREShear);
    solutionLines(j, s, precast, gammaRE);

    // The result line keeps "+0.8N" for either sign: it names the formula.
    const double vuKn = s.vu / 1000.0;
    const Chars<95> result(s.none ? std::string(precast ? "据《装配式混规》" : "据《混规》") +
                                        "Vu=0,轴向拉力过大,施工缝无抗滑移能力！"
                           : precast ? rec("据《装配式混规》Vu=0.6FyAs+0.8N=", Fw(7, 1, vuKn), "kN")
                                     : rec("据《混规》Vu=(0.6FyAs+0.8N)/", gammaRE, "=", Fw(7, 1, vuKn), "kN"));
    WDialogPutString(1025, result.str());

    closeReports();
}

}  // namespace woj
