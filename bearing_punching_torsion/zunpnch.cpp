/*
 * Works GB50010-2010 punching shear of a slab under a column or local load in four routines:
 * ZUNPNCH (501) decides whether reinforcement is needed and sizes stirrups or bent-up bars,
 * ZUNPNCHC (502) checks an unreinforced slab, and ZUNPNCCG and ZUNPNCCB (503, 504) both go through
 * reinforcedCheck to check a slab with a given stirrup or bent-up bar area. Each routine fills a
 * Punch in a fixed order: h0 and beta_h, then perimeter(), then a test for a zero perimeter, then
 * etaFactors(), which divides by u_m. Every routine writes the brief report (unit 8) and the LaTeX
 * sheet (unit 9), puts results into fields 1025, 1026 and 1028, and calls closeReports on each of
 * its return paths.
 */
#include "bearing_punching_torsion/zunpnch.h"

#include "bearing_punching_torsion/pnchshare.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "basis/materials.h"
#include "basis/seismicfactors.h"
#include "report/finish.h"
#include "report/lookups.h"
#include "report/places.h"
#include "report/report.h"
#include "report/statement.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// Pi to four places, the same 3.1416 the formulas print, so the printed values give back the
// computed results.
constexpr float kPi = 3.1416f;
// Put into field 1025 whenever u_m comes out below 1 mm and the routine stops.
constexpr const char* kZeroField = "冲切线长UM不能是零!";

// gamma_RE of the slabs' punching shear (Table 11.1.6) as the reports print it.
std::string gammaRE() { return gammaREText(kGammaREShear); }

// Each Symbol pairs the brief report's text (first) with the sheet's LaTeX (second).
constexpr Symbol kFl{"Fl", "F_l"};
constexpr Symbol kFlu{"Flu", "F_{lu}"};
constexpr Symbol kFluMax{"Flu,max", "F_{lu,max}"};
constexpr Symbol kFt{"Ft", "f_t"};
constexpr Symbol kEta{"η", R"(\eta)"};
constexpr Symbol kUm{"Um", "u_m"};
constexpr Symbol kH0{"h0", "h_0"};
constexpr Symbol kAlphaS{"αs", R"(\alpha_s)"};
constexpr Symbol kSigmaPc{"σpc,m", R"(\sigma_{pc,m})"};
constexpr Symbol kAsvu{"Asvu", "A_{svu}"};
constexpr Symbol kAsbu{"Asbu", "A_{sbu}"};
// The sheets' > of F_l against a capacity, the brief report's full-width.
constexpr Symbol kExceeds{"＞", ">"};

// Divided by gamma_RE: its value on the brief report, its name on the sheet.
Piece overGammaRE() { return {Piece::Kind::Math, "/" + gammaRE(), R"(/\gamma_{RE})"}; }

// GB50010-2010 6.5.3-1's 1.2 f_t eta u_m h_0, over gamma_RE with seismic
// design (11.9.4-1), by name.
Statement sectionLimitTerm(bool seismic) {
    // The term by name, its factors joined by kBy; sectionLimitValues gives the same term with
    // numbers.
    Statement s{"1.2", kBy, kFt, kBy, kEta, kBy, kUm, kBy, kH0};
    // With seismic design the whole term is divided by gamma_RE, as in 11.9.4-1.
    if (seismic) s += Statement{overGammaRE()};
    return s;
}

// What the four punching routines share: the depth factor, the critical
// perimeter and the two eta factors.
struct Punch {
    // Set by perimeter() from IB <= 0; a circle's diameter is then IH.
    bool round = false;   // circular loaded area (IB = 0)
    // 30 is an edge column and 20 a corner column (positionNote, edgeOrCorner); 50 and above count
    // as no column, with alpha_s taken as 40.
    int32_t KZHU = 40;    // column position, 99 a load that is no column
    // Filled step by step: betah and h0 first, then bb, um0, um, ratio and betas in perimeter(),
    // then eta1, eta2 and eta in etaFactors(); ft is set by checkFactors, or by ZUNPNCH just
    // before the capacity.
    REAL betah, h0, bb, um0, um, ratio, betas, eta1, eta2, eta, ft;
};

// Only these two positions cut the critical perimeter at a free edge; every other value takes the
// full perimeter.
bool edgeOrCorner(int32_t KZHU) { return KZHU == 30 || KZHU == 20; }

// The same with its values, u_m in a field UMWIDTH wide.
Statement sectionLimitValues(const Punch& p, int umWidth, bool seismic) {
    // Widths match the sheet lines; umWidth is 6 in 501 and 7 in the reinforced checks.
    Statement s{"1.2", kTimes, Fw(4, 2, p.ft), kTimes, punchingEtaText(p.eta), kTimes, Fw(umWidth, 0, p.um), kTimes,
                Fw(5, 0, p.h0)};
    // The value of gamma_RE goes in here, not its name, so the line can be checked by hand.
    if (seismic) s += Statement{"/", value(gammaRE())};
    return s;
}

// GB50010-2010 6.5.1-2 and 6.5.1-3, each with its values.
Statement eta1Line(const Field& betas, REAL eta1) {
    // 6.5.1-2: eta1 = 0.4 + 1.2/beta_s; with beta_s = 2 this gives 1.0.
    return {Symbol{"η1", R"(\eta_1)"}, "=0.4+", frac({"1.2"}, {Symbol{"βs", R"(\beta_s)"}}), "=0.4+",
            frac({"1.2"}, {betas}), "=", Fw(5, 3, eta1)};
}
// 6.5.1-3: eta2 = 0.5 + alpha_s h0/(4 u_m); for example alpha_s 40, h0 180, u_m 3120 gives 0.5 +
// 7200/12480 = 1.077.
Statement eta2Line(int32_t alphas, const Field& h0, REAL um, REAL eta2) {
    return {Symbol{"η2", R"(\eta_2)"}, "=0.5+", frac({kAlphaS, kBy, kH0}, {"4", kBy, Symbol{"u_m", "u_m"}}), "=0.5+",
            frac({Iw(2, alphas), kTimes, h0}, {"4", kTimes, Fw(7, 0, um)}), "=", Fw(5, 3, eta2)};
}

// u_m0, b_b and beta_s (GB50010-2010 6.5.1: the longer side over the
// shorter, whichever field holds which); u_m with the deduction when
// `deduct` (501 only deducts a positive LNG, the checks deduct any).
void perimeter(int32_t IB, int32_t IH, int32_t KZHU, int32_t LNG, bool deduct, Punch& p) {
    // A zero or negative width marks a circular loaded area.
    p.round = IB <= 0;
    p.KZHU = KZHU;
    // The edge and corner forms of the perimeter come from punchingPerimeter, which uses the same
    // KZHU codes as positionNote.
    p.um0 = punchingPerimeter(KZHU, IB, IH, p.h0);
    if (!p.round) {
        // b_b is printed only for an interior rectangle in 501 and the checks.
        p.bb = IB + 2.0 * p.h0;
        // Longer side over shorter, whichever of IB and IH it is: 600 x 400 gives 1.5, which is
        // raised to beta_s = 2.
        p.ratio = static_cast<double>(std::max(IB, IH)) / std::min(IB, IH);
        p.betas = p.ratio;
        if (p.ratio < 2.0f) p.betas = 2.0f;
    } else {
        // A circle has no b_b; none of the circle branches print it.
        p.bb = std::nanf("");
        p.ratio = 2.0f;
        p.betas = 2.0f;
    }
    // With deduct false, um stays um0; in 501 this happens for LNG below 1.
    p.um = deduct ? double(p.um0) - LNG : double(p.um0);
}

void etaFactors(int32_t KZHU, Punch& p) {
    // Needs betas, h0 and um; callers run it only after the zero-perimeter test, because eta2
    // divides by 4 u_m.
    p.eta1 = 0.4f + 1.2f / p.betas;
    p.eta = p.eta1;
    p.eta2 = 0.5f + punchingAlphaS(KZHU) * p.h0 / (4.0f * p.um);
    // eta is the smaller of the two; when they are equal eta1 is kept.
    if (p.eta2 < p.eta1) p.eta = p.eta2;
}

// Where the column is taken, in both reports: the dialog gives no distance
// to a free edge, and 6.5.1 takes the least favourable perimeter.
void positionNote(int32_t KZHU, bool round) {
    // Both reports say how an edge or corner column was placed, since the perimeter assumes the
    // least favourable position.
    if (KZHU == 30) {
        Statement{round ? words("边柱: 未给柱至自由边的距离, 按柱与自由边相切, 临界截面取自由边截余的圆弧(6.5.1最不利周长)",
                                "边柱：对话框未给出柱至板自由边的距离，按柱与自由边相切计算，临界截面取自由边截余的圆弧（规范第6.5.1条的最不利周长）")
                        : words("边柱: 未给柱至自由边的距离, 按柱边与自由边齐平, 临界截面取三边, 长边平行于自由边(6.5.1最不利周长)",
                                "边柱：对话框未给出柱至板自由边的距离，按柱边与自由边齐平计算，临界截面取三边，较长边平行于自由边（规范第6.5.1条的最不利周长）")}
            .write();
    } else if (KZHU == 20) {
        Statement{round ? words("角柱: 未给柱至自由边的距离, 按柱与两条自由边相切, 临界截面取两条自由边截余的圆弧(6.5.1最不利周长)",
                                "角柱：对话框未给出柱至板自由边的距离，按柱与两条自由边相切计算，临界截面取两条自由边截余的圆弧（规范第6.5.1条的最不利周长）")
                        : words("角柱: 未给柱至自由边的距离, 按柱的两边与两条自由边齐平, 临界截面取两边(6.5.1最不利周长)",
                                "角柱：对话框未给出柱至板自由边的距离，按柱的两边与两条自由边齐平计算，临界截面取两边（规范第6.5.1条的最不利周长）")}
            .write();
    } else if (KZHU >= 50) {
        // The printed alpha_s = 40 matches punchingAlphaS for KZHU >= 50.
        Statement{words("非柱: 按局部荷载作用面积远离板边计算, "), Symbol{"η2", R"(\eta_2)"}, words("取"), kAlphaS, "=40"}.write();
    }
}

// An edge or corner column's u_m0: its formula and values, in the brief
// report's letters (B, L, D: the dialog's) and the sheet's (texB and texH
// for B and L); a circle's half angle theta cut off by an edge, on a line of
// its own in each report before the formula, in `thetaBrief` and `thetaTex`
// (empty for a rectangle).
struct PerimeterText {
    // The theta strings stay empty for a rectangle, so callers print them only when p.round is
    // set.
    std::string thetaBrief, thetaTex, brief, briefValues, tex, texValues;
};
PerimeterText edgeOrCornerPerimeter(const Punch& p, int32_t IB, int32_t IH, int32_t h0, const char* texB,
                                    const char* texH) {
    PerimeterText t;
    if (p.round) {
        // theta is the half angle of arc that one free edge cuts off; with D 400 and h0 200,
        // arccos(400/600) = 0.8411.
        const double theta = std::acos(double(IH) / (double(IH) + h0));
        t.thetaBrief = rec(" θ=arccos(D/(D+h0))=arccos(", Iw(5, IH), "/", Iw(5, IH + h0), ")=", Fw(6, 4, theta));
        t.thetaTex = rec(R"($\theta=\arccos\frac{D}{D+h_0}=\arccos\frac{)", Iw(5, IH), "}{", Iw(5, IH + h0), "}=",
                        Fw(6, 4, theta), R"($\\[9pt])");
        // Edge circle: (D+h0)/2 x (2 pi - 2 theta); with the numbers above, 300 x 4.6010 = 1380
        // mm, the same value punchingArcAngle gives.
        if (p.KZHU == 30) {
            t.brief = "(D+h0)/2×(2π-2θ)";
            t.briefValues = rec(Iw(5, IH + h0), "/2×(2×3.1416-2×", Fw(6, 4, theta), ")");
            t.tex = R"(\frac{D+h_0}{2}(2\pi-2\theta))";
            t.texValues = rec(R"(\frac{)", Iw(5, IH + h0), R"(}{2}\times(2\times3.1416-2\times)", Fw(6, 4, theta), ")");
        } else {
            // Corner circle: the two cut arcs overlap when 2 theta passes pi/2; with theta 0.8411
            // the overlap term is 0.1114.
            t.brief = "(D+h0)/2×[2π-4θ+max(0,2θ-π/2)]";
            t.briefValues = rec(Iw(5, IH + h0), "/2×[2×3.1416-4×", Fw(6, 4, theta), "+max(0,2×", Fw(6, 4, theta),
                                "-1.5708)]");
            t.tex = R"(\frac{D+h_0}{2}[2\pi-4\theta+\max(0,2\theta-\frac{\pi}{2})])";
            t.texValues = rec(R"(\frac{)", Iw(5, IH + h0), R"(}{2}\times[2\times3.1416-4\times)", Fw(6, 4, theta),
                              R"(+\max(0,2\times)", Fw(6, 4, theta), R"(-1.5708)])");
        }
        return t;
    }
    // The longer side first: along the free edge of an edge column.
    const bool lLonger = IH >= IB;
    const int32_t longer = lLonger ? IH : IB, shorter = lLonger ? IB : IH;
    const std::string bL = lLonger ? "L" : "B", bS = lLonger ? "B" : "L";
    const std::string tL = lLonger ? texH : texB, tS = lLonger ? texB : texH;
    if (p.KZHU == 30) {
        t.brief = rec("(", bL, "+h0)+2×(", bS, "+h0/2)");
        t.briefValues = rec("(", Iw(5, longer), "+", Iw(5, h0), ")+2×(", Iw(5, shorter), "+", Iw(5, h0), "/2)");
        t.tex = rec("(", tL, "+h_0)+2(", tS, "+h_0/2)");
        t.texValues = rec("(", Iw(5, longer), "+", Iw(5, h0), R"()+2\times()", Iw(5, shorter), "+", Iw(5, h0), "/2)");
    } else {
        // A corner's two sides add up the same either way, so B and L keep their own order.
        t.brief = "(B+h0/2)+(L+h0/2)";
        t.briefValues = rec("(", Iw(5, IB), "+", Iw(5, h0), "/2)+(", Iw(5, IH), "+", Iw(5, h0), "/2)");
        t.tex = rec("(", texB, "+h_0/2)+(", texH, "+h_0/2)");
        // The value string has no brief-only signs, so the sheet reuses it.
        t.texValues = t.briefValues;
    }
    return t;
}

// The beta_s ratio of the sheet, the longer side over the shorter in the
// sheet's letters (texB, texH): "h/b= 600/ 400" or "b/h= 900/ 300".
std::string ratioTex(int32_t IB, int32_t IH, const char* texB, const char* texH) {
    // Example: IB 400, IH 600 gives "h/b= 600/ 400"; when IH equals IB the h/b form is used.
    return IH >= IB ? rec(texH, "/", texB, "=", Iw(5, IH), "/", Iw(5, IB))
                    : rec(texB, "/", texH, "=", Iw(5, IB), "/", Iw(5, IH));
}

// The column position as the input block lists it: alpha_s, or the
// list's "非柱".
std::string positionValue(int32_t KZHU) { return KZHU >= 50 ? std::string("非柱") : rec(Iw(3, KZHU)); }

// Pads plain field text to 95 characters.
void putPlain(int32_t field, const std::string& text) { WDialogPutString(field, padTo(text, 95)); }
// Writes a single blank into the field.
void clearField(int32_t field) { WDialogPutString(field, " "); }


// Heading of the sheet and the punching picture.
void sheetHead(int32_t NUM, const char* doc, const char* title, int32_t IB, int32_t IH, int32_t KB,
               int32_t IBH) {
    // Writes the sheet heading with its number and document name, then the punching figure.
    sheetHeading(NUM, doc, title);
    int32_t work = IBH;
    TEXFIGPUNCH(IB, IH, KB, work);
}

// The shape line of the input block; the reinforced checks always write the
// rectangle's form (`circleForm` false).
void sheetShapeLine(int32_t IB, int32_t IH, int32_t IBH, int32_t IA, int32_t KDZ, bool circleForm = true) {
    // Only KDZ == 1 counts as seismic design; any other value prints the non-seismic text.
    const char* tail = KDZ == 1 ? R"(,\ 抗震设计\\[9pt])" : R"(,\ 非抗震设计\\[9pt])";
    // The circle form is used only when IB <= 0 and circleForm is true; the reinforced checks
    // always print the rectangle line.
    if (IB > 0 || !circleForm)
        WR(9, "板宽$b_t=", Iw(5, IB), R"(mm$,\ 板长$h_t=)", Iw(5, IH), "mm$,\\ 板厚$h=", Iw(6, IBH), R"(mm,\ a_s=)",
           Iw(3, IA), "mm$", tail);
    else
        WR(9, R"(局部荷载面积的圆直径\ $D=)", Iw(5, IH), "mm$,\\ 板厚$h=", Iw(6, IBH), R"(mm,\ a_s=)", Iw(3, IA),
           "mm$", tail);
}

// sigma_pc,m is printed with one decimal in a field 3 wide.
void sheetPrecompression(REAL SPCM) {
    WR(9, R"(计算截面周长上两个方向混凝土有效预压应力按长度的加权平均值$\sigma_{pc,m}=)", Fw(3, 1, SPCM),
       R"(N/mm^2$\\[9pt])");
}

// ---- the three capacity checks (502, 503, 504) ------------------------------

// Brief perimeter line, sheet beta_s and u_m lines of the checks. `circleH0`
// and `lngWidth` are the field widths the checks differ in.
void checkPerimeter(int32_t IB, int32_t IH, int32_t LNG, const Punch& p, int32_t circleH0, int32_t lngWidth,
                    int32_t circleLng) {
    // Called after checkFactors, so p.round and p.KZHU are set.
    positionNote(p.KZHU, p.round);
    const bool edge = edgeOrCorner(p.KZHU);
    // The edge texts take h0 truncated to an integer by INT.
    const PerimeterText f = edge ? edgeOrCornerPerimeter(p, IB, IH, INT(p.h0), "b", "h") : PerimeterText{};
    if (edge) {
        if (p.round) WR(8, f.thetaBrief);
        WR(8, " Um0=", f.brief, "=", f.briefValues, "=", Fw(7, 0, p.um0), "mm");
    }
    // The brief line gives b_b only for an interior rectangle.
    if (!p.round)
        WR(8, " ho=", Fw(6, 1, p.h0), edge ? "" : rec("; bb=", Fw(7, 0, p.bb)), "; Um=", Fw(7, 0, p.um0),
           "; 考虑开洞后Um=", Fw(7, 0, p.um), "mm; βs=", Fw(5, 2, p.betas));
    else
        WR(8, " ho=", Fw(6, 1, p.h0), "; 圆直径=", Iw(5, IH), "; Um=", Fw(7, 0, p.um0), "; 考虑开洞后Um=",
           Fw(7, 0, p.um), "mm; βs=2");
    if (!p.round) {
        const bool lLonger = IH >= IB;
        WR(9, R"($\beta_s=\frac{)", Iw(5, lLonger ? IH : IB), "}{", Iw(5, lLonger ? IB : IH), "}=", Fw(5, 3, p.ratio),
           R"($\\[9pt])");
        // When the ratio is below 2 the sheet says that beta_s was raised to 2.0, as perimeter()
        // does.
        if (p.ratio < 2.0f) WR(9, R"($\beta_s<2.0$,\ 取$\beta_s=2.0$\\[9pt])");
    } else {
        WR(9, R"($\beta_s=2.0$\\[9pt])");
    }
    if (edge) {
        if (p.round) WR(9, f.thetaTex);
        // The sheet always writes "-L" and the deducted LNG, even when LNG is zero.
        WR(9, "$u_m=", f.tex, "-L=", f.texValues, "-", Iw(lngWidth, LNG), "=", Fw(7, 0, p.um), R"(mm$\\[9pt])");
    } else if (!p.round) {
        WR(9, R"($u_m=2(b+h_0+h+h_0)-L=2\times()", Iw(5, IB), "+", Fw(5, 0, p.h0), "+", Iw(5, IH), "+",
           Fw(5, 0, p.h0), ")-", Iw(lngWidth, LNG), "=", Fw(7, 0, p.um), R"(mm$\\[9pt])");
    } else {
        // circleH0 and circleLng are the only field widths in which the checks' circle lines
        // differ.
        WR(9, R"($u_m=\pi(d+h_0)-L=3.1416\times()", Iw(5, IH), "+", Fw(circleH0, 0, p.h0), ")-",
           Iw(circleLng, LNG), "=", Fw(7, 0, p.um), R"(mm$\\[9pt])");
    }
}

// The zero-perimeter ending of the checks. True when the check stops.
bool checkZeroPerimeter(const Punch& p) {
    // A perimeter below 1 mm (for example LNG at or above u_m0) would make eta2 divide by zero or
    // go negative, so the check stops here.
    if (p.um >= 1.0f) return false;
    // The sheet line ends the solution; the brief report gets its message through field 1025.
    Statement{words("冲切线长"), kUm, words("不能是零!")}.write(kSheetLine, SheetLead::Blank);
    putPlain(1025, kZeroField);
    clearField(1026);
    clearField(1028);
    // Closes both units, so the caller must return at once when this gives true.
    closeReports();
    return true;
}

// Needs etaFactors to have run; writes one brief line, then the eta1, eta2 and min lines on the
// sheet.
void checkEta(int32_t KZHU, const Punch& p) {
    WR(8, " βh=", depthFactorText(5, p.betah), "; η1=", Fw(5, 3, p.eta1), "; η2=", Fw(5, 3, p.eta2),
       "; η=", punchingEtaText(p.eta));
    // The checks print beta_s with three decimals; 501 uses two.
    eta1Line(Fw(5, 3, p.betas), p.eta1).writeSheet();
    eta2Line(punchingAlphaS(KZHU), Fw(5, 0, p.h0), p.um, p.eta2).writeSheet();
    WR(9, R"($\eta=min(\eta_1,\ \eta_2)=)", punchingEtaText(p.eta), R"($\\[9pt])");
}

// Input block lines 1 to 3 of the checks and the common start of the
// solution: shape, concrete and perimeter deduction.
void checkInputHead(int32_t IB, int32_t IH, int32_t IA, int32_t ICS, int32_t KDZ, int32_t KZHU, int32_t IBH,
                    int32_t LNG, bool circleForm) {
    // Input block of 502 to 504; 501 writes its own input lines because it also lists steel grades
    // and the bend angle.
    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    sheetShapeLine(IB, IH, IBH, IA, KDZ, circleForm);
    // A value of 50 or more prints "非柱" in place of alpha_s.
    WR(9, "混凝土C", Iw(2, ICS), R"(,\ 临界周长应扣除的长度=)", Iw(6, LNG),
       KZHU >= 50 ? R"(mm,\ 柱类型影响系数：非柱\\[9pt])" : rec(R"(mm,\ 柱类型影响系数$\alpha_s=)", Iw(3, KZHU), R"($\\[9pt])"));
}

// Steps shared by the checks up to eta: beta_h, h0, perimeter.
Punch checkFactors(int32_t IB, int32_t IH, int32_t IA, int32_t ICS, int32_t KZHU, int32_t IBH, int32_t LNG) {
    // ft, beta_h, h0 and the perimeter in this order; the checks always apply the deduction,
    // whatever the sign of LNG.
    Punch p;
    p.ft = GETFT(static_cast<double>(ICS));
    p.betah = punchingDepthFactor(IBH);
    // h0 = h - a_s, taken as the whole difference of the two millimetre values.
    p.h0 = static_cast<double>(IBH - IA);
    perimeter(IB, IH, KZHU, LNG, true, p);
    return p;
}

void fieldFactors(const Punch& p) {
    // Field 1025 as plain text, field 1026 through putResult.
    putPlain(1025, rec("h0=", Fw(6, 1, p.h0), "mm;βh=", Fw(5, 3, p.betah), ";βs=", Fw(5, 3, p.betas), ";η=",
                       Fw(5, 3, p.eta)));
    putResult(1026, rec("Um=", Fw(12, 1, p.um), "mm"));
}

// Section limit, verdict and cap of 503 and 504; Flu and Flumax in N.
void checkVerdict(REAL& Flu, REAL Flumax, bool leadingBlank) {
    // Flu and Flumax are in N and printed in kN.
    if (Flu <= Flumax) {
        Statement{kFlu, kLeq, kFluMax}.write();
        putResult(1028, rec("Flu=", Fw(9, 2, Flu / 1000.0f), "kN, Flu≤Flu,max"));
    } else {
        // Flu is replaced by the section limit, so the value put into field 1028 is the capped
        // one.
        Flu = Flumax;
        Statement{kFlu, ">", kFluMax, words(", 取", "取"), kFlu, "=", kFluMax, "=", Fw(7, 1, Flumax / 1000.0f), "kN"}
            .write();
        // 503 passes leadingBlank true and 504 false.
        putResult(1028, rec(leadingBlank ? " " : "", "Flu>Flu,max, 取Flu=Flu,max=", Fw(9, 2, Flu / 1000.0f),
                              "kN"));
    }
}

// GB50010-2010 6.5.3-1, and 11.9.4-1 with gamma_RE (kGammaREShear) for seismic
// design: without beta_h, which belongs to the slab without punching
// reinforcement (6.5.1).
REAL sectionLimit(int32_t KDZ, const Punch& p) {
    // Example without seismic design: ft 1.43, eta 1.0, u_m 3120, h0 180 gives 803088, times 1.2 =
    // 963706 N, or 963.7 kN.
    const double base = p.ft * p.eta * p.um * p.h0;
    return KDZ == 1 ? REAL(1.2f * base / kGammaREShear) : REAL(1.2f * base);
}

// F_l against the slab's capacity without punching reinforcement, F_lu,
// and what follows from it.
void loadAgainstSlab(REAL FL, bool within, const char* then) {
    // FL is in kN: one decimal in the brief report, two on the sheet.
    Statement{kFl, "=", value(Fw(12, 1, FL), Fw(9, 2, FL)), Symbol{" kN", "kN"}, within ? kLeq : Symbol{"＞", "> "}, kFlu,
              words(then, std::string(R"(,\ )") + then)}
        .write();
}

// The sheet's F_l within 6.5.3-1's limit, FLUMAXK in kN.
void withinSectionLimit(bool seismic, REAL FlumaxK) {
    (Statement{kFl, kLeq} + sectionLimitTerm(seismic) +
     Statement{"=", Fw(12, 2, FlumaxK), "kN", words("板厚满足配筋的截面条件.")})
        .writeSheet();
}

}  // namespace

// Arc angle left by free edges, in radians: the full 2 pi for anything that is not an edge or a
// corner column.
double punchingArcAngle(int32_t KZHU, double D, double h0) {
    if (!edgeOrCorner(KZHU)) return 2.0 * kPi;
    // Each free edge cuts the arc of 2 theta about the direction towards it;
    // at a corner the two cut arcs, a right angle apart, may overlap.
    const double theta = std::acos(D / (D + h0));
    // Edge: one cut of 2 theta.
    if (KZHU == 30) return 2.0 * kPi - 2.0 * theta;
    // Corner: two cuts, with the overlap added back; theta 0.8411 gives 6.2832 - 3.3644 + 0.1114 =
    // 3.0302.
    return 2.0 * kPi - 4.0 * theta + std::max(0.0, 2.0 * theta - kPi / 2.0);
}

// Critical perimeter u_m0 in mm, taken at h0/2 from the loaded area.
double punchingPerimeter(int32_t KZHU, int32_t IB, int32_t IH, double h0) {
    if (IB <= 0) {
        // Interior circle: pi (D + h0).
        if (!edgeOrCorner(KZHU)) return kPi * (IH + h0);
        return (IH + h0) / 2.0 * punchingArcAngle(KZHU, IH, h0);
    }
    // Edge and corner forms put the longer side along the free edge.
    const double shorter = std::min(IB, IH), longer = std::max(IB, IH);
    // Edge, 600 x 400 and h0 180: (600+180) + 2 x (400+90) = 1760 mm.
    if (KZHU == 30) return (longer + h0) + 2.0 * (shorter + h0 / 2.0);
    // Corner, same numbers: (400+90) + (600+90) = 1180 mm.
    if (KZHU == 20) return (shorter + h0 / 2.0) + (longer + h0 / 2.0);
    // Interior: 2 x (600+400+360) = 2720 mm.
    return 2.0 * (static_cast<double>(IB) + IH + 2.0 * h0);
}

// Non-columns (50 and above) take 40; otherwise the position code itself is alpha_s.
int32_t punchingAlphaS(int32_t KZHU) { return KZHU >= 50 ? 40 : KZHU; }

// ---- 501 ----------------------------------------------------------------------

void ZUNPNCH(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const int32_t& KB,
             const int32_t& ISS, const int32_t& JSS, const int32_t& KDZ, const int32_t& KZHU, const int32_t& LTHE,
             const int32_t& IBH, const REAL& FL, const int32_t& LNG, const REAL& SPCM) {
    // The brief input line; later lines print only the derived values.
    WR(8, " b=", Iw(5, IB), "mm; h=", Iw(5, IH), "mm; 板厚h=", Iw(5, IBH), "mm; a=", Iw(3, IA), "mm; C",
       Iw(2, ICS), "; σpc,m=", Fw(4, 1, SPCM), "N/mm^2");
    // Sheet 501 for the design case.
    sheetHead(501, "woj0501.pdf", "板冲切承载力计算", IB, IH, KB, IBH);
    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    sheetShapeLine(IB, IH, IBH, IA, KDZ);
    WR(9, "混凝土C", Iw(2, ICS), R"(,\ 箍筋)", Iw(3, JSS), R"(MPa,\ 弯起筋)", Iw(3, ISS), R"(MPa,\ 弯起角度)",
       Iw(2, LTHE), R"($^\circ$\\[9pt])");
    WR(9, "临界周长应扣除的长度=", Fw(7, 0, static_cast<double>(LNG)), R"(mm,\ 柱类型影响系数=)", positionValue(KZHU),
       R"(\\[9pt])");
    sheetPrecompression(SPCM);
    notePunchPrecompression(SPCM);
    WR(9, "局部荷载或集中反力设计值$F_l=", Fw(9, 2, FL), R"(kN$\\[9pt])");
    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");

    // Filled here step by step, not through checkFactors, because 501 prints each step as it goes.
    Punch p;
    p.betah = punchingDepthFactor(IBH);
    p.h0 = static_cast<double>(IBH - IA);
    WR(9, "$h_0=h-a_s=", Iw(6, IBH), "-", Iw(3, IA), "=", Fw(5, 0, p.h0), R"(mm$\\[9pt])");
    // 501 deducts only a positive opening length LNG; zero or a negative value leaves u_m = u_m0.
    perimeter(IB, IH, KZHU, LNG, LNG >= 1, p);
    positionNote(KZHU, p.round);
    if (edgeOrCorner(KZHU)) {
        // Sheet letters b_t and h_t; h0 is passed as the integer IBH - IA.
        const PerimeterText f = edgeOrCornerPerimeter(p, IB, IH, IBH - IA, "b_t", "h_t");
        if (p.round) WR(8, f.thetaBrief);
        WR(8, " um0=", f.brief, "=", f.briefValues, "=", Fw(8, 0, p.um0), "mm");
        // Without a deduction the brief line gives h0, u_m and beta_s; with one it shows u_m0 - L.
        if (LNG <= 0)
            WR(8, " ho=", Fw(6, 1, p.h0), "mm; um=", Fw(7, 0, p.um), "mm; βs=", Fw(5, 2, p.betas));
        else
            WR(8, " 考虑开洞后u_m=u_m-L=", Fw(8, 0, p.um0), "-", Iw(4, LNG), "=", Fw(8, 0, p.um), "mm");
        if (p.round) {
            WR(9, R"(圆形取$\beta_s=2$\\[9pt])");
            WR(9, f.thetaTex);
        } else {
            // The ratio is printed as is; the following line adds that beta_s is taken as 2 when
            // the ratio is below 2.
            WR(9, R"($\beta_s=)", ratioTex(IB, IH, "b", "h"), "=", Fw(5, 2, p.ratio));
            WR(9, p.ratio >= 2.0f ? R"($\\[9pt])" : R"($,\ 取$\beta_s=2$\\[9pt])");
        }
        WR(9, "$u_{m0}=", f.tex, "=", f.texValues, "=", Fw(8, 0, p.um0), R"(mm$\\[9pt])");
        if (LNG <= 0)
            WR(9, "$u_m=", Fw(8, 0, p.um), R"(mm$\\[9pt])");
        else
            WR(9, "考虑开洞后$u_m=u_m-L=", Fw(8, 0, p.um0), "-", Iw(4, LNG), "=", Fw(8, 0, p.um), R"(mm$\\[9pt])");
    } else if (!p.round) {
        // Interior rectangle: u_m0 = 2(b_t + h_t) + 4 h0.
        WR(8, " um0=2×(bt+ht)+4×h0=2×(", Iw(5, IB), "+", Iw(5, IH), ")+4×", Fw(5, 0, p.h0), "=", Fw(8, 0, p.um0),
           "mm");
        if (LNG <= 0)
            WR(8, " ho=", Fw(6, 1, p.h0), "mm; bb=", Fw(7, 0, p.bb), "mm; um=", Fw(7, 0, p.um), "mm; βs=",
               Fw(5, 2, p.betas));
        else
            WR(8, " 考虑开洞后u_m=u_m-L=", Fw(8, 0, p.um0), "-", Iw(4, LNG), "=", Fw(8, 0, p.um), "mm");
        WR(9, "$b_b=b_t+2h_0=", Iw(4, IB), R"(+2\times)", Fw(5, 0, p.h0), "=", Fw(5, 0, p.bb), R"(mm$\\[9pt])");
        WR(9, "$u_{m0}=2(b_t+h_t)+4h_0=2\\times(", Iw(5, IB), "+", Iw(5, IH), R"()+4\times)", Fw(5, 0, p.h0), "=",
           Fw(8, 0, p.um0), R"(mm$\\[9pt])");
        WR(9, R"($\beta_s=)", ratioTex(IB, IH, "b", "h"), "=", Fw(5, 2, p.ratio));
        WR(9, p.ratio >= 2.0f ? R"($\\[9pt])" : R"($,\ 取$\beta_s=2$\\[9pt])");
        if (LNG <= 0)
            WR(9, "$u_m=", Fw(8, 0, p.um), R"(mm$\\[9pt])");
        else
            WR(9, "考虑开洞后$u_m=u_m-L=", Fw(8, 0, p.um0), "-", Iw(4, LNG), "=", Fw(8, 0, p.um), R"(mm$\\[9pt])");
    } else {
        // Circle: beta_s is fixed at 2.
        if (LNG <= 0)
            WR(8, " ho=", Fw(6, 1, p.h0), "mm; 圆直径=", Iw(5, IH), "mm; um=", Fw(7, 0, p.um), "mm; βs=2");
        else
            WR(8, " ho=", Fw(6, 1, p.h0), "; 圆直径=", Iw(5, IH), "; Um=", Fw(7, 0, p.um0), "; 考虑开洞后Um=",
               Fw(7, 0, p.um), "mm; βs=2");
        WR(9, R"(圆形取$\beta_s=2$\\[9pt])");
        if (LNG <= 0)
            WR(9, "$u_m=", Fw(6, 0, p.um), R"(mm$\\[9pt])");
        else
            WR(9, "考虑开洞后$u_m=u_m-L=", Fw(5, 0, p.um0), "-", Iw(4, LNG), "=", Fw(5, 0, p.um), R"(mm$\\[9pt])");
    }
    // Same test as checkZeroPerimeter, run before etaFactors so that eta2 never divides by zero.
    if (p.um < 1.0f) {
        bothReports("冲切线长UM不能是零!");
        putPlain(1025, kZeroField);
        clearField(1026);
        clearField(1028);
        closeReports();
        return;
    }

    // Needs betas, h0 and um from perimeter() above.
    etaFactors(KZHU, p);
    eta1Line(Fw(5, 2, p.betas), p.eta1).write();
    // Here h0 is printed as the integer IBH - IA.
    eta2Line(punchingAlphaS(KZHU), Iw(6, IBH - IA), p.um, p.eta2).write();
    WR(8, " η1=", Fw(5, 3, p.eta1), "; η2=", Fw(5, 3, p.eta2), "; η=", punchingEtaText(p.eta));
    WR(9, R"($\eta=min(\eta_1,\ \eta_2)=)", punchingEtaText(p.eta), R"($\\[9pt])");
    // ft must be set before the capacity below; the eta lines do not use it.
    p.ft = GETFT(static_cast<double>(ICS));
    WR(8, " βh=", depthFactorText(5, p.betah), "; Ft=", Fw(5, 2, p.ft), "MPa");

    // eta u_m h0 in mm2, shared by the section limit and the concrete term of the reinforced
    // formulas.
    const double area = p.eta * p.um * p.h0;
    const bool seismic = KDZ == 1;
    // F_lu of a slab without punching reinforcement (6.5.1, or 11.9.4-3 with seismic design), in
    // N.
    const UnreinforcedPunching slab = unreinforcedPunching(seismic, p.betah, p.ft, SPCM, p.eta, p.um, p.h0);
    const REAL Flu = slab.Flu;
    unreinforcedPunchingBrief(slab, {.betah = 5, .spcm = 4, .um = 6, .h0 = 7, .result = 12});
    unreinforcedPunchingSheet(slab, {.betah = 4, .spcm = 4, .um = 6, .h0 = 7, .result = 8, .places = 2},
                              {.lead = R"(\indent)"});

    // FL is given in kN; every comparison below is in N.
    const REAL load = 1000.0f * FL;
    // If the load is within F_lu, no reinforcement is needed and the routine ends with field 1026
    // and 1028 cleared.
    if (load <= Flu) {
        putResult(1025, rec("Fl=", Fw(9, 1, FL), "kN≤Flu=", Fw(9, 1, Flu / 1000.0f), "kN可不配钢筋."));
        clearField(1026);
        clearField(1028);
        loadAgainstSlab(FL, true, "可不配钢筋.");
        closeReports();
        return;
    }
    // Above F_lu but too thin for punching reinforcement: the routine asks for a thicker slab and
    // stops.
    if (!punchingReinforcementAllowed(IBH)) {
        // 9.1.11-1: no reinforcement can make up what the slab lacks.
        putResult(1025, rec("Fl=", Fw(12, 1, FL), "＞Flu=", Fw(12, 1, Flu / 1000.0f), "kN不满足要求."));
        loadAgainstSlab(FL, false, "不满足要求.");
        noteThinSlab(IBH, "抗冲切钢筋", "抗冲切钢筋");
        bothReports("应加大板厚或设置柱帽、托板后重新计算.");
        putPlain(1026, "板厚h<150mm,规范9.1.11条不允许配置抗冲切钢筋,应加大板厚.");
        clearField(1028);
        closeReports();
        return;
    }
    // From here on reinforcement is needed and the section must satisfy 6.5.3-1.
    putResult(1025, rec("Fl=", Fw(12, 1, FL), "＞Flu=", Fw(12, 1, Flu / 1000.0f), "kN需要配钢筋."));
    loadAgainstSlab(FL, false, "需要配钢筋.");

    // The same value sectionLimit(KDZ, p) gives, computed from the shared area.
    const REAL Flumax = KDZ == 1 ? REAL(1.2f * p.ft * area / kGammaREShear) : REAL(1.2f * p.ft * area);
    const REAL FlumaxK = Flumax / 1000.0f;
    (sectionLimitTerm(seismic) + Statement{"=", onSheetOnly(sectionLimitValues(p, 6, seismic) + Statement{"="}),
                                           value(Fw(12, 1, FlumaxK), Fw(7, 2, FlumaxK)), "kN"})
        .write();
    // Section too small: no steel area is worked out, and field 1026 gets the brief text of the
    // verdict.
    if (load > Flumax) {
        // The brief report writes the product without its signs where it
        // need not name gamma_RE.
        const Statement term = seismic ? Statement{"1.2", kFt, kBy, kEta, kBy, kUm, kBy, kH0, overGammaRE()}
                                       : Statement{"1.2", Symbol{"FtηumH0", R"(f_t\eta u_mh_0)"}};
        const Statement past = Statement{kFl, kExceeds} + term +
                               Statement{"=", value(Fw(12, 1, FlumaxK), Fw(12, 2, FlumaxK)), "kN",
                                         words("不满足配筋的截面条件.")};
        past.write();
        putResult(1026, past.brief());
        clearField(1028);
        closeReports();
        return;
    }

    // fy for bent-up bars, fyv for stirrups, from the grades ISS and JSS.
    const REAL fy = bentBarStrength(ISS), fyv = GETFYV(JSS);
    // Without seismic design both options are given: stirrups only and bent-up bars only.
    if (KDZ == 0) {
        putResult(1026, rec("1.2×Ft×η×Um×h0=", Fw(12, 1, FlumaxK), "kN＞Fl,板厚满足配筋要求。"));
        // The concrete share (0.5 ft + 0.25 sigma_pc,m) eta u_m h0, as the brief line prints it,
        // in N.
        const REAL Vc = reinforcedPunchingConcrete(false, p.ft, SPCM, area);
        const REAL Asvu = punchingStirrupArea(load, Vc, fyv);
        // A zero angle means no bent-up bar area is worked out (field 1028 says the bend is below
        // 30 degrees).
        const int32_t angle = bentBarAngle(LTHE);
        const REAL alpha = angle * kPi / 180.0f;
        const REAL sina = std::sin(static_cast<double>(alpha));
        // Asbu = (F_l - Vc)/(0.8 fy sin alpha); load 500000 N, Vc 300000 N, fy 300 and 45 degrees
        // give 200000/169.7 = 1178.5 mm2. It is printed only when the angle is non-zero.
        const REAL Asbu = (load - Vc) / (0.8f * fy * sina);
        WR(8, " Fl=", Fw(12, 1, FL), "; (0.5×Ft+0.25×σpc,m)×η×Um×h0=", Fw(12, 1, Vc / 1000.0f), "kN");
        WR(8, " Fyv=", Fw(5, 1, fyv), "; Fy=", Fw(5, 1, fy), "; Asvu=", Fw(8, 1, Asvu), "mm^2(如仅配箍筋)");
        withinSectionLimit(false, FlumaxK);
        WR(9, R"(如仅配箍筋\\[9pt])");
        // GB50010-2010 6.5.3-2: the concrete term keeps the precompression.
        const auto concrete = [&] {
            return rec(R"(-(0.5\times)", Fw(4, 2, p.ft), R"(+0.25\times)", punchingPrecompressionText(4, SPCM),
                       R"()\times)", punchingEtaText(p.eta), R"(\times)", Fw(9, 0, p.um), R"(\times)", Fw(5, 0, p.h0));
        };
        WR(9, R"($A_{svu}=\frac{F_l-(0.5f_t+0.25\sigma_{pc,m})\eta u_mh_0}{0.8f_{yv}}$\\[9pt])");
        WR(9, R"(\indent$=\frac{)", Fw(9, 0, load), concrete(), R"(}{0.8\times)", Fw(4, 0, fyv), "}=",
           Fw(8, 1, Asvu), R"(mm^2$\\[9pt])");
        WR(9, R"(如仅配弯起筋\\[9pt])");
        noteBentBarAngle(LTHE, angle);
        // Field 1028 then gives only the stirrup area.
        if (angle == 0) {
            putResult(1028, rec("Asvu=", Fw(8, 1, Asvu), "mm^2(如仅配箍筋);弯起角度<30°,不计算Asbu"));
        } else {
            noteBentBarStrength(ISS);
            WR(8, " α=", Iw(3, angle), "; SINα=", Fw(6, 3, sina));
            WR(8, " Asbu=", Fw(8, 1, Asbu), "mm^2(如仅配弯起筋)");
            WR(9, R"($A_{sbu}=\frac{F_l-(0.5f_t+0.25\sigma_{pc,m})\eta u_mh_0}{0.8f_ysin\alpha}$\\[9pt])");
            WR(9, R"(\indent$=\frac{)", Fw(9, 0, load), concrete(), R"(}{0.8\times)", Fw(4, 0, fy),
               R"(\times sin)", Iw(3, angle), R"(^\circ}=)", Fw(8, 1, Asbu), R"(mm^2$\\[9pt])");
            putResult(1028,
                      rec("Asvu=", Fw(8, 1, Asvu), "mm^2(如仅配箍筋);Asbu=", Fw(8, 1, Asbu), "mm^2(仅配弯起筋)"));
        }
        // Closing note shared by every branch that sizes steel.
        noteOutsideReinforcedZone();
    } else {
        // With seismic design 11.9.4 counts stirrups only, so no bent-up bar area is worked out.
        putResult(1026, rec("1.2×Ft×η×Um×h0/", gammaRE(), "=", Fw(12, 1, FlumaxK), "kN＞Fl,板厚满足配筋要求。"));
        const REAL Vc = reinforcedPunchingConcrete(true, p.ft, SPCM, area);
        // gamma_RE F_l in N with gamma_RE as its line prints it
        const REAL Asvu = punchingStirrupArea(printedAt(kGammaREShear, 2) * 1000.0 * FL, Vc, fyv);
        WR(8, " ", gammaRE(), "Fl=", Fw(12, 1, kGammaREShear * FL), "; (0.3×Ft+0.15×σpc,m)×η×Um×H0=", Fw(12, 1, Vc / 1000.0f), "kN");
        WR(8, " Fyv=", Fw(5, 1, fyv), "; Fy=", Fw(5, 1, fy), "; Asvu=", Fw(8, 1, Asvu), "mm^2(仅配箍筋)");
        withinSectionLimit(true, FlumaxK);
        WR(9, R"(仅配箍筋\\[9pt])");
        WR(9, R"($A_{svu}=\frac{\gamma_{RE}F_l-(0.3f_t+0.15\sigma_{pc,m})\eta u_mh_0}{0.8f_{yv}}$\\[9pt])");
        WR(9, R"(\indent$=\frac{)", gammaRE(), R"(\times)", Fw(9, 0, load), R"(-(0.3\times)", Fw(4, 2, p.ft), R"(+0.15\times)",
           punchingPrecompressionText(4, SPCM), R"()\times)", punchingEtaText(p.eta), R"(\times)", Fw(9, 0, p.um),
           R"(\times)", Fw(5, 0, p.h0), R"(}{0.8\times)", Fw(4, 0, fyv), "}=", Fw(8, 1, Asvu), R"(mm^2$\\[9pt])");
        // Field 1028 gets the stirrup area only.
        putResult(1028, rec("Asvu=", Fw(8, 1, Asvu), "mm^2(仅配箍筋)"));
        noteOutsideReinforcedZone();
    }
    closeReports();
}

// ---- 502 ----------------------------------------------------------------------

void ZUNPNCHC(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const int32_t& KB,
              const int32_t& KDZ, const int32_t& KZHU, const int32_t& IBH, const int32_t& LNG, const REAL& SPCM) {
    // A_c in m2 from mm sides: 400 x 600 gives 0.24.
    REAL Ac = (IB / 1000.0f) * (IH / 1000.0f);
    WR(8, " B=", Iw(5, IB), "; L=", Iw(5, IH), "; h=", Iw(5, IBH), "; a=", Iw(3, IA), "mm; C", Iw(2, ICS),
       "; σpc,m=", Fw(4, 1, SPCM), "N/mm^2");
    sheetHead(502, "woj0502.pdf", "无腹筋板冲切复核", IB, IH, KB, IBH);
    checkInputHead(IB, IH, IA, ICS, KDZ, KZHU, IBH, LNG, true);
    sheetPrecompression(SPCM);
    notePunchPrecompression(SPCM);
    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");

    Punch p = checkFactors(IB, IH, IA, ICS, KZHU, IBH, LNG);
    // beta_h is 1.0 up to 800 mm, 0.9 from 2000 mm, and linear in between; h 1400 gives 1 - 0.1 x
    // 600/1200 = 0.95.
    if (IBH <= 800)
        WR(9, R"($h\le 800mm,\ \beta_h=1.0$\\[9pt])");
    else if (IBH < 2000)
        WR(9, R"($\beta_h=1-0.1(h-800)/1200=1-0.1\times()", Iw(6, IBH), "-800)/1200=", depthFactorText(4, p.betah),
           R"($\\[9pt])");
    else
        WR(9, R"($h\ge 2000mm,\ \beta_h=0.9$\\[9pt])");
    WR(9, R"($\beta_h=)", depthFactorText(4, p.betah), R"(,\ h_0=h-a_s=)", Iw(6, IBH), "-", Iw(3, IA), "=", Fw(5, 0, p.h0),
       R"(mm$\\[9pt])");
    // For a circle A_c becomes pi D2/4, so that q_max below uses the circle's area.
    if (p.round) Ac = (IH / 1000.0f) * (IH / 1000.0f) * kPi * 0.25f;
    // 502's widths: 5 for a circle's h0, 6 for LNG.
    checkPerimeter(IB, IH, LNG, p, 5, 6, 6);
    // checkZeroPerimeter has already closed the reports.
    if (checkZeroPerimeter(p)) return;
    etaFactors(KZHU, p);
    checkEta(KZHU, p);

    // 502 checks only the slab without reinforcement, so there is no section limit here.
    const UnreinforcedPunching slab = unreinforcedPunching(KDZ == 1, p.betah, p.ft, SPCM, p.eta, p.um, p.h0);
    const REAL Flu = slab.Flu;
    const REAL FluK = Flu / 1000.0f;
    // q_max in kN/m2: F_lu 600000 N on A_c 0.24 gives 2500.
    const REAL qmax = Flu / (1000.0f * Ac);
    const PunchingLineShape shape{.betah = 4, .spcm = 3, .um = 7, .h0 = 5};
    unreinforcedPunchingBrief(slab, shape, rec(";Qmax=", Fw(7, 1, qmax), "kN/m^2"));
    // The sheet lines are joined only without seismic design.
    unreinforcedPunchingSheet(slab, shape, {.joined = KDZ == 0});
    // q_max: the pressure on the loaded area A_c that F_lu allows, for a
    // distributed load the engineer compares with his own.
    WR(9, p.round ? R"(局部荷载作用面积$A_c=\pi D^2/4$，)" : R"(局部荷载作用面积$A_c=b_th_t$，)",
       R"(该面积上可承受的最大均布压力设计值\\[9pt])");
    WR(9, R"($q_{max}=\frac{F_{lu}}{A_c}=)", Fw(7, 1, FluK), "/", Fw(9, 4, Ac), "=", Fw(9, 1, qmax),
       R"(kN/m^2$\\[9pt])");
    fieldFactors(p);
    // Field 1028 gets both F_lu and q_max.
    putResult(1028, rec("Flu=", Fw(9, 2, FluK), "kN;Qmax=Flu/Ac=", Fw(7, 1, qmax), "kN/m^2"));
    closeReports();
}

// ---- 503 and 504 ---------------------------------------------------------------

namespace {

// What 503 and 504 are given, by their arguments' names: KSTEEL is the
// stirrups' grade (503's JSS) or the bent-up bars' (504's ISS), LTHE the
// bars' bend (none in 503).
struct ReinforcedInputs {
    // KSTEEL is a grade; IBH is the slab thickness and IA the cover a_s.
    int32_t IB, IH, IA, ICS, KSTEEL, KB, KDZ, KZHU, LTHE, IBH;
    // Here FL is the given steel area in mm2 (printed as A_svu or A_sbu), not a load.
    REAL FL;
    int32_t LNG;
    REAL SPCM;
};

// The two reinforced checks differ in the steel term, some field widths and
// their texts; `bars` selects 504.
void reinforcedCheck(bool bars, const ReinforcedInputs& in) {
    const REAL ft = GETFT(static_cast<double>(in.ICS));
    // Bent-up bars use bentBarStrength, stirrups GETFYV.
    const REAL fs = bars ? bentBarStrength(in.KSTEEL) : GETFYV(in.KSTEEL);
    // The input line gives every value the lines below substitute, the
    // slab's thickness and sigma_pc,m among them, as 501's does.
    WR(8, " b=", Iw(5, in.IB), "; h=", Iw(5, in.IH), "; 板厚h=", Iw(5, in.IBH), "mm; a=", Iw(3, in.IA), "mm; C",
       Iw(2, in.ICS), "; σpc,m=", Fw(4, 1, in.SPCM), "N/mm^2");
    // Sheet numbers and PDF names are the only places where 503 and 504 differ in the heading.
    if (bars)
        sheetHead(504, "woj0504.pdf", "弯起筋板冲切复核", in.IB, in.IH, in.KB, in.IBH);
    else
        sheetHead(503, "woj0503.pdf", "有箍筋板冲切复核", in.IB, in.IH, in.KB, in.IBH);
    // circleForm false: the reinforced checks print the rectangle shape line even for a circle.
    checkInputHead(in.IB, in.IH, in.IA, in.ICS, in.KDZ, in.KZHU, in.IBH, in.LNG, false);
    if (bars)
        WR(9, "弯起筋强度等级", Iw(3, in.KSTEEL), R"(MPa,\ 弯起角度$=)", Iw(2, in.LTHE),
           R"(^\circ$,\ 弯起筋总截面积$A_{sbu}=)", Fw(8, 1, in.FL), R"(mm^2$\\[9pt])");
    else
        WR(9, "箍筋强度等级", Iw(3, in.KSTEEL), R"(MPa,\ 箍筋总截面积$A_{svu}=)", Fw(8, 1, in.FL), R"(mm^2$\\[9pt])");
    sheetPrecompression(in.SPCM);
    notePunchPrecompression(in.SPCM);
    // 503 has no bend, so angle stays 0 and sina below is 0 but unused.
    const int32_t angle = bars ? bentBarAngle(in.LTHE) : 0;
    // 504 with a bend below the accepted range: the check is refused before any solution is
    // written.
    if (bars && angle == 0) {
        noteBentBarAngle(in.LTHE, angle);
        putPlain(1025, bentBarAngleRefusal(in.LTHE));
        clearField(1026);
        clearField(1028);
        closeReports();
        return;
    }
    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");

    // checkFactors already sets ft with the same GETFT call.
    Punch p = checkFactors(in.IB, in.IH, in.IA, in.ICS, in.KZHU, in.IBH, in.LNG);
    p.ft = ft;
    WR(9, R"($\beta_h=)", depthFactorText(4, p.betah), R"(,\ h_0=h-a_s=)", Iw(6, in.IBH), "-", Iw(3, in.IA), "=",
       Fw(5, 0, p.h0), R"(mm$\\[9pt])");
    // Widths of this check: 4 for a circle's h0, LNG 5 wide for bars and 6 for stirrups, 5 for a
    // circle's LNG.
    checkPerimeter(in.IB, in.IH, in.LNG, p, 4, bars ? 5 : 6, 5);
    if (checkZeroPerimeter(p)) return;
    etaFactors(in.KZHU, p);
    checkEta(in.KZHU, p);

    // eta u_m h0 in mm2 for the concrete share.
    const double area = p.eta * p.um * p.h0;
    // Degrees to radians with kPi; 45 degrees gives 0.7071.
    const REAL sina = std::sin(static_cast<double>(REAL(angle * kPi / 180.0f)));
    // GB50010-2010 6.5.3-2 (11.9.4-2 with seismic design): the concrete's
    // share without beta_h. With seismic design 11.9.4 counts stirrups and
    // studs only: bent-up bars leave the slab unreinforced (11.9.4-3, with
    // beta_h as 6.5.1 has it). A slab thinner than 9.1.11-1 allows counts no
    // reinforcement either (6.5.1, or 11.9.4-3).
    const bool thin = !punchingReinforcementAllowed(in.IBH);
    // Seismic bent-up bars or a thin slab: the given steel is shown but not counted.
    const bool unreinforced = (bars && in.KDZ == 1) || thin;
    // Worked for every case; only the unreinforced branch uses it.
    const UnreinforcedPunching slab = unreinforcedPunching(in.KDZ == 1, p.betah, ft, in.SPCM, p.eta, p.um, p.h0);
    REAL Flu;
    if (unreinforced) {
        Flu = slab.Flu;
    } else if (bars) {
        // Non-seismic bars only: concrete + 0.8 fy A_sbu sin alpha; 300000 + 0.8 x 300 x 1000 x
        // 0.7071 = 469704 N.
        Flu = reinforcedPunchingConcrete(false, ft, in.SPCM, area) + 0.8f * fs * in.FL * sina;
    } else {
        const REAL concrete = reinforcedPunchingConcrete(in.KDZ == 1, ft, in.SPCM, area);
        // Stirrups: with seismic design the whole bracket is divided by gamma_RE, as 11.9.4-2
        // does.
        Flu = in.KDZ == 0 ? REAL(concrete + 0.8f * fs * in.FL)
                          : REAL((concrete + 0.8f * fs * in.FL) / kGammaREShear);
    }
    // kN for the reports; Flu itself stays in N for checkVerdict.
    const REAL FluK = Flu / 1000.0f;
    // Field 1025 and 1026 are filled before any branch ends.
    fieldFactors(p);

    // No section limit and no cap apply when the steel is not counted.
    if (unreinforced) {
        // The ignored steel, printed as given, for both notes.
        const Statement steel{words(bars ? "弯起筋" : "箍筋"), bars ? kAsbu : kAsvu, "=", Fw(8, 1, in.FL), "mm^2"};
        // A thin slab is noted first, even for seismic bent-up bars.
        if (thin) {
            noteThinSlab(in.IBH, steel.brief(), steel.sheet());
        } else {
            (Statement{words("抗震设计: 规范第11.9.4条只计入箍筋和栓钉, ")} + steel +
             Statement{words("不计入, 按无抗冲切钢筋的板计算(11.9.4-3)", "不计入，按无抗冲切钢筋的板计算（式11.9.4-3）")})
                .write();
        }
        unreinforcedPunchingBrief(slab, {.result = 12});
        unreinforcedPunchingSheet(slab, {}, {.lead = R"(\indent)"});
        // No punching reinforcement counts: the section limit of 6.5.3-1
        // (11.9.4-1) belongs to a reinforced slab.
        putResult(1028, rec("Flu=", Fw(9, 2, FluK),
                            thin ? (bars ? "kN(板厚<150mm弯起筋不计入)" : "kN(板厚<150mm箍筋不计入)")
                                 : "kN(抗震设计弯起筋不计入)"));
        // Ends before the section limit, which belongs to a reinforced slab.
        closeReports();
        return;
    }
    // The bend and bar-strength notes come before the capacity formula that uses them.
    if (bars) {
        noteBentBarAngle(in.LTHE, angle);
        noteBentBarStrength(in.KSTEEL);
    }
    // 6.5.3-2 with the stirrups (inside [ ]/gamma_RE with seismic design,
    // 11.9.4-2) or, without seismic design, the bent-up bars; each by name,
    // then with its values on a line of its own.
    if (!bars || in.KDZ == 0) {
        // Seismic design changes the concrete coefficients from 0.5 and 0.25 to 0.3 and 0.15 and
        // opens a bracket.
        const bool seismic = in.KDZ == 1;
        const char* c1 = seismic ? "0.3" : "0.5";
        const char* c2 = seismic ? "0.15" : "0.25";
        const char* open = seismic ? "[(" : "(";
        Statement formula{kFlu, "=", open, c1, kBy, kFt, "+", c2, kBy, kSigmaPc, ")", kBy, kEta, kBy, kUm, kBy, kH0,
                          "+0.8"};
        Statement values{words("", R"(\indent)"), "=", open, c1, kTimes, Fw(4, 2, ft), "+", c2, kTimes,
                         punchingPrecompressionText(bars ? 4 : 3, in.SPCM), ")", kTimes, punchingEtaText(p.eta),
                         kTimes, Fw(7, 0, p.um), kTimes, Fw(5, 0, p.h0), "+0.8", kTimes, Fw(4, 0, fs), kTimes,
                         Fw(8, 1, in.FL)};
        // Bent-up bars add f_y A_sbu sin alpha; stirrups add f_yv A_svu, closed by ]/gamma_RE with
        // seismic design.
        if (bars) {
            formula += Statement{Symbol{"Fy", "f_y"}, kBy, kAsbu, kBy, Symbol{"sina", R"(sin\alpha)"}};
            values += Statement{kTimes, Symbol{"sin(", "sin"}, Iw(2, angle), Symbol{")", R"(^\circ)"}, "="};
        } else {
            formula += Statement{Symbol{"Fyv", "f_{yv}"}, kBy, kAsvu};
            if (seismic) formula += Statement{"]", overGammaRE()};
            values += Statement{seismic ? "]/" + gammaRE() + "=" : "="};
        }
        formula.write();
        (values + Statement{value(Fw(12, 1, FluK), Fw(7, 1, FluK)), "kN"}).write();
    }

    // 6.5.3-1 limit in N, with gamma_RE when KDZ is 1.
    const REAL Flumax = sectionLimit(in.KDZ, p);
    const REAL FlumaxK = Flumax / 1000.0f;
    {
        // The brief report substitutes the values only in 504's line
        // without seismic design.
        const bool seismic = in.KDZ == 1, valuesBoth = bars && !seismic;
        const Statement values = sectionLimitValues(p, 7, seismic) + Statement{"="};
        (Statement{words(valuesBoth ? "" : "截面尺寸限制", ""), kFluMax, "="} + sectionLimitTerm(seismic) +
         Statement{"="} + (valuesBoth ? values : Statement{onSheetOnly(values)}) +
         Statement{Fw(7, 1, FlumaxK), "kN"})
            .write();
    }
    // Compares the capacity with the section limit, caps it, fills field 1028; 503 gets a leading
    // blank.
    checkVerdict(Flu, Flumax, !bars);
    // Written only for a reinforced result; the unreinforced branch has already returned.
    noteOutsideReinforcedZone();
    closeReports();
}

}  // namespace

// 503: FL carries the stirrup area A_svu in mm2, JSS its grade.
void ZUNPNCCG(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const int32_t& JSS,
              const int32_t& KB, const int32_t& KDZ, const int32_t& KZHU, const int32_t& IBH, const REAL& FL,
              const int32_t& LNG, const REAL& SPCM) {
    // Stirrups have no bend; reinforcedCheck never uses LTHE when bars is false.
    const int32_t noAngle = 0;
    reinforcedCheck(false, {.IB = IB, .IH = IH, .IA = IA, .ICS = ICS, .KSTEEL = JSS, .KB = KB, .KDZ = KDZ,
                            .KZHU = KZHU, .LTHE = noAngle, .IBH = IBH, .FL = FL, .LNG = LNG, .SPCM = SPCM});
}

// 504: FL carries the bent-up bar area A_sbu in mm2, ISS its grade and LTHE its bend.
void ZUNPNCCB(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const int32_t& ISS,
              const int32_t& KB, const int32_t& KDZ, const int32_t& KZHU, const int32_t& LTHE, const int32_t& IBH,
              const REAL& FL, const int32_t& LNG, const REAL& SPCM) {
    reinforcedCheck(true, {.IB = IB, .IH = IH, .IA = IA, .ICS = ICS, .KSTEEL = ISS, .KB = KB, .KDZ = KDZ,
                           .KZHU = KZHU, .LTHE = LTHE, .IBH = IBH, .FL = FL, .LNG = LNG, .SPCM = SPCM});
}

}  // namespace woj
