#include "prestressed/zun104.h"

#include <algorithm>
#include <string>
#include <vector>

#include "basis/materials.h"
#include "basis/prestressing.h"
#include "prestressed/pccrack.h"
#include "prestressed/zunpc0.h"
#include "report/faileditems.h"
#include "report/finish.h"
#include "report/givenvalue.h"
#include "report/lookups.h"
#include "report/places.h"
#include "report/report.h"
#include "report/scalednumber.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj {
namespace {

// sigma_con = psi f_ptk with psi as typed is printed to two places wherever
// it is substituted, so that each line redoes to what it prints (as a whole
// number, 0.72 x 1860 = 1339.2 showed as 1339. and sigma_l4 redid to 38.80
// for 38.84).
constexpr int kSconDecimals = 2;

const char* const kOrdinaryRelaxation = R"(消除应力钢丝、钢绞线采用：普通松驰\\[9pt])";
const char* const kLowRelaxation = R"(消除应力钢丝、钢绞线采用：低松驰\\[9pt])";

// Relaxation loss by steel: wires and strands by their relaxation class,
// threaded bars 0.03 sigma_con, medium-strength wire 0.08 sigma_con (each
// with its line). A class other than low counts as ordinary: the larger loss.
REAL relaxationLoss(REAL fptk, int32_t KSC, REAL scon) {
    if (fptk > 1300.0f) {
        if (KSC != 1) {
            WR(9, kOrdinaryRelaxation);
            return wireRelaxation("0.4", "0.5", 0.4f, 0.5f, scon, fptk, kSconDecimals);
        }
        WR(9, kLowRelaxation);
        // The bound is a REAL like sigma_con: psi_con = 0.70 sits on it, not
        // a rounding error above it.
        const REAL bound = 0.7f * fptk;
        if (scon <= bound) return wireRelaxation("0.125", "0.5", 0.125f, 0.5f, scon, fptk, kSconDecimals);
        return wireRelaxation("0.2", "0.575", 0.2f, 0.575f, scon, fptk, kSconDecimals);
    }
    const bool threaded = (fptk - 1230.0f <= 10.0f && fptk - 1230.0f >= -10.0f) ||
                          (fptk - 980.0f <= 10.0f && fptk - 980.0f >= -10.0f) ||
                          (fptk - 1080.0f <= 10.0f && fptk - 1080.0f >= -10.0f);
    return fixedRelaxation(threaded, scon, kSconDecimals);
}

// The net section the post-tensioned prestress acts on (GB50010-2010
// 10.1.6): the concrete less the duct, here of the tendons' area as A_c
// takes it, with the bars at alpha_Es, about the bottom face. On A_c and
// the transformed I_0 a 250 x 600 beam passed its bottom edge at tensioning
// with 21.38 <= 21.44 where the net section gives 23.02.
struct NetSection {
    REAL An, yn, ynp, In, epn;
};
NetSection netSection(double b, double h, REAL Ap, REAL ap, REAL As, int32_t IA, REAL aEs, REAL Ac) {
    NetSection n;
    const double as = IA;
    n.An = Ac + aEs * As;
    n.yn = (b * h * h / 2.0 - double(Ap) * ap + (aEs - 1.0) * As * as) / n.An;
    n.ynp = h - n.yn;
    const double dc = h / 2.0 - n.yn, dp = n.yn - ap, ds = n.yn - as;
    n.In = b * h * h * h / 12.0 + b * h * dc * dc - double(Ap) * dp * dp + (aEs - 1.0) * As * ds * ds;
    n.epn = n.yn - ap;
    return n;
}

void netSectionLines(const NetSection& n, double b, double h, REAL Ap, REAL ap, REAL As, int32_t IA, REAL aEs,
                     REAL Ac) {
    WR(8, " 后张法构件预加力作用于净截面(孔道面积按Ap计):");
    WR(8, " An=Ac+αEs×As=", Fw(9, 0, n.An), "mm^2; yn=", Fw(6, 1, n.yn), "mm; In=", briefScaled(n.In),
       "mm^4; epn=yn-ap=", Fw(7, 1, n.epn), "mm");
    WR(9, R"(后张法构件预加力作用于净截面（孔道面积按$A_p$计）：\\[5pt])");
    // A_c and alpha_Es with the places A_n is redone from (76763 + 6.349 x
    // 1989.1 gave 89391.8 beside the 89393 printed)
    const std::vector<int> an =
        substitutedPlaces({0, substitutedValue(5, 2, aEs).d}, n.An, 0, [&](const std::vector<int>& p) {
            return printedAt(Ac, p[0]) + printedAt(aEs, p[1]) * printedAt(As, 1);
        });
    WR(9, R"($A_n=A_c+\alpha_{Es}A_s=)", withPlaces(9, 0, an[0], Ac), "+", withPlaces(5, 2, an[1], aEs), R"(\times)",
       Fw(7, 1, As), "=", Fw(9, 0, n.An), R"(mm^2$\\[9pt])");
    WR(9, R"($y_n=\frac{bh^2/2-A_pa_p+(\alpha_{Es}-1)A_sa_s}{A_n}=\frac{)", Iw(4, INT(b)), R"(\times)",
       Iw(4, INT(h)), "^2/2-", Fw(7, 2, Ap), R"(\times)", givenField(6, 1, ap), "+(", substitutedValue(5, 2, aEs), R"(-1)\times)",
       Fw(7, 1, As), R"(\times)", Iw(3, IA), "}{", Fw(9, 0, n.An), "}=", Fw(7, 2, n.yn), R"(mm,\ y^’_n=h-y_n=)",
       Fw(7, 2, n.ynp), R"(mm$\\[9pt])");
    WR(9, R"($I_n=\frac{bh^3}{12}+bh(h/2-y_n)^2-A_p(y_n-a_p)^2+(\alpha_{Es}-1)A_s(y_n-a_s)^2$\\[9pt])");
    WR(9, R"($=\frac{)", Iw(4, INT(b)), R"(\times)", Iw(4, INT(h)), "^3}{12}+", Iw(4, INT(b)), R"(\times)",
       Iw(4, INT(h)), R"(\times()", Fw(6, 1, h / 2.0), "-", Fw(7, 2, n.yn), ")^2-", Fw(7, 2, Ap), R"(\times()",
       Fw(7, 2, n.yn), "-", givenField(6, 1, ap), ")^2+(", substitutedValue(5, 2, aEs), R"(-1)\times)", Fw(7, 1, As), R"(\times()",
       Fw(7, 2, n.yn), "-", Iw(3, IA), ")^2=", texScaled(n.In), R"(mm^4$\\[9pt])");
    WR(9, R"($e_{pn}=y_n-a_p=)", Fw(7, 2, n.yn), "-", givenField(6, 1, ap), "=", Fw(7, 2, n.epn), R"(mm$\\[9pt])");
}

// GB50010-2010 10.2.5 bounds sigma_pcI by 0.5 f'_cu. The loss chain takes
// sigma_pcI on A_c and I_0 after sigma_l1 + sigma_l3 + sigma_l4; the stress
// the post-tensioned member has at its tendons after its own first batch
// (sigma_l1 + sigma_l2, Table 10.2.7) acts on the net section and may be
// the larger (300 x 700, A_p 3300: 19.25 on the gross section, 20.11 on the
// net one, against 20, which passed unsaid). Both are held to the limit;
// the check fails when either exceeds it.
// sigma_l2 has no input here and is taken as 0, the larger force.
struct PrecompressionAtTendons {
    REAL half;       // 0.5 f'_cu
    double N;        // (sigma_con - sigma_l1) A_p on the net section, in double: to
                     // the newton it is past a REAL's digits (1369893.5 for 1369893.46)
    REAL spcGross, spcNet;
    bool grossOver, netOver;
    bool over() const { return grossOver || netOver; }
};
PrecompressionAtTendons precompressionAtTendons(REAL spcGross, const NetSection& n, double scon, REAL sl1, REAL Ap,
                                                int32_t ICS) {
    PrecompressionAtTendons c;
    c.half = 0.5f * double(ICS);
    c.N = (scon - double(sl1)) * printedAt(Ap, givenPlaces(Ap, 2));   // A_p as typed
    c.spcGross = spcGross;
    c.spcNet = c.N / n.An + c.N * n.epn * n.epn / n.In;
    c.grossOver = !(c.spcGross <= c.half);
    c.netOver = !(c.spcNet <= c.half);
    return c;
}

// Both reports: the net section's stress substituted, then each stress
// against the limit with its verdict.
void precompressionAtTendonsLines(const PrecompressionAtTendons& c, const NetSection& n, double scon, REAL sl1,
                                  REAL Ap, int32_t ICS) {
    const auto verdict = [](bool over) {
        return over ? "不满足GB50010-2010第10.2.5条要求" : "满足GB50010-2010第10.2.5条要求";
    };
    WR(8, " 净截面上第一批损失(σl1+σl2,σl2未输入按0计)后预应力筋合力点处:");
    WR(8, " σpcI,n=NpI,n/An+NpI,n×epn^2/In=", Fw(9, 0, c.N), "/", Fw(9, 0, n.An), "+", Fw(9, 0, c.N), "×",
       bracketedFactor(n.epn), "^2/", briefScaled(n.In), "=", Fw(7, 2, c.spcNet), "MPa (NpI,n=(σcon-σl1)Ap)");
    WR(9, R"(后张法构件第一批损失$\sigma_{l1}+\sigma_{l2}$后（$\sigma_{l2}$未输入，按0计）净截面上预应力筋合力点处：\\[5pt])");
    // sigma_con, sigma_l1 and A_p with the places N_pI,n is redone from
    // (105.98 for 105.978 put 617691.2 beside the 617692 worked)
    const std::vector<Field> f =
        substitutedOperands({{8, 2, scon}, {6, 2, sl1}, {7, 1, Ap}}, c.N, 0,
                            [](const std::vector<double>& n) { return (n[0] - n[1]) * n[2]; });
    WR(9, R"($N_{pI,n}=(\sigma_{con}-\sigma_{l1})A_p=()", f[0], "-", f[1], R"()\times)", f[2], "=", Fw(12, 0, c.N),
       R"(N$\\[9pt])");
    WR(9, R"($\sigma_{pcI,n}=\frac{N_{pI,n}}{A_n}+\frac{N_{pI,n}e_{pn}}{I_n}e_{pn}=\frac{)", Fw(9, 0, c.N), "}{",
       Fw(9, 0, n.An), R"(}+\frac{)", Fw(9, 0, c.N), R"(\times)", bracketedFactor(n.epn), "}{", texScaled(n.In),
       R"(}\times)", bracketedFactor(n.epn), "=", Fw(7, 2, c.spcNet), R"(N/mm^2$\\[9pt])");
    const auto line = [&](const char* plain, const char* tex, REAL v, bool over) {
        WR(8, " ", plain, "=", Fw(7, 2, v), "MPa", over ? ">" : "≤", "0.5F\"cu=0.5×", Iw(2, ICS), "=",
           Fw(5, 2, c.half), "MPa,", verdict(over));
        WR(9, "$", tex, "=", Fw(7, 2, v), "N/mm^2", over ? ">" : R"(\leq )", R"(0.5f^’_{cu}=0.5\times)",
           Iw(2, ICS), "=", Fw(5, 2, c.half), R"(N/mm^2$，)", verdict(over), R"(\\[9pt])");
    };
    line("σpcI", R"(\sigma_{pcI})", c.spcGross, c.grossOver);
    line("σpcI,n", R"(\sigma_{pcI,n})", c.spcNet, c.netOver);
}

// The items of the stage of tensioning and of 10.2.5 found failed, as the
// reports name them; `inResult`: as the result line, within its 95 bytes,
// names them (σpcI alone beside the tension, σpcI>0.5F"cu by itself).
FailedItems transferItems(bool tensionFails, bool spcOver, bool inResult) {
    FailedItems f;
    f.add(tensionFails, "张拉阶段拉应力");
    if (!inResult)
        f.add(spcOver, "σpcI≤0.5F\"cu", R"($\sigma_{pcI}\leq 0.5f^’_{cu}$)");
    else if (tensionFails)
        f.add(spcOver, "σpcI", R"($\sigma_{pcI}$)");
    else
        f.add(spcOver, "σpcI>0.5F\"cu", R"($\sigma_{pcI}>0.5f^’_{cu}$)");
    return f;
}

// The fields of a line N/A_c + N e/I_0 y = STRESS: e and y from the places
// a value of their kind is substituted with, and with N and A_c those more
// the line needs to be redone to the stress printed (e_pnII 382.2 and A_c
// to the unit gave 8.59 beside the 8.60 printed).
struct StressFields {
    Field N, Ac, e, y;
};
StressFields stressFields(REAL N, REAL Ac, REAL e, int eWidth, REAL y, int yWidth, double I0, REAL stress) {
    const double i0 = scaledValue(I0, 5);
    const std::vector<int> p = substitutedPlaces(
        {substitutedValue(eWidth, 1, e).d, substitutedValue(yWidth, 1, y).d, 0, 0}, stress, 2,
        [&](const std::vector<int>& q) {
            const double n = printedAt(N, q[2]);
            return n / printedAt(Ac, q[3]) + n * printedAt(e, q[0]) / i0 * printedAt(y, q[1]);
        });
    return {withPlaces(9, 0, p[2], N), withPlaces(9, 0, p[3], Ac), withPlaces(eWidth, 1, p[0], e),
            withPlaces(yWidth, 1, p[1], y)};
}

// The tendon stress and force at decompression (GB50010-2010 10.1.7) as
// both reports substitute them: sigma_p0 = sigma_con - sigma_l + alpha_Ep
// sigma_pcII and N_p0 = sigma_p0 A_p - sigma_l5 A_s.
struct Decompression {
    double scon;
    REAL sl, aEp, spcII;
    double sp0;
    REAL Ap;
    double sl5;
    REAL As;
    double Np0;
};

// sigma_con - sigma_l + alpha_Ep sigma_pcII as printed with the places P
// (in that order), and the operands so printed.
double decompressionStress(const Decompression& v, const std::vector<int>& p) {
    return printedAt(v.scon, p[0]) - printedAt(v.sl, p[1]) + printedAt(v.aEp, p[2]) * printedAt(v.spcII, p[3]);
}
std::string decompressionStressFields(const Decompression& v, const std::vector<int>& p, const char* times,
                                      int sconWidth, int spcWidth, int aEpWidth) {
    return rec(withPlaces(sconWidth, 2, p[0], v.scon), "-", withPlaces(7, 2, p[1], v.sl), "+",
               withPlaces(aEpWidth, 2, p[2], v.aEp), times, withPlaces(spcWidth, 2, p[3], v.spcII));
}

// Each operand with the places its line is redone from: alpha_Ep and
// sigma_pcII to the hundredth gave sigma_p0 961.46 beside the 961.47
// printed, and sigma_p0 to the hundredth put N_p0 3 N out.
void decompressionSheetLines(const Decompression& v) {
    const int aEpLeast = substitutedValue(7, 2, v.aEp).d;
    const std::vector<int> s = substitutedPlaces({2, 2, aEpLeast, 2}, v.sp0, 2, [&](const std::vector<int>& p) {
        return decompressionStress(v, p);
    });
    WR(9, R"($\sigma_{p0}=\sigma_{con}-\sigma_l+\alpha_{Ep}\sigma_{pcII}=)",
       decompressionStressFields(v, s, R"(\times)", 8, 7, 7), "=", Fw(7, 2, v.sp0),
       R"(N/mm^2$\\[9pt])");
    const double ap = givenAt(v.Ap, 2), as = givenAt(v.As, 1);
    const auto redo = [&](const std::vector<int>& p) {
        return printedAt(v.sp0, p[0]) * ap - printedAt(v.sl5, p[1]) * as;
    };
    const std::vector<int> n = placesGivingExactly(substitutedPlaces({2, 2}, v.Np0, 1, redo), v.Np0, 1, redo);
    WR(9, R"($N_{p0}=\sigma_{p0}A_p-\sigma_{l5}A_s=)", withPlaces(7, 2, n[0], v.sp0), R"(\times)", givenField(7, 2, v.Ap), "-",
       withPlaces(7, 2, n[1], v.sl5), R"(\times)", givenField(9, 1, v.As), "=", Fw(12, 1, v.Np0), R"(N$\\[9pt])");
}

void decompressionBriefLine(const Decompression& v) {
    const int aEpLeast = substitutedValue(5, 2, v.aEp).d;
    const double ap = givenAt(v.Ap, 2), as = givenAt(v.As, 1);
    const auto redo = [&](const std::vector<int>& q) {
        return decompressionStress(v, q) * ap - printedAt(v.sl5, q[4]) * as;
    };
    const std::vector<int> p =
        placesGivingExactly(substitutedPlaces({2, 2, aEpLeast, 2, 2}, v.Np0, 0, redo), v.Np0, 0, redo);
    WR(8, " Np0=(σcon-σl+αEp×σpcII)Ap-σl5×As=(", decompressionStressFields(v, p, "×", 8, 6, 5), ")×",
       givenField(7, 2, v.Ap), "-", withPlaces(7, 2, p[4], v.sl5), "×", givenField(7, 1, v.As), "=", Fw(12, 0, v.Np0), "N");
}

// Where N_p0 acts (GB50010-2010 7.1.4-11) in the sheet: e_p above the
// tension steel's resultant and e = e_p + M_k / N_p0, each operand with the
// places its line is redone from (sigma_p0 and sigma_l5 to the hundredth
// put e_p 19.24 beside the 19.23 printed), a with `aPlaces`, those the
// resultant's own line prints it with (kFreePlaces: the fewest e_p needs).
std::vector<int> decompressionArmPlaces(const Decompression& v, REAL ap, int32_t as, REAL a, REAL ep, int aPlaces) {
    const double force = printedAt(v.Ap, 2) * givenAt(ap, 1), bars = printedAt(v.As, 1) * as;
    return placesHolding({2, 2, 0, 2}, 3, aPlaces, ep, 2, [&](const std::vector<int>& q) {
        return (printedAt(v.sp0, q[0]) * force - printedAt(v.sl5, q[1]) * bars) / printedAt(v.Np0, q[2]) -
               printedAt(a, q[3]);
    });
}
void decompressionArmLines(const Decompression& v, REAL ap, int32_t as, REAL a, int aPlaces, REAL ep, REAL Mk,
                           double e) {
    const std::vector<int> p = decompressionArmPlaces(v, ap, as, a, ep, aPlaces);
    WR(9, R"($e_p=\frac{\sigma_{p0}A_pa_p-\sigma_{l5}A_sa_s}{N_{p0}}-a=\frac{)", withPlaces(7, 2, p[0], v.sp0),
       R"(\times)", Fw(7, 2, v.Ap), R"(\times)", givenField(6, 1, ap), "-", withPlaces(7, 2, p[1], v.sl5), R"(\times)",
       Fw(9, 1, v.As), R"(\times)", Iw(3, as), "}{", withPlaces(12, 0, p[2], v.Np0), "}-", withPlaces(7, 2, p[3], a),
       "=", Fw(7, 2, ep), R"(mm$\\[9pt])");
    const std::vector<int> q = substitutedPlaces({2, 0}, e, 2, [&](const std::vector<int>& k) {
        return printedAt(ep, k[0]) + printedAt(Mk, 2) * 1.0e6 / printedAt(v.Np0, k[1]);
    });
    WR(9, R"($e=e_p+\frac{M_k}{N_{p0}}=)", withPlaces(7, 2, q[0], ep), R"(+\frac{)", Fw(9, 2, Mk), R"(\times10^6}{)",
       withPlaces(12, 0, q[1], v.Np0), "}=", Fw(8, 2, e), R"(mm$\\[9pt])");
}

// The lever arm z (7.1.4-5, no compression flange) and the steel stress
// sigma_sk (7.1.4-10) in both reports, h_0, e, N_p0 and z with the places
// each line is redone from (h_0 631.0 for 631.01 put z 0.01 out), the
// sheet's h_0 with `h0Places`, those its line of a and h_0 prints it with
// (kFreePlaces: the fewest z needs).
std::vector<int> leverArmPlaces(const PrestressedSteelStress& st, REAL h0, int h0Places) {
    return placesHolding({1, 2}, 0, h0Places, st.z, 2, [&](const std::vector<int>& p) {
        const double d = printedAt(h0, p[0]), r = d / printedAt(st.eUsed, p[1]);
        return (0.87 - 0.12 * r * r) * d;
    });
}
void steelStressLines(const PrestressedSteelStress& st, double Np0, REAL h0, int h0Places, REAL Ap, REAL As) {
    // the brief report, which prints no h_0 before, with its own places
    const std::vector<int> own = leverArmPlaces(st, h0, kFreePlaces), zp = leverArmPlaces(st, h0, h0Places);
    const Field briefD = withPlaces(6, 1, own[0], h0), d = withPlaces(6, 1, zp[0], h0);
    WR(8, " z=[0.87-0.12(h0/e)^2]h0=[0.87-0.12×(", briefD, "/", withPlaces(8, 2, own[1], st.eUsed), ")^2]×", briefD,
       "=", Fw(8, 2, st.z), "mm");
    WR(9, R"($z=[0.87-0.12(1-\gamma^’_f)(\frac{h_0}{e})^2]h_0=[0.87-0.12\times(1-)", Fw(5, 3, 0.0f),
       R"()\times(\frac{)", d, "}{", withPlaces(8, 2, zp[1], st.eUsed), R"(})^2]\times)", d, "=", Fw(9, 2, st.z),
       R"(mm$\\[9pt])");
    const double area = printedAt(Ap, 2) + printedAt(As, 1);
    const std::vector<int> sp = substitutedPlaces({0, 2, 2}, st.sigma, 2, [&](const std::vector<int>& p) {
        const double z = printedAt(st.z, p[2]);
        return printedAt(Np0, p[0]) * (printedAt(st.eUsed, p[1]) - z) / (area * z);
    });
    const Field N = withPlaces(12, 0, sp[0], Np0), e = withPlaces(8, 2, sp[1], st.eUsed), z = withPlaces(8, 2, sp[2], st.z);
    WR(8, " σsk=Np0(e-z)/[(Ap+As)z]=", N, "×(", e, "-", z, ")/[(", Fw(9, 2, Ap), "+", Fw(7, 1, As), ")×", z, "]=",
       Fw(7, 2, st.sigma), "MPa");
    WR(9, R"($\sigma_{sk}=\frac{M_k-N_{p0}(z-e_p)}{(A_p+A_s)z}=\frac{N_{p0}(e-z)}{(A_p+A_s)z}=\frac{)", N, R"(\times()",
       e, "-", z, ")}{(", Fw(9, 2, Ap), "+", Fw(7, 1, As), R"()\times)", z, "}=", Fw(9, 2, st.sigma), R"(N/mm^2$\\[9pt])");
}

// Step 5 of 104, the crack width of GB50010-2010 7.1.2 in both reports,
// from the steel stress under M_k: w_max, mm.
struct CrackWidthInputs {
    REAL Ap, AS;
    int32_t IB, IH;
    REAL ftk, ssq;
    int32_t IC;
    REAL DEQ, EP, Es;
};
REAL crackWidthLines(const CrackWidthInputs& in) {
    const auto& [Ap, AS, IB, IH, ftk, ssq, IC, DEQ, EP, Es] = in;
    const REAL rhoTe0 = (Ap + AS) / (0.5 * double(IB) * IH);
    REAL rhoTe = rhoTe0;
    WR(8, " 5)使用阶段裂缝宽度计算");
    WR(8, " ρte=", Fw(8, 5, rhoTe0));
    WR(9, R"(5)使用阶段裂缝宽度计算\\[5pt])");
    WR(9, R"($\rho_{te}=\frac{A_p+A_s}{0.5bh}=\frac{)", Fw(7, 2, Ap), "+", Fw(7, 1, AS), R"(}{0.5\times)",
       Iw(4, IB), R"(\times)", Iw(4, IH), "}=", Fw(7, 5, rhoTe0), R"($\\[9pt])");
    // GB50010-2010 7.1.2: a rho_te below 0.01 is taken as 0.01; both reports
    // say so where it acts (the sheet substituted 0.01 without a word).
    if (rhoTe < 0.01f) {
        rhoTe = heldTensionBarRatio(rhoTe);
        WR(8, " ρte＜0.01 取ρte=", Fw(8, 5, rhoTe), "(GB50010-2010第7.1.2条)");
        WR(9, R"($\rho_{te}<0.01$,\ 取$\rho_{te}=)", Fw(7, 5, rhoTe), R"($（GB50010-2010第7.1.2条）\\[9pt])");
    }

    const REAL psi0 = crackStrainFactor(ftk, rhoTe, ssq);
    const REAL psi = heldCrackStrainFactor(psi0);
    // rho_te and sigma_sk with the places psi is redone from (0.01430 and
    // 238.1 gave 0.6437 beside the 0.6439 printed)
    const std::vector<int> pp = substitutedPlaces({5, 1}, psi0, 4, [&](const std::vector<int>& p) {
        return 1.1 - 0.65 * printedAt(ftk, 2) / (printedAt(rhoTe, p[0]) * printedAt(ssq, p[1]));
    });
    WR(9, R"($\psi=1.1-0.65\frac{f_{tk}}{\rho_{te}\sigma_{sk}}=1.1-0.65\times\frac{)", Fw(4, 2, ftk), "}{",
       withPlaces(7, 5, pp[0], rhoTe), R"(\times)", withPlaces(9, 1, pp[1], ssq), "}=", Fw(7, 4, psi0), R"($\\[9pt])");
    if (psi0 < 0.2f) WR(9, R"($\psi<0.2$,\ 取$\psi=0.2$\\[9pt])");
    if (psi0 > 1.0f) WR(9, R"($\psi>1.0$,\ 取$\psi=1.0$\\[9pt])");
    // GB50010-2010 7.1.2: c_s below 20 mm is taken as 20, above 65 as 65;
    // both reports say which value the width takes (the echo prints c_s as
    // typed).
    const int32_t c = crackCover(IC);
    if (c != IC) {
        const char* side = IC < c ? "<" : ">";
        WR(8, " Cs=", Iw(1, IC), "mm", side, Iw(1, c), "mm,取Cs=", Iw(1, c), "mm(GB50010-2010第7.1.2条)");
        WR(9, "$c_s=", Iw(1, IC), "mm", side, Iw(1, c), R"(mm$,\ 取$c_s=)", Iw(1, c),
           R"(mm$（GB50010-2010第7.1.2条）\\[9pt])");
    }
    // GB50010-2010 7.1.2-1: the modulus of the tension steel. The bars' E_s
    // taken for strand alone (A_s 0, HPB300) gave 0.1948 mm "满足" where the
    // strand's 195000 gives 0.2098.
    const CrackSteelModulus modulus = crackSteelModulus(Ap, EP, AS, Es);
    const REAL wmax = crackWidth(1.5f, psi, ssq, c, DEQ, rhoTe, modulus.E);
    WR(8, " σs1k=", Fw(9, 2, ssq), "MPa; ψ=", Fw(9, 4, psi));
    WR(8, " ", modulus.brief, "=", Fw(7, 0, modulus.E), "MPa");
    WR(8, " Wmax=αcr×ψ×σsk(1.9Cs+0.08deq/ρte)/Es");
    // psi, sigma_sk and rho_te with the places w_max is redone from
    // (sigma_sk 238.1 for 238.09 put it 1e-4 out)
    const auto widthPlaces = [&](int psiLeast) {
        return substitutedPlaces({psiLeast, 1, 5}, wmax, 4, [&](const std::vector<int>& p) {
            return 1.5 * printedAt(psi, p[0]) * printedAt(ssq, p[1]) / printedAt(modulus.E, 0) *
                   (1.9 * c + 0.08 * printedAt(DEQ, 2) / printedAt(rhoTe, p[2]));
        });
    };
    const std::vector<int> wb = widthPlaces(4);
    WR(8, " =1.5×", withPlaces(9, 4, wb[0], psi), "×", withPlaces(9, 1, wb[1], ssq), "×(1.9×", Iw(3, c), "+0.08×",
       Fw(5, 2, DEQ), "/", withPlaces(7, 5, wb[2], rhoTe), ")/", Fw(7, 0, modulus.E), "=", Fw(12, 4, wmax), "mm");
    WR(9, modulus.sheet, "=", Fw(7, 0, modulus.E), R"(N/mm^2$\\[9pt])");
    WR(9, R"($w_{max}=\alpha_{cr}\psi\frac{\sigma_{sk}}{E_s}(1.9c_s+)", R"(0.08\frac{d_{eq}}{\rho_{te}})$\\[9pt])");
    const std::vector<int> ws = widthPlaces(substitutedValue(5, 3, psi).d);
    WR(9, R"(\indent$=1.5\times)", withPlaces(5, 3, ws[0], psi), R"(\times\frac{)", withPlaces(9, 1, ws[1], ssq), "}{",
       Fw(9, 0, modulus.E), R"(}\times(1.9\times)", Iw(2, c), R"(+0.08\times\frac{)", Fw(5, 2, DEQ), "}{",
       withPlaces(9, 5, ws[2], rhoTe), "})=", Fw(12, 4, wmax), R"(mm$\\[9pt])");
    return wmax;
}

// WOJ-104's inputs as its steps take them, with the materials they give.
struct Member {
    int32_t IB, IH, IA, IC, ICS, ISS, JSS, IT, KSC, NA;
    REAL ap, Ap, AS, DEQ, EP, PSI, XL, XLENG, Mk;
    double b, h;
    REAL fcu, ftk, fy, Es, Ec, fptk, fpy, aEp, aEs;
};

// The heading, the section's picture and the inputs in both reports.
void openingLines(const Member& m) {
    sheetHeading(1507, "zun1507.pdf", "后张法PC梁板裂缝");
    TEXFIGI(4, m.IB, m.IH, 0, 0, 0, 0);
    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    WR(8, " b=", Iw(4, m.IB), ";h=", Iw(4, m.IH), ";a=", Iw(3, m.IA), "mm,弯矩Mk=", Fw(9, 2, m.Mk), "kN·m");
    WR(8, " C", Iw(2, m.ICS), ";Fpy=", Fw(5, 0, m.fpy), "MPa;ψ=", typedCoefficient(m.PSI), ";Ap=", Fw(7, 2, m.Ap));
    WR(9, "截面尺寸$b=", Iw(5, m.IB), R"(,\ h=)", Iw(5, m.IH), R"(mm$\\[9pt])");
    WR(9, "纵筋到截面近边的距离$a_p=", givenField(6, 1, m.ap), R"(,\ a_s=)", Iw(3, m.IA), R"(mm$\\[9pt])");
    WR(9, "混凝土C", Iw(2, m.ICS), R"(,\ 普通钢筋$f_{yk}=)", Iw(4, m.ISS), R"(N/mm^2,\ f_y=)", Fw(4, 0, m.fy),
       R"(N/mm^2$\\[9pt])");
    WR(9, "预应力筋：", tendonSteelText(strandOfClass(m.JSS), true), R"(,\ $f_{py}=)", Fw(5, 0, m.fpy),
       R"(N/mm^2,\ E_p=)", Fw(7, 0, m.EP), R"(N/mm^2$,\ 张拉控制应力比$\psi=)", typedCoefficient(m.PSI),
       R"($\\[9pt])");
    WR(9, "$A_p=", Fw(8, 2, m.Ap), R"(,\ A_s=)", Fw(7, 1, m.AS), R"(mm^2$,\ 受弯构件计算长度$l_0=)", Fw(7, 3, m.XL),
       R"(m$\\[9pt])");
    WR(9, R"(荷载标准组合弯矩值:\ $M_k=)", Fw(11, 2, m.Mk), R"(kN\bullet m$\\[9pt])");
    WR(9, "筋的张拉长度$l=", Fw(8, 2, m.XLENG), R"(m$,\ 锚具变形和预应力筋内缩值$a=)", Iw(2, m.NA),
       R"(mm$,\ 加热养护温差$\Delta t=)", Iw(2, m.IT), R"($度\\[9pt])");
    WR(9, m.KSC == 1 ? kLowRelaxation : kOrdinaryRelaxation);
    WR(9, "下部钢筋的等效直径$d_{eq}=", Fw(6, 2, m.DEQ), R"(mm$,\ 下部纵向钢筋保护层厚度$c_s=)", Iw(2, m.IC),
       R"(mm$\\[9pt])");
    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");
}

// Step 1's transformed section about the bottom face, and the tension
// steel's resultant h0 is measured to (GB50010-2010 6.2.10).
struct Section {
    REAL Ac, A0, a, h0, yd;
    // y_d as worked, before it is held as the REAL yd: W_0 divides by it (a
    // REAL printed to the places W_0 needs showed its own digits, 340.520874)
    double ydWorked;
    double I0, W0;   // W0 to the mm^3, as its line prints it
};

// The areas A_c and A_0 of step 1 in both reports.
void areaLines(const Member& m, Section& s) {
    const REAL aEp = m.aEp, aEs = m.aEs, Ap = m.Ap, AS = m.AS;
    WR(8, " 1)截面几何特性计算");
    WR(8, " ①预应力钢筋与混凝土弹性模量之比αEp=", substitutedValue(4, 2, aEp), "; 钢筋与混凝土弹性模量之比αEs=", substitutedValue(4, 2, aEs));
    WR(9, R"(1)截面几何特性计算\\[5pt])");
    WR(9, R"(①预应力钢筋与混凝土弹性模量之比\\[5pt])");
    WR(9, R"($\alpha_{Ep}=\frac{E_p}{E_c}=\frac{)", Fw(8, 0, m.EP), "}{", Fw(7, 0, m.Ec), "}=", substitutedValue(4, 2, aEp),
       R"(;\ \alpha_{Es}=\frac{E_s}{E_c}=\frac{)", Fw(8, 0, m.Es), "}{", Fw(7, 0, m.Ec), "}=", substitutedValue(4, 2, aEs),
       R"($\\[9pt])");

    // b h is a whole number; formed wide so that no section overflows it.
    const REAL Ac = double(int64_t(m.IB) * m.IH) - Ap - AS;
    WR(8, " ②混凝土截面面积Ac");
    WR(8, " Ac=b×h-Ap-As=", Iw(4, m.IB), "×", Iw(4, m.IH), "-", Fw(7, 2, Ap), "-", Fw(7, 1, AS), "=",
       Fw(9, 0, Ac), "mm^2");
    WR(9, R"(②混凝土截面面积\\[5pt])");
    WR(9, "$A_c=bh-A_p-A_s=", Iw(4, m.IB), R"(\times)", Iw(4, m.IH), "-", Fw(7, 2, Ap), "-", Fw(7, 1, AS), "=",
       Fw(9, 0, Ac), R"(mm^2$\\[9pt])");

    const REAL A0 = Ac + aEp * Ap + aEs * AS;
    // alpha_Ep and alpha_Es with the places A_0 is redone from (6.19 and
    // 6.349 of C35 gave 217945.2 beside the 217946 printed)
    // and A_c with those it needs beside them (359260 for 359259.52 put A_0
    // a unit out)
    const auto redoA0 = [&](const std::vector<int>& p) {
        return printedAt(Ac, p[2]) + printedAt(aEp, p[0]) * printedAt(Ap, 2) + printedAt(aEs, p[1]) * printedAt(AS, 1);
    };
    const std::vector<int> ratios = substitutedPlaces(
        {substitutedValue(4, 2, aEp).d, substitutedValue(4, 2, aEs).d}, A0, 0,
        [&](const std::vector<int>& p) { return redoA0({p[0], p[1], 0}); });
    const std::vector<int> a0 = placesFoundOrSearched(
        {ratios[0], ratios[1], 0}, {substitutedValue(4, 2, aEp).d, substitutedValue(4, 2, aEs).d, 0}, A0, 0, redoA0);
    WR(8, " ③换算截面面积");
    WR(8, " A0=Ac+αEp×Ap+αEs×As=", withPlaces(9, 0, a0[2], Ac), "+", withPlaces(4, 2, a0[0], aEp), "×",
       Fw(7, 2, Ap), "+", withPlaces(4, 2, a0[1], aEs), "×", Fw(7, 1, AS), "=", Fw(9, 0, A0), "mm^2");
    WR(9, R"(③换算截面面积\\[5pt])");
    WR(9, R"($A_0=A_c+\alpha_{Ep}A_p+\alpha_{Es}A_s=)", withPlaces(9, 0, a0[2], Ac), "+",
       withPlaces(5, 2, a0[0], aEp), R"(\times)", Fw(7, 2, Ap), "+", withPlaces(5, 2, a0[1], aEs), R"(\times)",
       Fw(7, 1, AS), "=", Fw(9, 0, A0), R"(mm^2$\\[9pt])");
    s.Ac = Ac;
    s.A0 = A0;
}

// The centroid y_d of step 1 in both reports.
void centroidLines(const Member& m, Section& s) {
    const REAL aEp = m.aEp, aEs = m.aEs, Ap = m.Ap, AS = m.AS, ap = m.ap;
    const double b = m.b, h = m.h;
    s.a = tensionResultantDepth(m.fpy, Ap, ap, m.fy, AS, double(m.IA));   // GB50010-2010 6.2.10
    s.h0 = h - s.a;
    s.ydWorked = (b * h * h / 2.0 + (aEp - 1.0) * Ap * ap + (aEs - 1.0) * AS * double(m.IA)) / s.A0;
    const REAL yd = s.ydWorked;
    const REAL y0p = h - yd;
    WR(8, " y0=", Fw(7, 1, yd), R"x(; y"0=)x", Fw(7, 1, y0p), "mm");
    WR(9, R"(④换算截面重心至截面下边缘、上边缘距离\\[5pt])");
    WR(9, R"(下部预应力筋和非预应力筋合力点距底边距离\\[5pt])");
    WR(9, R"($y_d=\frac{bh^2/2+(\alpha_{Ep}-1)A_pa_p+(\alpha_{Es}-1)A_sa_s}{A_0}$\\[9pt])");
    WR(9, R"($=\frac{)", Iw(4, m.IB), R"(\times)", Iw(4, m.IH), "^2/2+(", substitutedValue(5, 2, aEp), R"(-1)\times)", Fw(9, 2, Ap),
       R"(\times)", givenField(6, 1, ap), "+(", substitutedValue(5, 2, aEs), R"(-1)\times)", Fw(9, 1, AS), R"(\times)", Iw(3, m.IA), "}{",
       Fw(9, 1, s.A0), "}=", Fw(6, 1, yd), R"(mm$\\[9pt])");
    WR(9, "$y^’_0=h-y_d=", Iw(4, m.IH), "-", Fw(7, 1, yd), "=", Fw(7, 1, y0p), R"(mm$\\[9pt])");
    s.yd = yd;
}

// I_0 and W_0 of step 1 on the sheet.
void secondMomentLines(const Member& m, Section& s) {
    const REAL aEp = m.aEp, aEs = m.aEs, Ap = m.Ap, AS = m.AS, ap = m.ap, yd = s.yd;
    const int32_t IA = m.IA;
    const double b = m.b, h = m.h;
    // b h^3 is far beyond the integer range for ordinary sections.
    const double dp = yd - ap, ds = yd - double(IA), dc = h / 2.0 - yd;
    // In double: a float's 24 bits printed I_0 with digits it did not have.
    const double I0 = b * h * h * h / 12.0 + b * h * dc * dc + (aEp - 1.0) * Ap * dp * dp + (aEs - 1.0) * AS * ds * ds;
    // alpha_Ep, alpha_Es and y_d with the places I_0 is redone from, and I_0
    // printed as those terms give it (6.154 and 339.7 gave 9207775735 beside
    // the 9207763038 worked)
    const auto sheetI0 = [&](const std::vector<int>& p) {
        const double y = printedAt(yd, p[2]), half = printedAt(h / 2.0, 1);
        return b * h * h * h / 12.0 + b * h * (half - y) * (half - y) +
               (printedAt(aEp, p[0]) - 1.0) * printedAt(Ap, 2) * (y - givenAt(ap, 1)) * (y - givenAt(ap, 1)) +
               (printedAt(aEs, p[1]) - 1.0) * printedAt(AS, 2) * (y - IA) * (y - IA);
    };
    const std::vector<int> ip =
        substitutedPlaces({substitutedValue(7, 2, aEp).d, substitutedValue(6, 2, aEs).d, 1}, I0, 0, sheetI0);
    const double I0Shown = sheetI0(ip);
    const auto ydI0 = [&](int w) { return withPlaces(w, 1, ip[2], yd); };
    WR(9, R"(⑤换算截面惯性矩\\[5pt])");
    WR(9, R"($I_0=\frac{bh^3}{12}+bh(h/2-y_d)^2+(\alpha_{Ep}-1)A_p(y_d-a_p)^2)",
       R"(+(\alpha_{Es}-1)A_s(y_d-a_s)^2$\\[9pt])");
    WR(9, R"($I_0=\frac{1}{12}\times)", Iw(4, m.IB), R"(\times)", Iw(5, m.IH), "^3+", Iw(4, m.IB), R"(\times)",
       Iw(4, m.IH), R"(\times()", Fw(6, 1, h / 2.0), "-", ydI0(6), R"()^2$\\[9pt])");
    WR(9, "$+(", withPlaces(7, 2, ip[0], aEp), R"(-1)\times)", Fw(9, 2, Ap), R"(\times()", ydI0(6), "-", givenField(6, 1, ap),
       ")^2+(", withPlaces(6, 2, ip[1], aEs), R"(-1)\times)", Fw(9, 2, AS), R"(\times()", ydI0(6), "-", Iw(3, IA),
       ")^2=", Fw(12, 0, I0Shown), R"(mm^4$\\[9pt])");
    // W_0 in double from I_0 as printed and y_d as worked, y_d with the
    // places it gives W_0 from to the unit (W_0 from the I_0 worked,
    // 27103704, stood beside the 27103706.9 its line gave)
    const double I0Printed = printedAt(I0Shown, 0), worked = I0Printed / s.ydWorked;
    const auto gives = [&](double shown) { return redoesTo(I0Printed / shown, printedAt(worked, 0), 0); };
    const Field ydLeast = substitutedValue(5, 1, s.ydWorked);
    const Field ydW = substitutedValue(ydLeast.w, ydLeast.d, s.ydWorked, gives, ydLeast.d + kMostExtraPlaces);
    // where y_d at the most places a line shows would not give it, W_0 as
    // they give it
    const double shown = printedAt(s.ydWorked, ydW.d);
    const double W0 = gives(shown) ? worked : I0Printed / shown;
    WR(9, R"(⑥换算截面抵抗矩\\[5pt])");
    WR(9, R"($W_0=\frac{I_0}{y_d}=\frac{)", Fw(12, 0, I0Shown), "}{", ydW, "}=", Fw(10, 0, W0), R"(mm^3$\\[9pt])");
    s.I0 = I0;
    s.W0 = printedAt(W0, 0);
}

// Step 2: the control stress.
double controlStressLines(const Member& m) {
    const double scon = controlStress(m.PSI, m.fptk);
    WR(8, " 2)张拉控制应力计算");
    WR(8, " σcon=ψFptk=", typedCoefficient(m.PSI), "×", Fw(5, 0, m.fptk), "=", Fw(8, 2, scon), "MPa");
    WR(9, R"(2)张拉控制应力计算\\[5pt])");
    WR(9, R"($\sigma_{con}=\psi f_{ptk}=)", typedCoefficient(m.PSI), R"(\times)", Fw(5, 0, m.fptk), "=", Fw(8, 2, scon),
       R"(MPa$\\[9pt])");
    controlStressStatement(scon, strandOfClass(m.JSS));   // GB50010-2010 10.1.3
    return scon;
}

// Step 3's losses and the stresses they leave, and what the stage of
// tensioning and 10.2.5 found failed, as the result line carries it.
struct Losses {
    double scon;
    REAL sl1, slI, rho, NpI, epn, spc;
    double sl5;   // in double: N_p0's line prints it past a REAL's digits
    REAL sl;
    std::string note, noteTex;
};

// The first batch, sigma_l1 + sigma_l3 + sigma_l4, in both reports; false
// where it reaches sigma_con.
bool firstLossLines(const Member& m, Losses& l) {
    const REAL lengthMm = 1000.0f * m.XLENG;
    const REAL sl1 = m.NA * m.EP / lengthMm;
    WR(8, " 3)预应力损失值计算");
    WR(8, " ①锚具变形损失");
    WR(8, " σl1=(a/l)Ep=(", Iw(3, m.NA), "/", Fw(10, 0, lengthMm), ")×", Fw(8, 0, m.EP), "=", Fw(7, 2, sl1), "MPa");
    WR(9, R"(3)预应力损失值计算\\[5pt])");
    WR(9, R"(①锚具变形损失\\[5pt])");
    WR(9, R"($\sigma_{l1}=(a/l)E_p=()", Iw(3, m.NA), "/", Fw(10, 0, lengthMm), R"()\times)", Fw(8, 0, m.EP), "=",
       Fw(7, 2, sl1), R"(MPa$\\[9pt])");

    const REAL sl3 = 2.0f * m.IT;
    WR(8, " ②温差损失");
    WR(8, " σl3=2×△t=2×", Iw(3, m.IT), "=", Fw(5, 0, sl3), "MPa");
    WR(9, R"(②温差损失\\[5pt])");
    WR(9, R"($\sigma_{l3}=2\Delta t=2\times)", Iw(3, m.IT), "=", Fw(5, 0, sl3), R"(MPa$\\[9pt])");

    bothReports("③钢筋应力松弛损失", kSheetLineTight);
    const REAL sl4 = relaxationLoss(m.fptk, m.KSC, l.scon);

    l.sl1 = sl1;
    l.slI = firstLossLines(sl1, sl3, sl4, 7, 9).total;
    return !lossesReachControl(l.slI, l.scon, "σlI", R"(\sigma_{lI})");
}

// After the first batch: N_p0I, y_p, rho, N_pI and sigma_pcI at the tendons
// in both reports.
void afterFirstLossLines(const Member& m, const Section& s, Losses& l) {
    const double scon = l.scon;
    const REAL slI = l.slI, Ap = m.Ap, AS = m.AS, ap = m.ap, Ac = s.Ac, yd = s.yd;
    const REAL yp = yd - ap;
    const REAL rho = (Ap + AS) / s.A0;
    WR(8, " 扣除第一批预应力损失后：");
    // sigma_con and sigma_lI with the places N_p0I is redone from
    const auto redo = [&](const std::vector<int>& p) {
        return (printedAt(scon, p[0]) - printedAt(slI, p[1])) * printedAt(Ap, 2);
    };
    // Where no places give the float's N_p0I, it is worked in double of A_p
    // as its lines print it: to the newton it is past a float's digits, and
    // A_p's float (2039.68005 for 2039.68) moved it by 0.1 N.
    const REAL single = (scon - slI) * Ap;
    const std::vector<int> least{2, 2}, found = substitutedPlaces(least, single, 0, redo);
    const bool redoes = redoesToReal(redo(found), printedAt(single, 0), 0);
    const double Np0I = redoes ? double(single) : (double(scon) - double(slI)) * printedAt(Ap, 2);
    const std::vector<int> np = redoes ? found : substitutedPlaces(least, Np0I, 0, redo);
    const std::string netI = rec(withPlaces(8, 2, np[0], scon), "-", withPlaces(7, 2, np[1], slI));
    WR(8, " Np0I=(σcon-σlI)Ap=(", netI, ")×", Fw(7, 2, Ap), "=", Fw(12, 0, Np0I), "N");
    WR(8, " 配筋率ρ=(Ap+As)/A0=", Fw(6, 5, rho));
    WR(9, R"(扣除第一批预应力损失后：\\[5pt])");
    WR(9, R"($N_{p0I}=(\sigma_{con}-\sigma_{lI})A_p=()", netI, R"()\times)",
       Fw(7, 2, Ap), "=", Fw(12, 0, Np0I), R"(N$\\[9pt])");
    WR(9, R"(预应力钢筋$A_p$到换算截面形心的距离为：\\[5pt])");
    // y_p with the places sigma_pcI substitutes it with, its terms with those
    // its difference needs.
    const Field ypText = substitutedValue(7, 1, yp);
    const PrintedSum ypSum = printedSum({yd, -ap}, yp, 1, ypText.d, 9);
    WR(9, "$y_p=y_d-a_p=", ypSum.term(6, yd), "-", ypSum.term(5, ap), "=", ypSum.atTotalPlaces(7, 1, ypSum.shown),
       R"(mm$\\[9pt])");
    WR(9, R"(配筋率\\[5pt])");
    // rho with the places sigma_l5 redoes from (0.00690 for 0.006901).
    WR(9, R"($\rho=\frac{A_p+A_s}{A_0}=\frac{)", Fw(7, 2, Ap), "+", Fw(7, 1, AS), "}{", Fw(9, 0, s.A0), "}=",
       substitutedValue(7, 5, rho), R"($\\[9pt])");

    const REAL NpI = (scon - slI) * Ap;
    // The tendons stand y_p = y_d - a_p below the centroid, as printed above
    // (a_p cut to whole millimetres here gave a second y_p on the sheet).
    const REAL epn = yp;
    WR(9, R"(预应力钢筋合力$N_{pI}$（作用点到截面重心的距离为$y_p$）：\\[9pt])");
    WR(9, R"($N_{pI}=(\sigma_{con}-\sigma_{lI})A_p=()", Fw(8, 2, scon), "-", Fw(7, 2, slI), R"()\times)",
       Fw(7, 1, Ap), "=", Fw(8, 4, NpI / 1.0e6), R"(\times10^6\ N$\\[9pt])");

    // sigma_pc of the shrinkage loss and the stresses after all losses are
    // worked on A_c and the transformed I_0 about y_d (no net section of their
    // own); their lines name those, not the net section of the tensioning
    // stage below.
    const REAL spc = NpI / Ac + NpI * epn * epn / s.I0;
    WR(9, R"(预应力钢筋合力点处由预应力产生的混凝土法向应力：\\[9pt])");
    // y_p, N_pI and A_c with the places sigma_pcI is redone from (351.0 for
    // y_p gave 20.44 beside the 20.43 printed)
    const double i0 = scaledValue(s.I0, 5);
    const std::vector<int> sp = substitutedPlaces(
        {substitutedValue(6, 1, epn).d, 0, 0}, spc, 2, [&](const std::vector<int>& p) {
            const double y = printedAt(epn, p[0]), N = printedAt(NpI, p[1]);
            return N / printedAt(Ac, p[2]) + N * y / i0 * y;
        });
    const Field N = withPlaces(9, 0, sp[1], NpI), y = withPlaces(6, 1, sp[0], epn);
    WR(9, R"($\sigma_{pcI}=\frac{N_{pI}}{A_c}+\frac{N_{pI}y_p}{I_0}y_p=\frac{)", N, "}{", withPlaces(9, 0, sp[2], Ac),
       R"(}+\frac{)", N, R"(\times)", y, "}{", texScaled(s.I0), R"(}\times)", withPlaces(5, 1, sp[0], epn), "=",
       Fw(12, 2, spc), R"(N/mm^2$\\[9pt])");
    // The inputs give no strength at tensioning: the grade's own stands for
    // f'_cu, as for f'_ck and f'_tk below.
    WR(8, " 张拉时混凝土立方体抗压强度F\"cu取强度等级值", Iw(2, m.ICS), "MPa");
    WR(9, R"(张拉时混凝土立方体抗压强度$f^’_{cu}$取强度等级值$f_{cu,k}=)", Iw(2, m.ICS), R"(N/mm^2$\\[9pt])");
    l.rho = rho;
    l.NpI = NpI;
    l.epn = epn;
    l.spc = tensilePrecompressionAsZero(spc, "σpcI", R"(\sigma_{pcI})");
}

struct TransferStage {
    bool refused = false;
    bool tensionFails = false;
};

// The stage of tensioning (GB50010-2010 10.1.11) on the net section, at
// both sections of the member taken as simply supported over l_0: the end,
// where the straight tendon acts with no moment and a tension may reach
// 1.2 f'_tk, and mid-span under the member's own weight, which the tendon
// above the centroid does not relieve (250 x 600, a_p 480: the end's bottom
// in 1.90 tension passed where mid-span's was 6.20). Each edge is checked in
// its own sense. The inputs give no strength at tensioning: f'_ck and f'_tk
// are the grade's, the most the concrete can have by then. A compression
// past 0.8 f'_ck is a prestress the member cannot take: no later stress
// exists, so no crack width and no verdict on one (A_p 20000 in 100 x 300
// went on to sigma_pcII 2160.63 and sigma_p0 13935 N/mm2 and said "不开裂");
// the reason goes on both reports and into the result line, both units are
// closed and `refused` is set. A tension past its limit is stated, and the
// result line carries it. GB50010-2010 10.1.12 asks steel in a zone in
// tension: the bottom's A_s, and none on top, which has no input here.
TransferStage transferStage(const NetSection& n, const Member& m, double scon, bool spcOver) {
    const double b = m.b, h = m.h;
    const REAL Ap = m.Ap, As = m.AS, l0 = m.XL, fck = GETFCK(m.fcu), ftk = m.ftk;
    const int32_t ICS = m.ICS;
    // While the jack holds the tendon, before lock-off, nothing but the
    // friction to the section has been lost (forceBeforeLockOff); this
    // member has no friction input, so sigma_con itself acts (the force at
    // anchoring, (sigma_con - sigma_l1) A_p, passed A_p 800 at a_p 100 in
    // 250 x 600, C40, with 20.35 <= 21.44 where the jack's gives 21.61).
    // In double of sigma_con and A_p as given, sigma_con printed with the
    // places N_pt is redone from (psi 0.7535 put its line 4.9 N out at two).
    const double ap = printedAt(Ap, givenPlaces(Ap, 2));
    const double Npt = forceBeforeLockOff(scon, 0.0, ap);
    const Field con = substitutedFor(Fw(8, 2, scon), Npt, 0, [&](double v) { return v * ap; });
    const Field apSheet = withPlaces(7, 1, givenPlaces(Ap, 1), Ap);
    const SectionEdges net{n.An, n.In, n.yn, n.ynp};
    const double gross = b * h;
    const TensioningStageSections c = tensioningStageSections(Npt, n.epn, net, net, gross, l0, fck, ftk);

    WR(8, " 张拉阶段(GB50010-2010第10.1.11条,按简支构件,计算跨度l0=", Fw(6, 2, l0), "m):");
    WR(8, " 张拉时(锚固前)预加力Npt=σcon×Ap=", con, "×", withPlaces(7, 2, givenPlaces(Ap, 2), Ap), "=", Fw(12, 0, Npt),
       "N");
    WR(8, " (千斤顶持荷锚固前,锚具变形损失σl1尚未发生;摩擦损失σl2未输入,按0计偏于安全)");
    WR(9, R"(张拉阶段混凝土法向应力（GB50010-2010第10.1.11条；按简支构件，计算跨度$l_0=)", Fw(6, 2, l0),
       R"(m$，预加力和构件自重均作用于净截面）：\\[5pt])");
    WR(9, R"(张拉时千斤顶持荷、锚固之前，锚具变形损失$\sigma_{l1}$尚未发生，)"
          R"(摩擦损失$\sigma_{l2}$未输入，按0计，偏于安全：\\[5pt])");
    WR(9, R"($N_{pt}=\sigma_{con}A_p=)", con, R"(\times)", apSheet, "=", Fw(12, 0, Npt),
       R"(N$\\[9pt])");
    gradeStrengthsAtTensioning(ICS, fck, ftk);
    const StageSymbols symbols{"N_{pt}", "e_{pn}", "A_n", "I_n", "y_n", "y^’_n", "I_n", "y_n", "y^’_n"};
    tensioningStageSectionLines(c, Npt, n.epn, net, net, symbols);

    // GB50010-2010 10.1.12 in each zone in tension at either section.
    const bool topTension = c.end.top.tension || c.midspan.top.tension;
    const bool bottomTension = c.end.bottom.tension || c.midspan.bottom.tension;
    if (topTension) {
        const TensionZoneSteel z = tensionZoneSteel(gross, 0.0f, 0.0f, true);
        tensionZoneSteelLines(z, "上边缘", "A\"s", "A^’_s");
        if (!z.enough) {
            WR(8, " (本计算无上部纵向钢筋的输入,按A\"s=0计)");
            WR(9, R"(（本计算无上部纵向钢筋的输入，按$A^’_s=0$计）\\[9pt])");
        }
    }
    if (bottomTension) tensionZoneSteelLines(tensionZoneSteel(gross, As, Ap, true), "下边缘", "As", "A_s");

    TransferStage t;
    const auto tensionFails = [](const TensioningStageCheck& k) {
        return (k.bottom.tension && !k.bottom.holds) || (k.top.tension && !k.top.holds);
    };
    const auto crushed = [](const TensioningStageCheck& k) {
        return (!k.bottom.tension && !k.bottom.holds) || (!k.top.tension && !k.top.holds);
    };
    t.tensionFails = tensionFails(c.end) || tensionFails(c.midspan);
    if (!crushed(c.end) && !crushed(c.midspan)) return t;
    const char* why = "张拉阶段混凝土压应力超过GB50010-2010第10.1.11条限值,该预应力不能施加,不能计算！";
    bothReports(why);
    // The result line has room for the refusal alone; the reports end on it
    // and on every other item already found failed.
    const FailedItems also = transferItems(t.tensionFails, spcOver, false);
    if (!also.empty()) {
        WR(8, " 另:", also.joined(false, "及"), "亦不满足！");
        WR(9, "另：", also.joined(true, "及"), R"(亦不满足！\\[9pt])");
    }
    showResult(rec("σcc>0.8F\"ck,", why));
    closeReports();
    t.refused = true;
    return t;
}

// The net section, 10.2.5 at the tendons and the stage of tensioning in
// both reports, with what failed there noted for the result line; false
// where the stage refuses the member.
bool tensioningLines(const Member& m, const Section& s, Losses& l) {
    // GB50010-2010 10.2.5 holds sigma_pcI to 0.5 f'_cu: past it the member
    // fails the clause. Held at 0.5 f'_cu in sigma_l5 without a word, the
    // loss came out smaller and the crack width with it; the loss is taken
    // from the stress itself, the larger, and the failure stated, as the
    // beam check of the same member does.
    const NetSection net = netSection(m.b, m.h, m.Ap, m.ap, m.AS, m.IA, m.aEs, s.Ac);
    netSectionLines(net, m.b, m.h, m.Ap, m.ap, m.AS, m.IA, m.aEs, s.Ac);
    const PrecompressionAtTendons precompression = precompressionAtTendons(l.spc, net, l.scon, l.sl1, m.Ap, m.ICS);
    precompressionAtTendonsLines(precompression, net, l.scon, l.sl1, m.Ap, m.ICS);
    const bool spcOver = precompression.over();
    const TransferStage transfer = transferStage(net, m, l.scon, spcOver);
    if (transfer.refused) return false;
    // A tension past f'_tk at tensioning, and a sigma_pcI past 0.5 f'_cu, are
    // failed checks whatever the width: every result line that states a
    // verdict carries them (within the line's 95 bytes; a calculation
    // refused later states none).
    const FailedItems transferFailed = transferItems(transfer.tensionFails, spcOver, true);
    if (!transferFailed.empty()) {
        l.note = rec(transferFailed.joined(false, "及"), "不满足！");
        l.noteTex = rec(transferFailed.joined(true, "及"), "不满足！");
    }
    return true;
}

// The brief report and the sheet end, as the result line does, on every
// item that failed (the brief ended on the width's verdict alone while the
// result line also said the tensioning stage failed).
void finishRun(const Losses& l, const std::string& result) {
    if (!l.note.empty()) {
        WR(8, " ", l.note);
        WR(9, l.noteTex, R"(\\[9pt])");
    }
    showResult(result + l.note);
    closeReports();
}

// The second batch, sigma_l5, and the total loss in both reports; false
// where the total reaches sigma_con.
bool secondLossLines(const Member& m, Losses& l) {
    const REAL spc = l.spc, rho = l.rho;
    const int32_t ICS = m.ICS;
    const double sl5 = shrinkageCreepLoss(true, spc, m.fcu, rho);
    // sigma_pcI and rho with the places sigma_l5 is redone from (7.04 and
    // 0.006892 gave 116.36 beside the 116.35 printed)
    const std::vector<int> l5 = substitutedPlaces(
        {substitutedValue(7, 2, spc).d, substitutedValue(7, 5, rho).d}, sl5, 2, [&](const std::vector<int>& p) {
            return (60.0 + 340.0 * printedAt(spc, p[0]) / ICS) / (1.0 + 15.0 * printedAt(rho, p[1]));
        });
    WR(8, " σl5=[60+340σpcI/F\"cu]/(1+15ρ)=[60+340×", withPlaces(7, 2, l5[0], spc), "/", Iw(2, ICS), "]/(1+15×",
       withPlaces(7, 5, l5[1], rho), ")=", Fw(7, 2, sl5), "MPa");
    WR(9, R"($\sigma_{l5}=\frac{60+340\sigma_{pcI}/f^’_{cu}}{1+15\rho})", R"(=\frac{60+340\times)",
       withPlaces(6, 2, l5[0], spc), "/", Iw(2, ICS), R"(}{1+15\times)", withPlaces(7, 5, l5[1], rho), "}=",
       Fw(7, 2, sl5), R"(MPa$\\[9pt])");
    humidityNote();

    // Both losses and their sum to the hundredth, as their own lines give
    // them (sigma_l5 130.45 came back as 130.5, and N_pII with it 26 N out).
    const PrintedSum all = printedSum({l.slI, sl5}, 2, 2, 9);
    REAL sl = all.total;
    WR(9, R"(总预应力损失为：\\[5pt])");
    WR(9, R"($\sigma_l=\sigma_{lI}+\sigma_{l5}=)", all.term(7, l.slI), "+", all.term(7, sl5), "=", all.printedTotal(7),
       R"(MPa$\\[9pt])");
    if (sl < 100.0f) {
        sl = 100.0f;
        WR(9, R"($\sigma_l<100.0N/mm^2$,\ 取$\sigma_l=100.0N/mm^2$\\[9pt])");
    }
    l.sl5 = sl5;
    l.sl = sl;
    return !lossesReachControl(sl, l.scon, "σl", R"(\sigma_l)");
}

// Step 4's stresses after all losses: N_pII, its eccentricity e_pnII and the
// concrete's stress at the tendons sigma_pcII, and decompression.
struct Service {
    REAL NpII, epnII, spcII;
    double sp0, Np0;
};

// Step 4 to decompression in both reports; false where sigma_p0 passes
// f_ptk, the run ended.
bool decompressionLines(const Member& m, const Section& s, const Losses& l, Service& v) {
    const double scon = l.scon;
    const double sl5 = l.sl5;
    const REAL sl = l.sl, epn = l.epn, Ap = m.Ap, AS = m.AS, Ac = s.Ac;
    // The pre-compression at decompression takes alpha_Ep times the concrete
    // stress at the tendons under the effective prestress; with the tendon
    // stress itself in its place it came out about seven times too large and
    // let almost any moment pass.
    // GB50010-2010 10.1.7: after all losses the ordinary bars hold the
    // shrinkage and creep loss as a compression, sigma_l5 A_s, which acts
    // against the tendons' force at its own level; left out, the stress at
    // the tendons and N_p0 came out high and the crack width low.
    // sigma_peII and sigma_p0 in double of sigma_con: their lines print them
    // past a REAL's digits where N_pII and N_p0 need the places (1039.65125)
    const double speII = scon - double(sl);
    const PrintedSum effective = printedSum({scon, -sl}, speII, 2, 2, 9);
    const REAL NpII = speII * Ap - sl5 * AS;
    const REAL ysn = s.yd - double(m.IA);
    const REAL epnII = (speII * Ap * epn - sl5 * AS * ysn) / NpII;
    const REAL spcII = NpII / Ac + NpII * epnII * epn / s.I0;
    const double sp0 = speII + double(m.aEp) * spcII;
    // in double of the areas as given: its line prints it to the tenth,
    // past a float's digits (a REAL A_s 1309.4 put it 0.013 N from the
    // line, and the line's places off a tie)
    const double Np0 = sp0 * givenAt(Ap, 2) - sl5 * givenAt(AS, 1);
    WR(8, " 4)使用阶段抗裂度验算");
    WR(8, " 按GB50010-2010第7.1.2条,预应力混凝土构件按荷载标准组合(Mk)计算裂缝宽度");
    // sigma_peII and sigma_l5 with the places N_pII is redone from
    const std::vector<int> npII = substitutedPlaces({2, 2}, NpII, 0, [&](const std::vector<int>& p) {
        return printedAt(speII, p[0]) * printedAt(Ap, 2) - printedAt(sl5, p[1]) * printedAt(AS, 1);
    });
    WR(8, " NpII=σpeII×Ap-σl5×As=", withPlaces(7, 2, npII[0], speII), "×", Fw(7, 2, Ap), "-",
       withPlaces(7, 2, npII[1], sl5), "×", Fw(7, 1, AS), "=", Fw(12, 0, NpII), "N");
    WR(8, " epnII=", Fw(7, 1, epnII), "mm; σpcII=NpII/Ac+NpII×epnII×yp/I0=", Fw(7, 2, spcII), "MPa");
    const Decompression dec{scon, sl, m.aEp, spcII, sp0, Ap, sl5, AS, Np0};
    decompressionBriefLine(dec);
    WR(9, R"(4)使用阶段抗裂度验算\\[5pt])");
    // GB50010-2010 7.1.2: the crack width of a prestressed member is that
    // under the characteristic combination (M_k, sigma_sk of 7.1.4-10); the
    // quasi-permanent moment with e = M_q / N_p0 gave less.
    WR(9, R"(按GB50010-2010第7.1.2条，预应力混凝土构件按荷载标准组合计算裂缝宽度：\\[5pt])");
    WR(9, R"($\sigma_{peII}=\sigma_{con}-\sigma_l=)", effective.term(8, scon), "-", effective.term(7, sl), "=",
       effective.printedTotal(7), R"(MPa$\\[9pt])");
    WR(9, R"($N_{pII}=\sigma_{peII}A_p-\sigma_{l5}A_s=)", withPlaces(7, 2, npII[0], speII), R"(\times)", Fw(7, 2, Ap),
       "-", withPlaces(7, 2, npII[1], sl5), R"(\times)", Fw(9, 1, AS), "=", Fw(12, 0, NpII), R"(N$\\[9pt])");
    WR(9, "$y_{sn}=y_d-a_s=", Fw(6, 1, s.yd), "-", Iw(3, m.IA), "=", Fw(8, 1, ysn), R"(mm$\\[9pt])");
    // sigma_peII, y_p, sigma_l5 and y_sn with the places e_pnII is redone
    // from (y_p 259.7 for 259.72 gave 251.1 beside the 251.2 printed)
    const std::vector<int> en = substitutedPlaces(
        {2, substitutedValue(6, 1, epn).d, 2, substitutedValue(6, 1, ysn).d}, epnII, 1, [&](const std::vector<int>& p) {
            return (printedAt(speII, p[0]) * printedAt(Ap, 2) * printedAt(epn, p[1]) -
                    printedAt(sl5, p[2]) * printedAt(AS, 1) * printedAt(ysn, p[3])) /
                   printedAt(NpII, 0);
        });
    WR(9, R"($e_{pnII}=\frac{\sigma_{peII}A_py_p-\sigma_{l5}A_sy_{sn}}{N_{pII}}=\frac{)", withPlaces(7, 2, en[0], speII),
       R"(\times)", Fw(7, 2, Ap), R"(\times)", withPlaces(6, 1, en[1], epn), "-", withPlaces(7, 2, en[2], sl5),
       R"(\times)", Fw(9, 1, AS), R"(\times)", withPlaces(6, 1, en[3], ysn), "}{", Fw(12, 0, NpII), "}=",
       Fw(7, 1, epnII), R"(mm$\\[9pt])");
    const StressFields f = stressFields(NpII, Ac, epnII, 7, epn, 5, s.I0, spcII);
    WR(9, R"($\sigma_{pcII}=\frac{N_{pII}}{A_c}+\frac{N_{pII}e_{pnII}}{I_0}y_p=\frac{)", f.N, "}{", f.Ac, R"(}+\frac{)",
       f.N, R"(\times)", f.e, "}{", texScaled(s.I0), R"(}\times)", f.y, "=", Fw(7, 2, spcII), R"(N/mm^2$\\[9pt])");
    decompressionSheetLines(dec);
    v = {NpII, epnII, spcII, sp0, Np0};
    // The tendon stress at decompression cannot pass the steel's strength:
    // beyond f_ptk the tendon would have broken, and no stress after this
    // one belongs to a member that exists.
    if (sp0 > m.fptk) {
        const char* why = "预应力筋消压时的应力超过其抗拉强度标准值,该预应力不能存在,不能计算！";
        WR(8, " σp0=", Fw(9, 2, sp0), ">Fptk=", Fw(5, 0, m.fptk), "MPa,", why);
        WR(9, R"($\sigma_{p0}=)", Fw(9, 2, sp0), "> f_{ptk}=", Fw(5, 0, m.fptk), "N/mm^2$，", why, R"(\\[9pt])");
        showResult(rec("σp0>Fptk,", why));
        closeReports();
        return false;
    }
    return true;
}

// The tension edge under M_k in both reports; false where it is still
// compressed (no crack) or no force is left for 7.1.4-10, the run ended.
bool crackedUnderMk(const Member& m, const Section& s, const Losses& l, const Service& v) {
    const REAL NpII = v.NpII, epnII = v.epnII, Ac = s.Ac;
    // A section whose tension face is still compressed under M_k has no
    // crack at all (GB50010-2010 7.1.2 gives the width of a cracked one):
    // its lever arm barely past zero gave 1494.84 N/mm2 in the steel.
    // W_0 as its line printed it, as the line below prints it
    const REAL sck = m.Mk * 1.0e6 / s.W0;
    const REAL spcb = NpII / Ac + NpII * epnII * s.yd / s.I0;
    const REAL tension = sck - spcb;
    const PrintedSum past = printedSum({sck, -spcb}, tension, 2, 2, 9);
    WR(8, " σck=Mk/W0=", past.term(7, sck), "MPa; σpc=NpII/Ac+NpII×epnII×y0/I0=", past.term(7, spcb),
       "MPa; σck-σpc=", past.printedTotal(7), "MPa");
    WR(9, R"(受拉边缘混凝土的法向应力：\\[5pt])");
    WR(9, R"($\sigma_{ck}=\frac{M_k}{W_0}=\frac{)", Fw(9, 2, m.Mk), R"(\times10^6}{)", Fw(10, 0, s.W0), "}=",
       Fw(7, 2, sck), R"(N/mm^2$\\[9pt])");
    const StressFields f = stressFields(NpII, Ac, epnII, 7, s.yd, 5, s.I0, spcb);
    WR(9, R"($\sigma_{pc}=\frac{N_{pII}}{A_c}+\frac{N_{pII}e_{pnII}}{I_0}y_d=\frac{)", f.N, "}{", f.Ac, R"(}+\frac{)",
       f.N, R"(\times)", f.e, "}{", texScaled(s.I0), R"(}\times)", f.y, "=", Fw(7, 2, spcb), R"(N/mm^2$\\[9pt])");
    WR(9, R"($\sigma_{ck}-\sigma_{pc}=)", past.term(7, sck), "-", past.term(7, spcb), "=", past.printedTotal(7),
       R"(N/mm^2$\\[9pt])");
    if (tension <= 0.0f) {
        finishRun(l, uncrackedSection("σck-σpc", R"(\sigma_{ck}-\sigma_{pc})", true));
        return false;
    }
    // Past zero the tension edge is in tension under M_k: the width below is
    // worked for it, and the line says so (it printed the difference alone).
    WR(8, " σck-σpc=", Fw(7, 2, tension), "MPa>0，荷载标准组合下受拉边缘混凝土受拉，按开裂截面计算裂缝宽度（GB50010-2010第7.1.2条）");
    WR(9, R"($\sigma_{ck}-\sigma_{pc}=)", Fw(7, 2, tension),
       R"(N/mm^2>0$，荷载标准组合下受拉边缘混凝土受拉，按开裂截面计算裂缝宽度（GB50010-2010第7.1.2条）\\[9pt])");
    // More shrinkage force in the bars than prestress in the tendons leaves
    // no pre-compression force for 7.1.4-10 to work with.
    if (v.Np0 <= 0.0f) {
        showResult(precompressionForceUsedUp("Np0", "N_{p0}"));
        closeReports();
        return false;
    }
    return true;
}

// Where N_p0 acts and the steel stress sigma_sk under M_k, in both reports.
PrestressedSteelStress steelStressUnderMk(const Member& m, const Section& s, const Losses& l, const Service& v) {
    const REAL Ap = m.Ap, AS = m.AS, ap = m.ap, a = s.a, h0 = s.h0;
    const double Np0 = v.Np0;
    // GB50010-2010 7.1.4-11: N_p0 acts e_p from the tension steel's
    // resultant (the point h0 is measured to); e = M_k / N_p0 alone left it
    // at the resultant. N_p0 stands y_p0 above the bottom face, e_p0 = y_d -
    // y_p0 below the centroid.
    const REAL yp0 = (v.sp0 * Ap * ap - l.sl5 * AS * double(m.IA)) / Np0;
    const REAL ep = tensionSteelEccentricity(s.yd, a, s.yd - yp0).ep;
    const PrestressedSteelStress st = prestressedSteelStress(m.Mk * 1.0e6, Np0, ep, h0, 0.0f, Ap + AS, Held::InDouble);
    WR(8, " ep=(σp0×Ap×ap-σl5×As×as)/Np0-a=", Fw(7, 2, ep), "mm; e=ep+Mk/Np0=", Fw(8, 2, st.e), "mm");
    const Decompression dec{l.scon, l.sl, m.aEp, v.spcII, v.sp0, Ap, l.sl5, AS, Np0};
    // a and h_0 = h - a printed with the places e_p's line takes a with and
    // the lines of e_min and z h_0 with, the most of them, and those lines
    // take them so (a 69.0 and h_0 631.0 stood beside 68.993 and 631.01)
    int aPlaces = std::max(decompressionArmPlaces(dec, ap, m.IA, a, ep, kFreePlaces)[3],
                           leverArmPlaces(st, h0, kFreePlaces)[0]);
    if (st.e < st.eMin) aPlaces = std::max(aPlaces, lowEccentricityPlaces(st, h0, kFreePlaces)[0]);
    WR(9, R"($a=\frac{f_{py}A_pa_p+f_yA_sa_s}{f_{py}A_p+f_yA_s}=\frac{)", Fw(6, 0, m.fpy), R"(\times)", Fw(9, 2, Ap),
       R"(\times)", givenField(6, 1, ap), "+", Fw(5, 0, m.fy), R"(\times)", Fw(7, 1, AS), R"(\times)", Iw(3, m.IA), "}{",
       Fw(6, 0, m.fpy), R"(\times)", Fw(9, 2, Ap), "+", Fw(5, 0, m.fy), R"(\times)", Fw(7, 1, AS), "}=",
       withPlaces(6, 1, aPlaces, a), R"(mm,\ h_0=h-a=)", Iw(4, m.IH), "-", withPlaces(6, 1, aPlaces, a), "=",
       withPlaces(6, 1, aPlaces, h0), R"(mm$\\[9pt])");
    WR(9, R"($N_{p0}$作用点至受拉区预应力筋和普通钢筋合力点的距离：\\[5pt])");
    decompressionArmLines(dec, ap, m.IA, a, aPlaces, ep, m.Mk, st.e);
    lowEccentricityLines(st, h0, aPlaces);
    WR(9, R"($\gamma^,_f=\frac{(b^,_f-b)h^,_f}{bh_0}=0.0$\\[9pt])");
    steelStressLines(st, Np0, h0, aPlaces, Ap, AS);
    return st;
}

}  // namespace

void ZUN1507P(const int32_t& IB, const int32_t& IH, const int32_t& IA, const REAL& AD, const int32_t& IAPB,
              const int32_t& IC, const int32_t& ICS, const int32_t& ISS, const int32_t& JSS, const int32_t& IT,
              const int32_t& KSC, const int32_t& NA, const REAL& ARP, const REAL& AS, const REAL& SCC,
              const REAL& DEQ, const REAL& EP, const REAL& PSI, const REAL& XL, const REAL& XLENG,
              const REAL& XMQ) {
    (void)IAPB;
    (void)SCC;
    const REAL fcu = double(ICS), Es = GETES(ISS), Ec = GETEC(fcu);
    const Member m{IB, IH, IA, IC, ICS, ISS, JSS, IT, KSC, NA, AD, ARP, AS, DEQ, EP, PSI, XL, XLENG, XMQ,
                   double(IB), double(IH), fcu, GETFTK(fcu), GETFY(ISS), Es, Ec, fptkOfKind(JSS), GETFPY(JSS),
                   EP / Ec, Es / Ec};

    openingLines(m);
    // Step 1: the transformed section about the bottom face.
    Section s{};
    areaLines(m, s);
    centroidLines(m, s);
    secondMomentLines(m, s);
    // Steps 2 and 3: the control stress and the losses, with the stage of
    // tensioning between the two batches.
    Losses l{};
    l.scon = controlStressLines(m);
    if (!firstLossLines(m, l)) return;
    afterFirstLossLines(m, s, l);
    if (!tensioningLines(m, s, l)) return;
    if (!secondLossLines(m, l)) return;
    // Step 4: the steel stress under the characteristic moment.
    Service v{};
    if (!decompressionLines(m, s, l, v)) return;
    if (!crackedUnderMk(m, s, l, v)) return;
    const REAL ssq = steelStressUnderMk(m, s, l, v).sigma;
    // GB50010-2010 7.1.2: no tension in the steel past decompression, no width.
    if (ssq <= 0.0f) {
        finishRun(l, noSteelTensionPastDecompression());
        return;
    }
    if (serviceStressAboveStrength(ssq, m.fpy)) {
        finishRun(l, rec("σsk=", Fw(7, 2, ssq), ">Fpy, 钢筋应力已超过强度设计值, 裂缝宽度不满足要求！"));
        return;
    }

    // Step 5: crack width.
    const REAL wmax = crackWidthLines({m.Ap, m.AS, IB, IH, m.ftk, ssq, IC, DEQ, EP, m.Es});
    const bool ok = crackWidthVerdict(wmax);

    finishRun(l, ok ? rec("Wmax=", Fw(7, 4, wmax), "≤0.2mm, 裂缝宽度满足要求。")
                    : rec("Wmax=", Fw(7, 4, wmax), ">0.2mm, 裂缝宽度不要满足要求！"));
}

}  // namespace woj
