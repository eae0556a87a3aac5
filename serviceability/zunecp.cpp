#include "serviceability/zunecp.h"

#include <cmath>
#include <string>

#include "basis/flangedsection.h"
#include "basis/materials.h"
#include "basis/prestressing.h"
#include "basis/sectionshape.h"
#include "report/crackverdict.h"
#include "report/finish.h"
#include "report/lookups.h"
#include "runtime/format.h"
#include "serviceability/crackshare.h"
#include "report/places.h"
#include "runtime/units.h"
#include "serviceability/zundefle.h"

namespace woj {
namespace {

// The sheet's centroid of the gross section, each flange that counts with
// its overhang.
void centroidLines(int32_t IB, int32_t IH, const REAL& BF, const REAL& HF, const REAL& BFA, const REAL& HFA,
                   double yc) {
    const bool top = BFA > double(IB) && HFA > 0.0f, bottom = BF > double(IB) && HF > 0.0f;
    std::string numerator = rec(Iw(4, IB), R"(\times)", Iw(4, IH), "^2/2");
    std::string denominator = rec(Iw(4, IB), R"(\times)", Iw(4, IH));
    std::string symNum = "bh^2/2", symDen = "bh";
    if (top) {
        numerator += rec("+(", Fw(6, 1, BFA), "-", Iw(4, IB), R"()\times)", Fw(5, 1, HFA), "^2/2");
        denominator += rec("+(", Fw(6, 1, BFA), "-", Iw(4, IB), R"()\times)", Fw(5, 1, HFA));
        symNum += R"x(+(b"_f-b)h"^2_f/2)x";
        symDen += R"x(+(b"_f-b)h"_f)x";
    }
    if (bottom) {
        numerator += rec("+(", Fw(6, 1, BF), "-", Iw(4, IB), R"()\times)", Fw(5, 1, HF), R"(\times()", Iw(4, IH), "-",
                         Fw(5, 1, HF), "/2)");
        denominator += rec("+(", Fw(6, 1, BF), "-", Iw(4, IB), R"()\times)", Fw(5, 1, HF));
        symNum += "+(b_f-b)h_f(h-h_f/2)";
        symDen += "+(b_f-b)h_f";
    }
    WR(9, R"(截面重心至受压边缘的距离$y_c=\frac{)", symNum, "}{", symDen, R"(}$\\[9pt])");
    WR(9, R"(\indent$=\frac{)", numerator, "}{", denominator, "}=", Fw(7, 2, yc), R"(mm$\\[9pt])");
}

// GB50010-2010 7.1.4's e = eta_s e0 + y_s substituted, y_s as its own line
// prints it (YS_PLACES): eta_s and e0 with the places at which the line
// gives e as printed to 0.01 mm (1.078 x 300.00 gave 323.40 for 323.49).
struct EccentricityLine {
    Field etas, e0;
};
EccentricityLine eccentricityOperands(REAL etas, REAL e0, double ys, int YS_PLACES, REAL e) {
    const LineOperand etasOp{etas, 5, 3}, e0Op{e0, 7, 2};
    const double ysShown = printedAt(ys, YS_PLACES), shown = printedAt(e, 2);
    const int k = fewestPlaces(0, kMostExtraPlaces,
                               [&](int k) { return redoesTo(etasOp.shown(k) * e0Op.shown(k) + ysShown, shown, 2); });
    return {etasOp.field(k), e0Op.field(k)};
}

// The run's inputs and what every step takes of them.
struct Ecp {
    int32_t IB, IH, IA, ICS, Ic, LH0, KZY;
    REAL AS, ASBAR, BF, HF, BFA, HFA, DEQ, ES, XM2, ZL;
    REAL b, as, h0, ftk, e0;
};

// The brief report's inputs, the sheet's head, its inputs and e0.
void inputLines(const Ecp& r) {
    const int32_t IB = r.IB, IH = r.IH, IA = r.IA, ICS = r.ICS, Ic = r.Ic, LH0 = r.LH0;
    const REAL &AS = r.AS, &ASBAR = r.ASBAR, &BF = r.BF, &HF = r.HF, &BFA = r.BFA, &HFA = r.HFA, &DEQ = r.DEQ,
               &ES = r.ES, &XM2 = r.XM2, &ZL = r.ZL, &ftk = r.ftk, &h0 = r.h0, &e0 = r.e0;
    WR(8, " b=", Iw(5, IB), "; h=", Iw(5, IH), "; Cs=", Iw(3, Ic), "; a=", Iw(3, IA), "mm; deq=", Fw(5, 1, DEQ),
       "mm; lo=", Iw(6, LH0), "mm");
    WR(8, " bf=", Fw(6, 1, BF), "; hf=", Fw(6, 1, HF), "; bfa=", Fw(6, 1, BFA), "; hfa=", Fw(6, 1, HFA), "mm");
    WR(8, " C", Iw(2, ICS), "; Ftk=", Fw(6, 2, ftk), "MPa; ho=", Fw(7, 1, h0), "mm; Es=", Fw(8, 0, ES), "MPa");
    WR(8, " As=", Fw(7, 1, AS), "; A\"s=", Fw(7, 1, ASBAR), "; Mq=", Fw(8, 2, XM2), " kN-m; Nq=", Fw(7, 2, ZL),
       "kN");

    // The picture is of the section worked: a flange given by one of its
    // sizes (the dialog only warns of it) is none.
    const Flange top = takenFlange({BFA, HFA}), bottom = takenFlange({BF, HF});
    sectionSheetHead(605, "woj0605.pdf", "偏压构件裂缝宽度", IB, IH, REAL(bottom.width), REAL(bottom.thickness),
                     REAL(top.width), REAL(top.thickness));

    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    WR(9, "$b=", Iw(4, IB), R"(mm,\ h=)", Iw(4, IH), R"(mm,\ c_s=)", Iw(3, Ic), R"(mm,\ d_{eq}=)", Fw(5, 2, DEQ),
       R"(mm,\ l_0=)", Iw(6, LH0), R"(mm$\\[9pt])");
    WR(9, "$b_f=", Fw(6, 1, BF), R"(mm,\ h_f=)", Fw(6, 1, HF), R"(mm,\ b"_f=)", Fw(6, 1, BFA), R"(mm,\ h"_f=)",
       Fw(5, 1, HFA), R"(mm$\\[9pt])");
    WR(9, "混凝土C", Iw(2, ICS), R"(,\ $E_s=)", Fw(8, 0, ES), R"(MPa,\ A_s=)", Fw(6, 1, AS), R"(mm^2,\ A"_s=)",
       Fw(6, 1, ASBAR), R"(mm^2$\\[9pt])");
    WR(9, "轴压力$N_q=", Fw(9, 2, ZL), R"(kN,\ $弯矩$M_q=)", Fw(8, 2, XM2), R"(kN\bullet m$\\[9pt])");

    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");
    WR(9, R"(纵向受拉钢筋合力点和受压钢筋全力点至截面近连的距离为：\\[9pt])");
    WR(9, R"($a_s=a"_s=)", Iw(4, IA), R"(mm,\ h_0=h-a_s=)", Fw(5, 0, h0), R"(mm$\\[9pt])");

    WR(9, "$e_0=M_q/N_q=", Fw(11, 0, XM2 * 1000.0f), "/", Fw(8, 2, ZL), "=", Fw(7, 2, e0), R"(mm$\\[9pt])");
}

// The brief report's e0 line.
void briefE0(const Ecp& r) {
    WR(8, " e0=Mq/Nq=", Fw(11, 0, r.XM2 * 1000.0f), "/", Fw(8, 2, r.ZL), "=", Fw(8, 2, r.e0), "mm");
}

// Whether the whole section is in compression, with its lines and the
// result where it is.
bool wholeSectionCompressed(const Ecp& r) {
    const int32_t IH = r.IH;
    const REAL &b = r.b, &BF = r.BF, &HF = r.HF, &BFA = r.BFA, &HFA = r.HFA, &XM2 = r.XM2, &ZL = r.ZL;
    // e0 within the core: the whole section is in compression, and 7.1.4's
    // sigma_sq (a cracked section's) would state a width for no crack.
    const double axial = double(ZL) * 1000.0, moment = double(XM2) * 1.0e6;
    const TensionFaceStress face = tensionFaceStress(b, double(IH), BF, HF, BFA, HFA, moment, axial);
    if (face.sigma <= 0.0) {
        const double yt = double(IH) - face.yc;
        WR(9, R"(受拉钢筋一侧截面边缘的混凝土应力$\sigma_t=\frac{M_q(h-y_c)}{I}-\frac{N_q}{A}=\frac{)",
           Fw(11, 0, moment), R"(\times)", Fw(7, 2, yt), "}{", Fw(12, 4, face.inertia / 1.0e6), R"(\times10^6}-\frac{)",
           Fw(11, 0, axial), "}{", Fw(10, 0, face.area), "}=", Fw(7, 3, face.sigma), R"(MPa$，全截面受压\\[9pt])");
        briefE0(r);
        WR(8, " σt=Mq(h-yc)/I-Nq/A=", Fw(11, 0, moment), "×", Fw(7, 2, yt), "/(", Fw(12, 4, face.inertia / 1.0e6),
           "e6)-", Fw(11, 0, axial), "/", Fw(10, 0, face.area), "=", Fw(7, 3, face.sigma), "MPa,全截面受压");
        showResult(uncrackedSection("σt", R"(\sigma_t)"));
        return true;
    }
    return false;
}

// eta_s (1 up to l0/h = 14) and the exemption of e0/h0 <= 0.55, with their lines.
struct SecondOrder {
    REAL etas;
    bool exempt;
};
SecondOrder secondOrderLines(const Ecp& r) {
    const int32_t IH = r.IH, LH0 = r.LH0;
    const REAL &h0 = r.h0, &e0 = r.e0;
    // GB50010-2010 7.1.2 exempts e0/h0 <= 0.55 from the crack check: the
    // width is still worked out, as information (it had been given with no
    // word of the exemption).
    const REAL e0h0 = double(e0) / double(h0);
    const bool exempt = e0h0 <= 0.55f;
    // the ratio with the places that show how it stands to 0.55
    const int ratioPlaces = comparisonDecimals(e0h0, 0.55f, 3);
    const Field ratio = withPlaces(5, 3, ratioPlaces, e0h0);
    if (exempt) {
        WR(9, "$e_0/h_0=", Fw(7, 2, e0), "/", Fw(5, 0, h0), "=", ratio,
           R"(\leq0.55$,\ 按GB50010-2010第7.1.2条可不验算裂缝宽度,\ 以下裂缝宽度仅供参考\\[9pt])");
    } else {
        WR(9, "$e_0/h_0=", Fw(7, 2, e0), "/", Fw(5, 0, h0), "=", ratio,
           R"(>0.55$,\ 须验算裂缝宽度(GB50010-2010第7.1.2条)\\[9pt])");
    }

    const REAL l0h = double(LH0) / double(IH);
    REAL etas = 1.0f;
    if (l0h <= 14.0f) {
        WR(9, "因为$l_0/h=", Iw(7, LH0), "/", Iw(4, IH), "=", Fw(4, 1, l0h), R"(\leq14$,\ 取$\eta_s=1)",
           R"($\\[9pt])");
    } else {
        etas = 1.0f + l0h * double(l0h) / (4000.0f * double(e0) / double(h0));
        WR(9, "因为$l_0/h=", Iw(7, LH0), "/", Iw(4, IH), "=", withPlaces(5, 2, comparisonDecimals(l0h, 14.0, 2), l0h),
           R"(>14$,\ 取\\[9pt])");
        const LineOperand e0Op{e0, 5, 1}, l0hOp{l0h, 5, 1};
        const double etasShown = printedAt(etas, 3);
        const int k = fewestPlaces(0, kMostExtraPlaces, [&](int k) {
            const double redone = 1.0 + double(h0) / (4000.0 * e0Op.shown(k)) * l0hOp.shown(k) * l0hOp.shown(k);
            return redoesTo(redone, etasShown, 3);
        });
        WR(9, R"($\eta_s=1+\frac{1}{4000e_0/h_0}(\frac{l_0}{h})^2=1+\frac{)", Fw(5, 0, h0), R"(}{4000\times)",
           e0Op.field(k), R"(}\times)", l0hOp.field(k), "^2=", Fw(6, 3, etas), R"($\\[9pt])");
    }
    briefE0(r);
    WR(8, " lo/h=", Fw(8, 2, l0h), "; ηs=", Fw(8, 2, etas));
    WR(8, " e0/h0=", Fw(7, 2, e0), "/", Fw(5, 0, h0), "=", ratio,
       exempt ? "≤0.55, 按GB50010-2010第7.1.2条可不验算裂缝宽度, 以下裂缝宽度仅供参考"
              : ">0.55, 须验算裂缝宽度(GB50010-2010第7.1.2条)");

    return {etas, exempt};
}

// e = eta_s e0 + y_s with its lines.
REAL eccentricityLines(const Ecp& r, const REAL& etas) {
    const int32_t IB = r.IB, IH = r.IH, IA = r.IA;
    const REAL &b = r.b, &as = r.as;
    const REAL &BF = r.BF, &HF = r.HF, &BFA = r.BFA, &HFA = r.HFA, &e0 = r.e0;
    // GB50010-2010 7.1.4: e = eta_s e0 + y_s, y_s from the section's
    // centroid to the tension bars: h/2 - a_s for a rectangle or a
    // symmetric I section, nearer the tension bars where a compression
    // flange raises the centroid (e came out short, and sigma_sq with it).
    const double yc = centroidDepth(b, double(IH), BF, HF, BFA, HFA);
    REAL e;
    if (std::fabs(yc - 0.5 * double(IH)) < 1.0e-3) {
        e = etas * double(e0) + 0.5f * double(IH) - double(as);
        const EccentricityLine line = eccentricityOperands(etas, e0, 0.5 * IH - IA, 2, e);
        WR(9, R"($e=\eta_se_0+0.5h-a_s=)", line.etas, R"(\times)", line.e0, R"(+0.5\times)", Iw(4, IH), "-",
           Iw(3, IA), "=", Fw(7, 2, e), R"(mm$\\[9pt])");
        WR(8, " e=ηs×e0+0.5h-as=", line.etas, "×", line.e0, "+0.5×", Iw(4, IH), "-", Iw(3, IA), "=", Fw(7, 2, e),
           "mm");
    } else {
        const REAL ys = double(IH) - double(as) - yc;
        e = etas * double(e0) + double(ys);
        centroidLines(IB, IH, BF, HF, BFA, HFA, yc);
        const PrintedSum ysSum = printedSum({double(IH), -double(as), -yc}, ys, 2, 2, 9);
        const EccentricityLine line = eccentricityOperands(etas, e0, ysSum.shown, ysSum.totalPlaces, e);
        WR(9, R"($y_s=h-a_s-y_c=)", Iw(4, IH), "-", Iw(3, IA), "-", ysSum.term(7, yc), "=", ysSum.printedTotal(7),
           R"(mm$\\[9pt])");
        WR(9, R"($e=\eta_se_0+y_s=)", line.etas, R"(\times)", line.e0, "+", ysSum.atTotalPlaces(7, 2, ys), "=",
           Fw(7, 2, e), R"(mm$\\[9pt])");
        WR(8, " yc=", Fw(7, 2, yc), "mm; ys=h-as-yc=", Iw(4, IH), "-", Iw(3, IA), "-", ysSum.term(7, yc), "=",
           ysSum.printedTotal(7), "mm");
        WR(8, " e=ηs×e0+ys=", line.etas, "×", line.e0, "+", ysSum.atTotalPlaces(7, 2, ys), "=", Fw(7, 2, e), "mm");
    }

    return e;
}

// rho_te of the tension zone, held at 0.01, with its lines.
REAL tensionZoneRatio(const Ecp& r) {
    // A flange thickness without a flange wider than the web (the dialog only
    // warns of it) would take area off the tension zone, down to a zero or
    // negative area: the web alone then carries the tension.
    REAL rhote = tensionRatio(r.AS, r.IB, r.IH, r.BF, r.HF, !(r.BF < r.b && r.HF > 0.0f));
    WR(8, " ρte=As/[0.5*B*H+(Bf-B)*Hf]=", Fw(8, 5, rhote));
    if (rhote < 0.01f) {
        rhote = heldTensionBarRatio(rhote);
        WR(8, " ρte＜0.01 取ρte=0.01");
        WR(9, R"($\rho_{te}<0.01$,\ 取$\rho_{te}=0.01$\\[9pt])");
    }

    return rhote;
}

// gamma'_f and the lever arm z of 7.1.4-5 with their lines.
CrackLeverArm leverArmLines(const Ecp& r, const REAL& e) {
    const int32_t IB = r.IB, IH = r.IH, IA = r.IA;
    const REAL &b = r.b, &h0 = r.h0, &BFA = r.BFA, &HFA = r.HFA;
    REAL gammaf = 0.0f;
    if (BFA <= b) {
        WR(9, R"($\gamma"_f=0$\\[9pt])");
    } else {
        gammaf = flangeFactor(IB, IH, IA, BFA, HFA);
    }

    // GB50010-2010 7.1.4-5 with its cap z <= 0.87 h0: a flange with gamma'_f
    // above 1 holds the arm at 0.87 h0 (it once fell back to the web's
    // formula, a shorter arm for the wider flange).
    const bool flanged = gammaf > 0.001f;
    const CrackLeverArm arm = crackLeverArm(h0, e, flanged ? gammaf : REAL(0.0f));
    const REAL z = arm.z;
    // gamma'_f and e with the places at which z redoes
    const LineOperand gammaOp{gammaf, 5, 3}, eOp{e, 7, 2};
    const REAL formula = arm.formula;   // as a REAL, as this report has it
    const double zShown = printedAt(formula, 1);
    const int kz = fewestPlaces(0, kMostExtraPlaces, [&](int k) {
        const double ratio = double(h0) / eOp.shown(k);
        const double g = flanged ? gammaOp.shown(k) : 0.0;
        return redoesTo((0.87 - 0.12 * (1.0 - g) * ratio * ratio) * double(h0), zShown, 1);
    });
    if (flanged) {
        WR(9, R"($z=[0.87-0.12(1-\gamma"_f)(\frac{h_0}{e})^2]h_0$\\[9pt])");
        WR(9, R"(\indent$=[0.87-0.12\times(1-)", gammaOp.field(kz), R"()\times(\frac{)", Iw(4, IH - IA), "}{",
           eOp.field(kz), R"(})^2]\times)", Iw(4, IH - IA), "=", Fw(8, 1, formula), R"(mm$\\[9pt])");
        if (arm.held) {
            WR(9, R"($z>0.87h_0$，取$z=0.87h_0=0.87\times)", Iw(4, IH - IA), "=", Fw(8, 1, z), R"(mm$\\[9pt])");
            WR(8, " γ\"f=", Fw(5, 3, gammaf), ">1, z>0.87h0, 取z=0.87h0=0.87×", Iw(4, IH - IA), "=", Fw(8, 1, z),
               "mm");
        }
    } else {
        WR(9, R"($z=[0.87-0.12(\frac{h_0}{e})^2]h_0$\\[9pt])");
        WR(9, R"(\indent$=[0.87-0.12\times(\frac{)", Fw(5, 0, h0), "}{", eOp.field(kz), R"(})^2]\times)",
           Fw(5, 0, h0), "=", Fw(8, 1, z), R"(mm$\\[9pt])");
        WR(8, " z=[0.87-0.12(h0/e)^2]h0=[0.87-0.12×(", Fw(5, 0, h0), "/", eOp.field(kz), ")^2]×", Fw(5, 0, h0), "=",
           Fw(8, 1, z), "mm");
    }

    return arm;
}

// sigma_sq = N_q (e - z) / (A_s z) with its lines.
REAL steelStressLines(const Ecp& r, const REAL& e, const REAL& z) {
    const REAL &ZL = r.ZL, &AS = r.AS;
    const REAL nq = ZL * 1000.0f;
    const REAL sigma = (double(e) - double(z)) * double(ZL) * 1000.0f / (double(z) * double(AS));
    // e and z with the places at which the stress redoes (e - z 0.05 off
    // moved it by more than its last place)
    const LineOperand eStress{e, 7, 2}, zStress{z, 7, 1};
    const double sigmaShown = printedAt(sigma, 1);
    const int ks = fewestPlaces(0, kMostExtraPlaces, [&](int k) {
        const double redone = printedAt(nq, 0) * (eStress.shown(k) - zStress.shown(k)) /
                              (printedAt(AS, 1) * zStress.shown(k));
        return redoesTo(redone, sigmaShown, 1);
    });
    WR(8, " σsq=Nq×(e-z)/(As×z)=", Fw(11, 0, nq), "×(", eStress.field(ks), "-", zStress.field(ks), ")/(",
       Fw(7, 1, AS), "×", zStress.field(ks), ")=", Fw(6, 1, sigma), "N/mm^2");
    WR(9, R"($\sigma_{sq}=\frac{N_q(e-z)}{A_sz}=\frac{)", Fw(11, 0, nq), R"(\times()", eStress.field(ks), "-",
       zStress.field(ks), ")}{", Fw(7, 1, AS), R"(\times)", zStress.field(ks), "}=", Fw(6, 1, sigma),
       R"(N/mm^2$\\[9pt])");

    return sigma;
}

// psi, w_max and the verdict (none where e0/h0 <= 0.55) with their lines.
void widthLines(const Ecp& r, const REAL& rhote, const REAL& sigma, const REAL& z, bool exempt,
                const YieldedBars& yielded) {
    const int32_t KZY = r.KZY, Ic = r.Ic;
    const REAL &ftk = r.ftk, &DEQ = r.DEQ, &ES = r.ES;
    REAL psi;
    if (KZY == 0) {
        psi = crackStrainFactor(ftk, rhote, sigma);
        const PsiLine line = psiLineOperands(ftk, {rhote, 7, 5}, {sigma, 5, 1}, psi, 4);
        WR(9, R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sq}})");
        WR(9, R"(=1.1-0.65\times\frac{)", Fw(4, 2, ftk), "}{", line.rho, R"(\times)", line.sigma, "}=",
           Fw(7, 4, psi), R"($\\[9pt])");
        psi = clampPsi(psi);
    } else {
        psi = 1.0f;
        WR(9, R"(重复荷载作用下$\psi=1$\\[9pt])");
    }
    WR(8, " 0.65×Ftk/(ρte×σsq)=", Fw(9, 4, 0.65f * double(ftk) / (double(rhote) * double(sigma))));
    WR(8, " Z=", Fw(7, 1, z), " σsq=", Fw(9, 2, sigma), "MPa; ψ=", Fw(9, 4, psi));

    const int32_t c = heldCrackCover(Ic);
    WR(9, R"($w_{max}=\alpha_{cr}\psi\frac{\sigma_s}{E_s}(1.9c_s+)", R"(0.08\frac{d_{eq}}{\rho_{te}})$\\[9pt])");
    const REAL wmax = crackWidth(1.9f, psi, sigma, c, DEQ, rhote, ES);
    const WidthLine sheet =
        widthLineOperands(1.9f, {psi, 5, 3}, {sigma, 7, 1}, c, {DEQ, 5, 1}, {rhote, 7, 5}, ES, wmax, 4);
    WR(9, R"(\indent$=1.9\times)", sheet.psi, R"(\times\frac{)", sheet.sigma, "}{", Fw(9, 0, ES),
       R"(}(1.9\times)", Iw(2, c), "+", R"(\frac{0.08\times)", sheet.deq, "}{", sheet.rho, "})=", Fw(9, 4, wmax),
       R"(mm$\\[9pt])");
    WR(8, " Wmax=1.9×ψ×σs(1.9Cs+0.08d_eq/ρte)/Es");
    const WidthLine brief =
        widthLineOperands(1.9f, {psi, 6, 3}, {sigma, 5, 1}, c, {DEQ, 5, 2}, {rhote, 7, 5}, ES, wmax, 4);
    WR(8, " =1.9×", brief.psi, "×", brief.sigma, "×(1.9×", Iw(2, c), "+0.08×", brief.deq, "/", brief.rho, ")/",
       Fw(9, 0, ES), "=", Fw(9, 4, wmax), "mm");
    WR(8, " 偏压裂缝宽度Wmax=", Fw(9, 4, wmax), exempt ? "mm(e0/h0≤0.55, 可不验算, 仅供参考)" : "mm");

    // e0/h0 <= 0.55 needs no check (7.1.2): no verdict on the width there.
    if (exempt) {
        showResult(rec("偏压裂缝宽度Wmax=", Fw(9, 4, wmax), "mm(e0/h0≤0.55,可不验算,仅供参考)",
                       yieldedBarsResult(yielded, RunVerdict::None)));
    } else {
        const bool passed = reinforcedCrackVerdict(wmax, Fw(9, 4, wmax), KZY != 0);
        yieldedBarsVerdict(yielded, passed);
        showResult(rec("偏压裂缝宽度Wmax=", Fw(9, 4, wmax), "mm",
                       yielded.any() ? yieldedBarsResult(yielded, passed ? RunVerdict::Passed : RunVerdict::Failed)
                                     : reinforcedCrackResult(wmax, KZY != 0)));
    }
}

}  // namespace

void ZUNECP(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const int32_t& Ic,
            const REAL& AS, const REAL& ASBAR, const REAL& BF, const REAL& HF, const REAL& BFA, const REAL& HFA,
            const REAL& DEQ, const REAL& ES, const int32_t& LH0, const int32_t& KZY, const REAL& XM2,
            const REAL& ZL) {
    const REAL b = IB, as = IA, ftk = GETFTK(REAL(ICS));
    const REAL h0 = IH - double(as);
    const REAL e0 = XM2 * 1000.0f / double(ZL);
    const Ecp r{IB, IH, IA, ICS, Ic, LH0, KZY, AS, ASBAR, BF, HF, BFA, HFA, DEQ, ES, XM2, ZL, b, as, h0, ftk, e0};
    inputLines(r);
    // e0 within the core: the whole section is in compression, and 7.1.4's
    // sigma_sq (a cracked section's) would state a width for no crack.
    if (wholeSectionCompressed(r)) {
        closeReports();
        return;
    }
    const SecondOrder second = secondOrderLines(r);
    const REAL e = eccentricityLines(r, second.etas);
    const REAL rhote = tensionZoneRatio(r);
    const REAL z = leverArmLines(r, e).z;
    // A lever arm of zero or less (a small e with a_s a large part of h)
    // gives no steel stress; a stress of zero or less is no tension: in both
    // the section does not crack (GB50010-2010 7.1.2), and no width is stated.
    if (z <= 0.0f) {
        showResult(uncrackedSection("z", "z"));
        closeReports();
        return;
    }
    const REAL sigma = steelStressLines(r, e, z);
    if (sigma <= 0.0f) {
        showResult(uncrackedSection("σsq", R"(\sigma_{sq})"));
        closeReports();
        return;
    }
    if (crackRunEndsPastYield(sigma, r.ES)) return;
    const YieldedBars yielded = lowerGradesYielded(sigma, r.ES);
    widthLines(r, rhote, sigma, z, second.exempt, yielded);
    closeReports();
}

}  // namespace woj
