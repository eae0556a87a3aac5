#include "prestressed/zunpc1.h"

#include <cmath>
#include <string>

#include "basis/materials.h"
#include "prestressed/zunpc0.h"
#include "report/finish.h"
#include "report/givenvalue.h"
#include "report/lookups.h"
#include "report/places.h"
#include "report/report.h"
#include "report/statement.h"
#include "runtime/units.h"

namespace woj {
namespace {

constexpr Symbol kNu{"Nu", "N_u"};
constexpr Symbol kGamma0N{"γ0×N", R"(\gamma_0N)"};
constexpr Symbol kPsi{"ψ", R"(\psi)"};
constexpr Symbol kFptk{"Fptk", "f_{ptk}"};
constexpr Symbol kSigmaCon{"σcon", R"(\sigma_{con})"};
constexpr Symbol kSigmaL4{"σl4", R"(\sigma_{l4})"};
constexpr Symbol kSigmaPc{"σpc", R"(\sigma_{pc})"};
constexpr Symbol kSigmaPcI{"σpcI", R"(\sigma_{pcI})"};
constexpr Symbol kSigmaCk{"σck", R"(\sigma_{ck})"};
constexpr Symbol kSigmaCc{"σcc", R"(\sigma_{cc})"};
constexpr Symbol kFtk{"Ftk", "f_{tk}"};
constexpr Symbol kFy{"Fy", "f_y"};
constexpr Symbol kFpy{"Fpy", "f_{py}"};
constexpr Symbol kB{"B", "b"};
constexpr Symbol kH{"H", "h"};
constexpr Symbol kAs{"As", "A_s"};
constexpr Symbol kAp{"Ap", "A_p"};
constexpr Symbol kAc{"Ac", "A_c"};
constexpr Symbol kAn{"An", "A_n"};
constexpr Symbol kA0{"A0", "A_0"};
constexpr Symbol kEp{"Ep", "E_p"};
constexpr Symbol kEs{"Es", "E_s"};
constexpr Symbol kEc{"Ec", "E_c"};
constexpr Symbol kAlphaEs{"αEs", R"(\alpha_{Es})"};
constexpr Symbol kAlphaEp{"αEp", R"(\alpha_{Ep})"};
// A_s where alpha_Es multiplies it: the sheet sets it upright, as it always has.
constexpr std::string_view kAsByAlpha = "As";
constexpr Symbol kSigmaL{"σl", R"(\sigma_{l})"};
constexpr Symbol kSigmaLI{"σlI", R"(\sigma_{lI})"};
constexpr Symbol kSigmaL1{"σl1", R"(\sigma_{l1})"};
constexpr Symbol kSigmaL2{"σl2", R"(\sigma_{l2})"};
constexpr Symbol kSigmaL3{"σl3", R"(\sigma_{l3})"};
constexpr Symbol kSigmaL5{"σl5", R"(\sigma_{l5})"};
// f'_cu and f'_ck at tensioning, not the grade's.
constexpr Symbol kFcuAtTensioning{"F\"cu", "f^’_{cu}"};
constexpr Symbol kFckAtTensioning{"F\"ck", "f^’_{ck}"};
// The sheet's > set off from what follows by a blank, as its saved sheets
// have it ("> f_{tk}").
constexpr Symbol kAboveSpaced{">", "> "};
// The sheet's comma inside mathematics, spaced.
constexpr Symbol kSheetComma{",", R"(,\ )"};

// sigma_con to two places wherever it is substituted, as 101, 103 and 104
// print it (0.72 x 1570 = 1130.4 was substituted as 1130.).
constexpr int kSconDecimals = 2;
Field sconField(REAL sigcon) { return Fw(7, kSconDecimals, sigcon); }

// The sheet's head and the member-end picture, common to both members.
void sheetHead(int32_t num, const char* docname, const char* title, int32_t IB, int32_t IH,
               int32_t ducts, int32_t duct, int32_t kind) {
    sheetHeading(num, docname, title);
    TEXFIGLOC(kind, IB, IH, IH, ducts, duct, 0, 0, 0, 0);
}

void capacityLines(REAL fy, REAL AS, REAL fpy, REAL AP, REAL Nu) {
    Statement{kNu, "=", kFy, kBy, kAs, "+", kFpy, kBy, kAp, "=", Fw(4, 0, fy), kTimes, Fw(7, 1, AS), "+",
              Fw(5, 0, fpy), kTimes, Fw(7, 1, AP), "=", Fw(9, 0, Nu), "N"}
        .write();
}

void sectionTitles() {
    bothReports("二、使用阶段抗裂验算", kSheetLineTight);
    bothReports("1)截面几何特性计算", kSheetLineTight);
    Statement{words("①混凝土截面面积"), inBriefOnly({kAc})}.write(kSheetLineTight);
}

// The modular ratios and the net section, word for word the same in both.
// The modular ratios with the places the areas that take them are redone
// with (6.15 for 6.1538 put A_n 2 mm^2 off).
Field ratioField(REAL v) { return substitutedValue(4, 2, v); }

// The brief report puts the title and the ratio on one line and leaves the
// moduli unsubstituted; the sheet heads the ratio with the title.
void modularRatio(std::string_view title, const Symbol& alpha, const Symbol& modulus, REAL E, REAL Ec, REAL ratio) {
    Statement{words(title)}.writeSheet(kSheetLineTight);
    Statement{words(title, ""), alpha, "=", frac({modulus}, {kEc}), "=",
              onSheetOnly({frac({Fw(7, 0, E)}, {Fw(7, 0, Ec)}), "="}), ratioField(ratio)}
        .write();
}

void ratiosAndNet(REAL Es, REAL Ec, REAL EP, REAL aEs, REAL aEp, REAL Ac, REAL AS, REAL An) {
    modularRatio("②非预应力钢筋与混凝土弹性模量之比", kAlphaEs, kEs, Es, Ec, aEs);
    modularRatio("③预应力钢筋与混凝土弹性模量之比", kAlphaEp, kEp, EP, Ec, aEp);
    Statement{words("④净截面面积"), kAn, "=", kAc, "+", kAlphaEs, kBy, kAsByAlpha, "=", Fw(9, 0, Ac), "+",
              ratioField(aEs), kTimes, Fw(7, 1, AS), "=", Fw(9, 0, An), "mm^2"}
        .write();
    bothReports("⑤换算截面面积", kSheetLineTight);
}

void controlStressTitles() {
    bothReports("2)张拉控制应力计算", kSheetLineTight);
}

// sigma_con = psi f_ptk, less the anchor-mouth loss d where there is one
// (d > 0).
void controlStressLine(REAL PSI, REAL fptk, int32_t d, REAL sigcon) {
    Statement s{kSigmaCon, "=", kPsi, kFptk};
    if (d > 0) s += Statement{"-d"};
    s += Statement{"=", typedCoefficient(PSI), kTimes, Fw(5, 0, fptk)};
    if (d > 0) s += Statement{"-", Iw(4, d)};
    (s + Statement{"=", sconField(sigcon), "MPa"}).write();
}

// sigma_l4 = 0.4 (sigma_con / f_ptk - 0.5) sigma_con of ordinary relaxation
// (10.2.1), naming psi for the ratio where it is psi that is substituted; up
// to the ratio's value.
Statement ordinaryRelaxationFormula(bool namesPsi) {
    Statement ratio = namesPsi ? Statement{kPsi} : Statement{kSigmaCon, "/", kFptk};
    return Statement{kSigmaL4, "=0.4("} + ratio + Statement{"-0.5)", kSigmaCon, "=0.4("};
}

// Relaxation loss. `num` is the item mark (③ in WOJ-201, ④ in WOJ-202).
// sigma_con is printed to the tenth, as the control-stress line gives it, so
// that the loss redoes from the printed numbers.
// Ordinary relaxation: WOJ-201 prints sigma_con/fptk as the two numbers,
// WOJ-202 prints psi; low relaxation tests and prints `lowRatio`.
REAL relaxation(const char* num, int32_t JSS, int32_t KSC, bool ordinaryAsPsi, REAL PSI,
                REAL sigcon, REAL fptk, REAL lowRatio) {
    REAL sl4;
    const std::string n(num);
    if (isThreadedBar(JSS)) {
        const double worked = fixedRelaxationLoss(true, sigcon);
        sl4 = carriedLoss(worked);
        WR(9, n, R"(钢筋应力松弛损失\\[5pt])");
        Statement{kSigmaL4, "=0.03", kSigmaCon, "=0.03", kTimes, sconField(sigcon), "=", Fw(6, 2, worked), "MPa"}
            .write();
    } else if (relaxationNegligible(KSC == 1 && ordinaryAsPsi ? double(PSI) : double(sigcon / fptk))) {
        bothReports(n + (KSC == 1 ? "钢筋应力松弛损失(普通松弛)" : "钢筋应力松弛损失(低松弛)"), kSheetLineTight);
        sl4 = 0.0f;
        if (KSC == 1 && ordinaryAsPsi && REAL(double(PSI) * fptk) != sigcon) {
            // 202 with d > 0 tests psi, which then is not sigma_con/f_ptk.
            Statement{kPsi, "=", typedCoefficient(PSI), kLeqSpaced, "0.5", words(", 取", R"(,\ 取)"), kSigmaL4, "=0"}
                .write();
        } else {
            relaxationZeroLines(KSC == 1 && ordinaryAsPsi ? PSI : REAL(sigcon / fptk));
        }
    } else if (KSC == 1) {
        bothReports(n + "钢筋应力松弛损失(普通松弛)", kSheetLineTight);
        if (ordinaryAsPsi) {
            // WOJ-202 takes psi for sigma_con/f_ptk: with an anchor-mouth loss
            // d > 0 psi is the larger ratio and the loss the larger one (on
            // the safe side); the lines name the ratio they substitute.
            sl4 = 0.4f * (PSI - 0.5f) * sigcon;
            const bool psiAbove = REAL(double(PSI) * fptk) != sigcon;
            (ordinaryRelaxationFormula(psiAbove) +
             Statement{typedCoefficient(PSI), "-0.5)", kTimes, sconField(sigcon), "=", Fw(6, 2, sl4), "MPa"})
                .write();
            if (psiAbove) {
                Statement{words("(取"), kPsi, "=", typedCoefficient(PSI), ">", kSigmaCon, "/", kFptk, "=",
                          Fw(6, 4, sigcon / fptk), words(",偏于安全)")}
                    .write();
            }
        } else {
            sl4 = 0.4f * (sigcon / fptk - 0.5f) * sigcon;
            (ordinaryRelaxationFormula(false) + Statement{sconField(sigcon), "/", Iw(4, INT(fptk)), "-0.5)", kTimes,
                                                          sconField(sigcon), "=", Fw(6, 2, sl4), "MPa"})
                .write();
        }
    } else {
        bothReports(n + "钢筋应力松弛损失(低松弛)", kSheetLineTight);
        // The ratio as substituted: psi as typed where it is psi (201),
        // else the computed ratio to five places (202 with d > 0).
        const Field ratio = lowRatio == PSI ? typedCoefficient(PSI) : Fw(7, 5, lowRatio);
        if (lowRatio <= 0.7f) {
            sl4 = 0.125f * (sigcon / fptk - 0.5f) * sigcon;
            WR(9, R"($\sigma_{l4}=0.125(\sigma_{con}/f_{ptk}-0.5)\sigma_{con}=0.125()", ratio, R"(-0.5)\times)",
               sconField(sigcon), "=", Fw(6, 2, sl4), R"(MPa$\\[9pt])");
        } else {
            sl4 = 0.2f * (sigcon / fptk - 0.575f) * sigcon;
            WR(9, R"($\sigma_{l4}=0.2(\sigma_{con}/f_{ptk}-0.575)\sigma_{con}=0.2()", ratio, R"(-0.575)\times)",
               sconField(sigcon), "=", Fw(6, 2, sl4), R"(MPa$\\[9pt])");
        }
    }
    return sl4;
}

// Precompression after the first losses, over the transformed section A0
// (pretensioned) or the net section An (post-tensioned): `sub` is "0" or "n".
REAL precompression(const char* sub, REAL sigcon, REAL slI, REAL AP, REAL A) {
    bothReports("⑤混凝土收缩、徐变损失", kSheetLineTight);
    const REAL spcI = (sigcon - slI) * AP / A;
    const std::string a(sub);
    const Piece area{Piece::Kind::Math, "A" + a, "A_" + a};
    Statement{kSigmaPcI, "=", Symbol{"Np", "N_p"}, "/", area, "=(", kSigmaCon, "-", kSigmaLI, ")", kAp, "/", area, "=(",
              sconField(sigcon), "-", Fw(6, 2, slI), ")", kTimes, Fw(7, 1, AP), "/", Fw(9, 0, A), "=",
              Fw(7, 2, spcI), "MPa"}
        .write();
    return spcI;
}

// GB50010-2010 10.2.5 holds for sigma_pc <= 0.5 f'_cu only: past it the
// check stops with the reason (true; both reports closed). Within it both
// reports show the comparison, so that the use of 10.2.5 is seen checked.
bool precompressionPastHalf(REAL spcI, REAL fcup) {
    if (!(spcI > 0.5f * fcup)) {
        const REAL half = 0.5f * fcup;
        Statement{kSigmaPcI, "=", Fw(7, 2, spcI), "MPa", kLeq, kFcuAtTensioning, "/2=", Fw(5, 1, fcup), "/2=",
                  Fw(6, 2, half), "MPa", words("，符合GB50010-2010第10.2.5条")}
            .write();
        return false;
    }
    const Statement breach{kSigmaPc, ">", kFcuAtTensioning, "/2=", Fw(5, 1, fcup), "/2",
                           words("，不符合GB50010-2010第10.2.5条！")};
    breach.write();
    showResult(breach.brief());
    closeReports();
    return true;
}

// The tendons as the dialog chose them: the kind of steel and, for wires
// and strands, the relaxation class; a threaded bar's relaxation loss is
// 0.03 sigma_con whatever class was ticked.
void tendonLine(int32_t JSS, int32_t KSC, REAL PSI) {
    const PrestressingSteel* r = prestressingSteel(JSS);
    const std::string kind = r && r->kind ? r->kind : "预应力筋";
    const std::string text =
        isThreadedBar(JSS) ? kind + R"((松弛损失取$0.03\sigma_{con}$，不分松弛级别))"
                           : std::string(KSC == 1 ? "普通松弛" : "低松弛") + kind;
    WR(9, text, R"(,\ 张拉系数$\psi=)", typedCoefficient(PSI), R"($\\[9pt])");
}

void solutionMark() { WR(9, R"(\indent\heiti【解】\songti\\[9pt])"); }
void inputMark() { WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])"); }

// The losses' head and the anchorage loss over `length`: the distance
// between the tensioning ends of the pretensioned tie, the post-tensioned
// tie's own length.
void anchorageLoss(int32_t IA, const Field& length, REAL EP, REAL sl1) {
    bothReports("3)预应力损失值计算", kSheetLineTight);
    bothReports("①锚具变形损失", kSheetLineTight);
    Statement{kSigmaL1, "=(a/l)", kEp, "=(", Iw(3, IA), "/", length, ")", kTimes, Fw(7, 0, EP), "=", Fw(7, 2, sl1),
              "MPa"}
        .write();
}

// The sheet leaves the item's mark off.
void totalLossTitle() { Statement{words("⑥总预应力损失", "总预应力损失")}.write(kSheetLineTight); }

void capacityTitles() {
    bothReports("一、承载力验算", kSheetLineTight);
}

}  // namespace

namespace {

// The pretensioned tie's sections: the concrete less the bars, the net
// section with the bars at alpha_Es and the transformed one with the tendons
// at alpha_Ep - 1, in both reports. A_0.
REAL pretensionedSection(int32_t IB, int32_t IH, REAL AS, REAL AP, REAL Es, REAL Ec, REAL EP) {
    const REAL aEs = Es / Ec, aEp = EP / Ec;
    sectionTitles();
    const REAL Ac = static_cast<double>(IB) * IH - AS;
    Statement{kAc, "=", kB, kBy, kH, "-", kAs, "=", Iw(4, IB), kTimes, Iw(4, IH), "-", Fw(7, 1, AS), "=",
              Fw(9, 0, Ac), "mm^2"}
        .write();
    const REAL An = Ac + aEs * AS;
    ratiosAndNet(Es, Ec, EP, aEs, aEp, Ac, AS, An);
    const REAL A0 = Ac + aEs * AS + (aEp - 1.0f) * AP;
    const REAL aEp1 = aEp - 1.0f;
    // The sheet gives the formula a line of its own.
    const Statement formula{kA0, "=", kAc, "+", kAlphaEs, kBy, kAsByAlpha, "+(", kAlphaEp, "-1)", kBy, kAp};
    formula.writeSheet();
    Statement{inBriefOnly(formula), "=", Fw(9, 0, Ac), "+", ratioField(aEs), kTimes, Fw(7, 1, AS), "+",
              ratioField(aEp1), kTimes, Fw(7, 1, AP), "=", Fw(9, 0, A0), "mm^2"}
        .write();

    return A0;
}

// The tie's concrete, the f'_cu at tensioning and the steels, as both
// reports echo them; f_py of the tendons. f'_cu is the strength the
// shrinkage and creep loss takes (10.2.5), not the grade's.
REAL tieMaterialsEcho(int32_t ICS, int32_t IFUK, int32_t ISS, int32_t JSS, REAL fy, REAL PSI) {
    WR(9, "混凝土C", Iw(2, ICS), R"(,\ 施加预应力时混凝土立方体抗压强度$f^’_{cu}=)", Iw(2, IFUK), R"(MPa$,\ 普通钢筋)",
       Iw(3, ISS), R"($MPa$\\[9pt])");

    REAL epKind = 0.0f, fpy = std::nanf("");
    SUBGETFPY(1, JSS, epKind, fpy);
    WR(8, " C", Iw(2, ICS), ";F\"cu=", Iw(2, IFUK), ";Fy=", Fw(4, 0, fy), ";Fpy=", Fw(5, 0, fpy), "MPa;ψ=",
       typedCoefficient(PSI));
    return fpy;
}

// GB50010-2010 10.2.5: the shrinkage and creep loss of a tie in both
// reports, sigma_pcI and rho with the places it redoes from (the
// pretensioned sheet sets sigma_pcI / f'_cu as a fraction).
REAL tieShrinkageLoss(bool pretensioned, REAL spcI, REAL rho, int32_t IFUK) {
    const REAL fcup = static_cast<double>(IFUK);
    const REAL sl5 = shrinkageCreepLoss(pretensioned, spcI, fcup, rho);
    const char* const lead = pretensioned ? "60+340" : "55+300";
    const Field spcText = substitutedValue(7, 2, spcI);
    if (pretensioned)
        WR(9, R"($\sigma_{l5}=\frac{60+340\frac{\sigma_{pcI}}{f^’_{cu}}}{1+15\rho}$)");
    else
        WR(9, R"($\sigma_{l5}=\frac{55+300\sigma_{pcI}/f^’_{cu}}{1+15\rho}$)");
    WR(8, " σl5=(", lead, "σpcI/F\"cu)/(1+15ρ)");
    WR(8, " =(", lead, "×", spcText, "/", Iw(2, IFUK), ")/(1+15×", substitutedValue(7, 4, rho), ")=", Fw(7, 2, sl5),
       "MPa");
    const std::string quotient =
        pretensioned ? rec(R"(\frac{)", spcText, "}{", Iw(2, IFUK), "}") : rec(spcText, "/", Iw(2, IFUK));
    WR(9, R"($=\frac{)", lead, R"(\times)", quotient, R"(}{1+15\times)", substitutedValue(6, 4, rho), "}=",
       Fw(7, 2, sl5), R"(MPa$\\[9pt])");
    return sl5;
}

}  // namespace

namespace {

// The total loss of the pretensioned tie, its terms with the places the
// total needs, in both reports.
REAL pretensionedTotalLoss(REAL slI, REAL sl5) {
    const PrintedSum all = printedSum({slI, sl5}, 2, 2, 9);
    totalLossTitle();
    Statement{kSigmaL, "=", kSigmaLI, "+", kSigmaL5, "=", all.term(7, slI), "+", all.term(7, sl5), "=",
              all.printedTotal(7), "MPa"}
        .write();
    return all.total;
}

}  // namespace

void ZUN1501P(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS,
              const int32_t& ISS, const int32_t& JSS, const int32_t& IT, const int32_t& KSC,
              const int32_t& IFUK, const int32_t& LENGTH, const REAL& AP, const REAL& AS,
              const REAL& EP, const REAL& PSI, const REAL& XLENG) {
    const REAL fcu = static_cast<double>(ICS);
    const REAL fy = GETFY(ISS);
    const REAL Ec = GETEC(fcu);
    const REAL Es = GETES(ISS);
    const REAL fptk = fptkOfKind(JSS);

    WR(8, " b=", Iw(4, IB), ";h=", Iw(4, IH), "mm");
    const REAL g0 = 1.0f;
    sheetHead(1501, "zun1501.pdf", "先张PC轴拉杆损失", IB, IH, 1, 30, 201);

    inputMark();
    WR(9, "边长$b=", Iw(5, IB), R"(mm,\ h=)", Iw(5, IH), R"(mm,\ \gamma_0=)", Fw(3, 1, g0), R"($\\[9pt])");
    const REAL fpy = tieMaterialsEcho(ICS, IFUK, ISS, JSS, fy, PSI);

    WR(9, "$A_s=", Fw(7, 1, AS), R"(,\ A_p=)", Fw(7, 1, AP), R"(mm^2$,\ 预应力筋弹性模量$E_p=)",
       Fw(9, 0, EP), R"(MPa$\\[9pt])");
    // The anchorage loss runs over the distance between the tensioning
    // ends, l; the member's own length takes no part in it.
    const REAL l = 1000.0f * XLENG;
    WR(9, "拉杆长度", Iw(6, LENGTH), R"(mm,\ 张拉端间距$l=)", Fw(9, 0, l), R"(mm$,\ 锚具变形和预应力筋内缩值$a=)",
       Iw(2, IA), R"(mm$\\[9pt])");
    tendonLine(JSS, KSC, PSI);
    WR(9, R"(预应力筋与承受拉力的设备之间的温差$\Delta t=)", Iw(3, IT), R"(^{\circ}C$\\[9pt])");
    solutionMark();

    capacityTitles();
    const REAL Nu = fpy * AP + fy * AS;
    capacityLines(fy, AS, fpy, AP, Nu);

    const REAL A0 = pretensionedSection(IB, IH, AS, AP, Es, Ec, EP);

    controlStressTitles();
    const REAL sigcon = PSI * fptk;
    controlStressLine(PSI, fptk, 0, sigcon);
    controlStressStatement(sigcon, JSS);

    const REAL sl1 = static_cast<double>(IA) * EP / l;
    anchorageLoss(IA, Fw(9, 0, l), EP, sl1);

    bothReports("②温度损失", kSheetLineTight);
    const REAL sl3 = 2.0f * static_cast<double>(IT);
    Statement{kSigmaL3, "=2", Symbol{"×△t", R"(\Delta t)"}, "=2", kTimes, Iw(3, IT), "=", Fw(5, 0, sl3), "MPa"}.write();

    const REAL sl4 = relaxation("③", JSS, KSC, false, PSI, sigcon, fptk, PSI);

    // (31.67 + 40.00 + 99.48 = 171.14 did not add: the terms take the places
    // their total needs)
    const REAL slI = firstLossLines(sl1, sl3, sl4, 6, 9).total;
    if (lossesReachControl(slI, sigcon, "σlI", R"(\sigma_{lI})")) return;

    const REAL spcI =
        tensilePrecompressionAsZero(precompression("0", sigcon, slI, AP, A0), "σpcI", R"(\sigma_{pcI})");
    const REAL rho = 0.5f * (AP + AS) / A0;
    // rho and sigma_pcI with the places sigma_l5 redoes from (0.0101 for
    // 0.010098 put it 0.02 out)
    const Field rhoText = substitutedValue(7, 4, rho);
    WR(8, " ρ=0.5×(Ap+As)/A0=0.5×(", Fw(7, 1, AP), "+", Fw(7, 1, AS), ")/", Fw(9, 0, A0), "=", rhoText);
    WR(9, R"($\rho=\frac{0.5(A_p+A_s)}{A_0}=\frac{0.5\times()", Fw(7, 1, AP), "+", Fw(7, 1, AS), ")}{",
       Fw(9, 0, A0), "}=", rhoText, R"($\\[9pt])");
    const REAL fcup = static_cast<double>(IFUK);
    if (precompressionPastHalf(spcI, fcup)) return;
    const REAL sl5 = tieShrinkageLoss(true, spcI, rho, IFUK);
    humidityNote();

    REAL sl = pretensionedTotalLoss(slI, sl5);
    sl = heldTotalLoss(sl, true);
    if (lossesReachControl(sl, sigcon, "σl", R"(\sigma_l)")) return;
    // The total loss under its own name, as the sheet gives it (σlII names
    // the second batch of losses, here sigma_l5 alone).
    WR(8, " 总预应力损失σl=", Fw(7, 2, sl), "MPa");

    showResult(rec("总预应力损失σl=", Fw(7, 2, sl), "MPa"));
    closeReports();
}

namespace {

// N_u against gamma_0 N, in both reports. False, with the result line put
// and both units closed, where it fails: the run stops there.
bool tieCapacityHolds(REAL Nu, REAL g0, REAL ZL) {
    const REAL g0N = g0 * ZL;
    // The sheet substitutes gamma_0 and N where the tie holds only.
    const Statement product{Fw(3, 1, g0), kTimes, Fw(7, 1, ZL), "="};
    if (static_cast<double>(g0) * ZL * 1000.0 <= Nu) {
        (Statement{kNu, kGeqSpaced, kGamma0N, "="} + product +
         Statement{Fw(9, 2, g0N), "kN", kSheetComma, words("满足承载力要求！", "满足承载力要求。")})
            .write();
    } else {
        Statement{kNu, "<", kGamma0N, "=", inBriefOnly(product), Fw(9, 2, g0N), "kN",
                  words(",不满足承载力要求！", "不满足承载力要求。")}
            .write();
        showResult("Nu<γ0×N,不满足承载力要求！");
        closeReports();
        return false;
    }
    return true;

}

// GB50010-2010 10.2.4: the friction loss of the straight duct, in both
// reports. x in metres as the loss takes it: whole metres made the line
// disagree with its own result (8 for 8.5 m).
REAL ductFrictionLoss(REAL sigcon, REAL CK, int32_t LENGTH) {
    const REAL l = static_cast<double>(LENGTH);
    bothReports("②孔道摩擦损失", kSheetLineTight);
    const REAL x = l / 1000.0f;
    const REAL sl2 = sigcon * (1.0f - 1.0f / std::exp(CK * x));
    WR(8, " σl2=σcon[1-1/e^(kx+μθ)]=", sconField(sigcon), "×[(1-1/e^(", substitutedValue(6, 4, CK), "×", Fw(7, 3, x),
       ")]=", Fw(7, 2, sl2), "MPa");
    WR(9, R"($\sigma_{l2}=\sigma_{con}(1-\frac{1}{e^{\kappa x+\mu \theta}})=)", sconField(sigcon),
       R"(\times(1-\frac{1}{e^{)", substitutedValue(6, 4, CK), R"(\times)", Fw(7, 3, x), "}})=", Fw(7, 2, sl2),
       R"(MPa$\\[9pt])");
    // The straight duct of a tie turns through no angle, and the loss is
    // taken at the far end of a tendon tensioned from one end only.
    Statement{words("(直线孔道"), Symbol{"θ", R"(\theta)"}, "=0", words(";按一端张拉,"), "x", words("取构件长"), "l=",
              Fw(7, 3, x), "m", words(")")}
        .write();

    return sl2;
}

// GB50010-2010 10.2.5: the shrinkage and creep loss of a post-tensioned
// tie, rho and sigma_pcI with the places it redoes from, in both reports.
REAL postTensionedShrinkage(REAL spcI, REAL AP, REAL AS, REAL An, int32_t IFUK) {
    const REAL rho = (AP + AS) / (2.0f * An);
    const Field rhoText = substitutedValue(7, 4, rho);
    // The brief's denominator with its 2, as the formula has it (it showed
    // A_n alone: 1200/88135 read 0.0136 for the 0.0068 printed).
    Statement{Symbol{"ρ", R"(\rho)"}, "=", Symbol{"(Ap+As)/(2An)", R"(\frac{A_p+A_s}{2A_n})"}, "=",
              frac({Fw(9, 2, AP), "+", Fw(7, 1, AS)}, {"2", kTimes, Fw(9, 0, An)}), "=", rhoText}
        .write();

    const REAL sl5 = tieShrinkageLoss(false, spcI, rho, IFUK);
    humidityNote();

    return sl5;
}

// The crack resistance of grade 二 under N_k: the effective precompression
// sigma_pc on A_n and sigma_ck on A_0, in both reports. True when it holds.
bool tieCrackResistance(REAL sigcon, REAL sl, REAL sl5, REAL AP, REAL AS, REAL An, REAL A0, REAL ZLK, REAL ftk) {
    bothReports("4)抗裂验算", kSheetLineTight);
    bothReports("①混凝土有效预压应力", kSheetLineTight);
    const REAL spc = ((sigcon - sl) * AP - sl5 * AS) / An;
    WR(8, " σpc=[(σcon-σl)Ap-σl5×As]/An=[(", sconField(sigcon), "-", Fw(6, 2, sl), ")×", Fw(7, 1, AP), "-",
       Fw(7, 2, sl5), "×", Fw(7, 1, AS), "]/", Fw(9, 0, An), "=", Fw(7, 2, spc), "MPa");
    WR(9, R"($\sigma_{pc}=\frac{(\sigma_{con}-\sigma_{l})A_p-\sigma_{l5}A_s}{A_n}$\\[9pt])");
    WR(9, R"($=\frac{()", sconField(sigcon), "-", Fw(6, 2, sl), R"()\times)", Fw(7, 1, AP), "-", Fw(7, 2, sl5),
       R"(\times)", Fw(7, 1, AS), "}{", Fw(9, 0, An), "}=", Fw(7, 2, spc), R"(MPa$\\[9pt])");

    bothReports("②荷载效应标准组合下的混凝土应力", kSheetLineTight);
    const REAL nk = 1000.0f * ZLK;
    const REAL sck = nk / A0;
    const REAL dif = sck - spc;
    const PrintedSum past = printedSum({sck, -spc}, dif, 3, 2, 9);
    Statement{kSigmaCk, "=", Symbol{"Nk", "N_k"}, "/", kA0, "=", Fw(11, 0, nk), "/", Fw(9, 0, A0), "=", Fw(7, 2, sck),
              "MPa"}
        .write();
    // The operands to the thousandth, so that the difference redoes to its
    // hundredth (8.02 - 7.75 printed 0.28 where it redoes to 0.27).
    Statement{kSigmaCk, "-", kSigmaPc, "=", past.term(8, sck), "-", past.term(8, spc), "=", past.printedTotal(7), "MPa"}
        .write();
    const bool crackOk = dif <= ftk;
    // The criterion is the one of crack-control grade 二 (7.1.1-2).
    Statement{words("按二级裂缝控制等级验算(GB50010-2010第7.1.1条):"), kSigmaCk, "-", kSigmaPc, kLeq,
              Symbol{"ftk", "f_{tk}"}}
        .write();
    Statement{kSigmaCk, "-", kSigmaPc, crackOk ? kLeq : kAboveSpaced, kFtk, "=", Fw(5, 2, ftk), "MPa,",
              crackOk ? words("满足抗裂要求", "满足要求") : words("不满足抗裂要求", "不满足要求")}
        .write();

    return crackOk;
}

// The concrete at tensioning, sigma_con A_p / A_n against 0.8 f'_ck at
// the strength at tensioning (10.1.11), in both reports. True when it holds.
bool tieTensioningStress(REAL sigcon, REAL AP, REAL An, REAL fckp) {
    bothReports("三、施工阶段混凝土应力验算", kSheetLineTight);
    const REAL scc = sigcon * AP / An;
    Statement{kSigmaCc, "=", kSigmaCon, kBy, kAp, "/", kAn, "=", sconField(sigcon), kTimes,
              value(Fw(7, 1, AP), Fw(8, 1, AP)), "/", Fw(9, 0, An), "=", Fw(7, 2, scc), "MPa"}
        .write();
    // f'_ck at f'_cu, the strength at tensioning (10.1.11), not the grade's;
    // printed to the hundredth so that 0.8 f'_ck redoes from it (15.38 at
    // f'_cu = 23).
    const REAL limit = prestressingCompressionLimit(fckp);
    const bool stressOk = scc <= limit;
    // The unit goes with the words on the sheet.
    const char* const verdict = stressOk ? "MPa,满足混凝土应力要求" : "MPa,不满足混凝土应力要求";
    Statement{kSigmaCc, stressOk ? kLeqSpaced : kAboveSpaced, "0.8", kFckAtTensioning, "=0.8", kTimes,
              Fw(5, 2, fckp), "=", Fw(5, 2, limit), words(verdict, verdict)}
        .write();

    return stressOk;
}

}  // namespace

namespace {

// The tie's sections: the concrete less the ducts and the bars, the net
// section with the bars at alpha_Es and the transformed one with the tendons
// at alpha_Ep, in both reports.
struct TieSection {
    REAL Ac, An, A0;
};
TieSection postTensionedSection(int32_t IB, int32_t IH, int32_t JZS, int32_t IDG, REAL AS, REAL AP, REAL Es, REAL Ec,
                                REAL EP) {
    const REAL aEs = Es / Ec, aEp = EP / Ec;
    sectionTitles();
    const REAL Ac = static_cast<double>(IB) * IH - static_cast<double>(JZS) * 3.1416f * IDG * IDG / 4.0 - AS;
    WR(9, R"($A_c=bh-n\pi D^2/4-A_s=)", Iw(4, IB), R"(\times)", Iw(4, IH), "-", Iw(2, JZS),
       R"(\times3.1416\times)", Iw(3, IDG), "^2/4-", Fw(7, 1, AS), "=", Fw(9, 0, Ac), R"(mm^2$\\[9pt])");
    WR(8, " Ac=B×H-nπ×D×D/4-As=", Iw(4, IB), "×", Iw(4, IH), "-", Iw(2, JZS), "×π×", Iw(3, IDG), "×",
       Iw(3, IDG), "/4-", Fw(7, 1, AS), "=", Fw(9, 0, Ac), "mm^2");
    const REAL An = Ac + aEs * AS;
    ratiosAndNet(Es, Ec, EP, aEs, aEp, Ac, AS, An);
    const REAL A0 = Ac + aEs * AS + aEp * AP;
    Statement{kA0, "=", kAc, "+", kAlphaEs, kBy, kAsByAlpha, "+", kAlphaEp, kBy, kAp, "=", Fw(9, 0, Ac), "+",
              ratioField(aEs), kTimes, Fw(7, 1, AS), "+", ratioField(aEp), kTimes, Fw(9, 2, AP), "=", Fw(9, 0, A0),
              "mm^2"}
        .write();

    return {Ac, An, A0};
}

// sigma_con = psi f_ptk, less the anchor-mouth loss d of wedge anchors
// where there is one, in both reports.
REAL tieControlStress(REAL PSI, REAL fptk, int32_t IT, int32_t JSS) {
    controlStressTitles();
    REAL sigcon;
    if (IT > 0) {
        sigcon = PSI * fptk - static_cast<double>(IT);
    } else {
        // A negative d never gets here: the dialog refuses it.
        sigcon = PSI * fptk;
    }
    controlStressLine(PSI, fptk, IT, sigcon);
    controlStressStatement(sigcon, JSS);

    return sigcon;
}

}  // namespace

namespace {

// The total loss of the post-tensioned tie, its terms with the places the
// total needs, in both reports.
REAL postTensionedTotalLoss(REAL slI, REAL sl4, REAL sl5) {
    const PrintedSum all = printedSum({slI, sl4, sl5}, 2, 2, 9);
    totalLossTitle();
    Statement{kSigmaL, "=", kSigmaLI, "+", kSigmaL4, "+", kSigmaL5, "=", all.term(7, slI), "+", all.term(7, sl4), "+",
              all.term(7, sl5), "=", all.printedTotal(7), "MPa"}
        .write();
    return all.total;
}

}  // namespace

void ZUN1502P(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& IFUK,
              const int32_t& IDG, const int32_t& ICS, const int32_t& ISS, const int32_t& JSS,
              const int32_t& JZS, const int32_t& IT, const int32_t& KD, const int32_t& KSC,
              const int32_t& KZY, const int32_t& LENGTH, const REAL& AP, const REAL& AS,
              const REAL& CK, const REAL& CMU, const REAL& EP, const REAL& PSI, const REAL& ZL,
              const REAL& ZLK) {
    const REAL fcu = static_cast<double>(ICS);
    const REAL fcup = static_cast<double>(IFUK);
    const REAL fy = GETFY(ISS);
    const REAL ftk = GETFTK(fcu);
    const REAL Ec = GETEC(fcu);
    const REAL Es = GETES(ISS);
    const REAL fckp = GETFCK(fcup);
    const REAL fptk = fptkOfKind(JSS);

    WR(8, " b=", Iw(4, IB), ";h=", Iw(4, IH), ";D=", Iw(3, IDG), "mm,孔数=", Iw(2, JZS), ";拉力N=",
       Fw(8, 1, ZL), ",Nk=", Fw(8, 1, ZLK), "kN");
    const REAL g0 = KZY == 1 ? 1.1f : 1.0f;
    sheetHead(1502, "zun1502.pdf", "后张PC轴拉杆复核", IB, IH, JZS, IDG, 202);

    inputMark();
    WR(9, "边长$b=", Iw(5, IB), R"(mm,\ h=)", Iw(5, IH), "mm$预应力孔直径$D=", Iw(3, IDG), R"(mm$,\ 孔数=)",
       Iw(2, JZS), R"(,\ $\gamma_0=)", Fw(3, 1, g0), R"($\\[9pt])");
    const REAL fpy = tieMaterialsEcho(ICS, IFUK, ISS, JSS, fy, PSI);

    WR(9, "$A_s=", Fw(7, 1, AS), R"(,\ A_p=)", Fw(9, 2, AP), R"(mm^2$,\ 拉力设计值$N=)", Fw(8, 1, ZL),
       R"($,\ 拉力标准值$N_k=)", Fw(8, 1, ZLK), R"(kN$\\[9pt])");
    WR(9, "夹片式锚具的锚口损失$d=", Iw(4, IT), R"(MPa$\\[9pt])");
    WR(9, "拉杆长度$l=", Iw(6, LENGTH), R"(mm$,\ 锚具变形和预应力筋内缩值$a=)", Iw(2, IA), R"(mm$\\[9pt])");
    WR(9, R"(考虑孔道每米长度局部偏差的摩擦系数$\kappa=)", Fw(7, 4, CK), R"($\\[9pt])");
    WR(9, R"(预应力与孔道壁之间的摩擦系数$\mu=)", Fw(7, 2, CMU), R"($\\[9pt])");
    frictionTableStatement(KD, JSS, CK, CMU);   // GB50010-2010 表10.2.4
    tendonLine(JSS, KSC, PSI);
    WRT9(KD, 2);
    solutionMark();

    capacityTitles();
    const REAL Nu = fpy * AP + fy * AS;
    capacityLines(fy, AS, fpy, AP, Nu);

    if (!tieCapacityHolds(Nu, g0, ZL)) return;

    const TieSection section = postTensionedSection(IB, IH, JZS, IDG, AS, AP, Es, Ec, EP);
    const REAL An = section.An, A0 = section.A0;

    const REAL sigcon = tieControlStress(PSI, fptk, IT, JSS);

    // Losses of the post-tensioned member.
    const REAL l = static_cast<double>(LENGTH);
    const REAL sl1 = static_cast<double>(IA) * EP / l;
    anchorageLoss(IA, Iw(6, LENGTH), EP, sl1);

    const REAL sl2 = ductFrictionLoss(sigcon, CK, LENGTH);

    const PrintedSum first = printedSum({sl1, sl2}, 2, 2, 9);
    const REAL slI = first.total;
    Statement{words("③第一批预应力损失"), kSigmaLI, "=", kSigmaL1, "+", kSigmaL2, "=", first.term(6, sl1), "+",
              first.term(6, sl2), "=", first.printedTotal(6), "MPa"}
        .write();
    if (lossesReachControl(slI, sigcon, "σlI", R"(\sigma_{lI})")) return;

    const REAL r = sigcon / fptk;
    const REAL sl4 = relaxation("④", JSS, KSC, true, PSI, sigcon, fptk, r);

    const REAL spcI =
        tensilePrecompressionAsZero(precompression("n", sigcon, slI, AP, An), "σpcI", R"(\sigma_{pcI})");

    if (precompressionPastHalf(spcI, fcup)) return;

    const REAL sl5 = postTensionedShrinkage(spcI, AP, AS, An, IFUK);

    REAL sl = postTensionedTotalLoss(slI, sl4, sl5);
    sl = heldTotalLoss(sl, false);
    if (lossesReachControl(sl, sigcon, "σl", R"(\sigma_l)")) return;

    const bool crackOk = tieCrackResistance(sigcon, sl, sl5, AP, AS, An, A0, ZLK, ftk);
    const bool stressOk = tieTensioningStress(sigcon, AP, An, fckp);
    showResult(std::string(crackOk ? "满足抗裂要求！" : "不满足抗裂要求！") +
               (stressOk ? "满足施工阶段混凝土应力要求！" : "不满足施工阶段混凝土应力要求！"));
    closeReports();
}

}  // namespace woj
