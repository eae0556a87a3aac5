/*
 * Checks the local bearing of a post-tensioned anchorage zone under plates on a rectangular area
 * (KEYID 301) or circular plates, one per duct (302), to GB50010-2010 6.6. ZUN711P finds A_l, the
 * distribution area A_b, β_l and the net area A_ln, then the section limit [F] and the capacity
 * F_u with or without the mesh's indirect steel, and writes each step to the brief report (unit 8)
 * and the LaTeX sheet (unit 9). Its verdicts go to result field 1025. FDAB and FDABC work out A_b
 * for a rectangular or a circular area from its distances to the concrete's edges and print it in
 * both reports.
 */
#include "bearing_punching_torsion/zun711.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "basis/anchorplates.h"
#include "basis/materials.h"
#include "report/finish.h"
#include "report/lookups.h"
#include "report/places.h"
#include "report/report.h"
#include "runtime/units.h"

namespace woj {
namespace {

// π to four places, the 3.1416 both reports print, so a value redone by hand from the printed line
// agrees with the one worked out here.
constexpr float kPi = 3.1416f;

// GB50010-2010 6.6.3: β_cor = √(A_cor/A_l), and 1.0 when A_cor is not above
// 1.25 A_l (A_cor already taken no larger than A_b).
REAL coreFactor(const REAL& Acor, const REAL& Al) {
    // Example: A_cor = 1.2 A_l is within the limit and gives 1.0; A_cor = 1.5 A_l gives √1.5 =
    // 1.2247.
    const REAL limit = 1.25f * Al;
    if (Acor <= limit) return 1.0f;
    return std::sqrt(Acor / Al);
}

// GB50010-2010 6.6.3: the mesh's two directions should not differ in the
// steel they put into a unit length by more than 1.5 times: n1 l1 / (n2 l2)
// taken the larger over the smaller, with n1 bars of length l1.
double meshDirectionRatio(double n1l1, double n2l2) {
    // The larger over the smaller is never below 1, so one bound of 1.5 holds whichever direction
    // carries more steel: 4 × 300 against 4 × 200 gives 1.5. The caller passes two positive
    // products only.
    return std::max(n1l1, n2l2) / std::min(n1l1, n2l2);
}

// GB50010-2010 10.3.8 sets F_l of a bonded tendon's anchorage at 1.2 times
// the tensioning force (an unbonded one's at the larger of that and f_ptk
// A_p); the zone is checked at tensioning, where 6.6.1 takes f_c of the
// strength then, which 10.1.4 lets lie below the grade's. The dialog asks neither: both
// reports say what F_l stands for and which f_c was taken (unit 8 or 9).
void tensioningNotes(int unit, int32_t ICS, REAL fc) {
    // Any unit other than 8 gets the sheet's lines.
    if (unit == 8) {
        WR(8, " Fl: 有粘结预应力筋取1.2倍张拉控制力, 无粘结取1.2倍张拉控制力与fptk×Ap的较大值(规范10.3.8)");
        WR(8, " 张拉时混凝土强度取强度等级C", Iw(2, ICS), "的值, Fc=", Fw(4, 1, fc),
           "MPa; 张拉时强度低于设计等级(规范10.1.4)时应按张拉时的f'cu复核(规范6.6.1)");
        return;
    }
    WR(9, R"(后张法预应力筋锚固区的局部压力设计值$F_l$：有粘结预应力取1.2倍张拉控制力，无粘结预应力取1.2倍张拉控制力和$f_{ptk}A_p$中的较大值（规范第10.3.8条）\\[9pt])");
    WR(9, "局部受压验算在张拉时进行，张拉时混凝土强度取强度等级C", Iw(2, ICS), "的值，$f_c=", Fw(4, 1, fc),
       R"(N/mm^2$；张拉时强度低于设计等级时（规范第10.1.4条），应按张拉时的$f'_{cu}$复核（规范第6.6.1条）\\[9pt])");
}

// The spacing note of 6.6.3 where the dialog warned (unit 8 or 9).
void spacingNote(int unit, int32_t JS) {
    // Spacings from 30 to 80 mm inclusive print nothing.
    if (!meshSpacingOutside(JS)) return;
    if (unit == 8)
        WR(8, " 注意：网片间距s=", Iw(3, JS), "mm不在30~80mm之间(规范6.6.3宜在此范围内)，按此值计算");
    else
        WR(9, "注意：网片间距$s=", Iw(3, JS), R"(mm$不在$30\sim80mm$之间（规范第6.6.3条宜在此范围内），按此值计算\\[9pt])");
}

void sheetHead(int32_t KEYID) {
    // A KEYID other than 301 and 302 writes no heading.
    if (KEYID == 301)
        sheetHeading(711, "zun0711.pdf", "预应力筋矩形面积局压计算");
    else if (KEYID == 302)
        sheetHeading(712, "zun0712.pdf", "预应力筋圆形面积局压计算");
}

// GB50010-2010 4.1.2 asks C30 at least of prestressed members; the dialog
// only warns, so both reports say what the calculation took.
constexpr const char* kBelowC30 = "注意：预应力混凝土结构构件，混凝土强度等级不能低于C30";

// What 301 and 302 are given, ZUN711P's arguments by their names. In 302 IB
// is the plates' diameter D and IH the area's width h; the ducts' diameter is
// d_0 in both.
struct BearingInputs {
    // The arguments as ZUN711P gets them, so inputLines can take them by name.
    int32_t KEYID, IB, IH, IH2, IDG, JU, JD, ICS, JSS, L1, N1, L2, N2, JS;
    REAL FL;
};

// Input block of the sheet.
void inputLines(const BearingInputs& in) {
    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    // In 302 IB is printed as the plate diameter D and IH as the width h.
    if (in.KEYID == 302)
        WR(9, "圆形局压面积的直径$D=", Iw(5, in.IB), R"(mm,\ $底宽$h=)", Iw(5, in.IH), R"(mm,\ $底高$h_2=)",
           Iw(5, in.IH2), R"(mm$\\[9pt])");
    else
        WR(9, "局部受压面积边长$b_1=", Iw(5, in.IB), R"(mm,\ h_1=)", Iw(5, in.IH), R"(mm,\ $底面高$h_2=)",
           Iw(5, in.IH2), R"(mm$\\[9pt])");
    WR(9, "预应力筋孔个数$n=", Iw(1, in.JU), R"($,\ 孔直径$d_0=)", Iw(3, in.JD), "mm$",
       in.KEYID == 302 ? R"(,\ 每孔各设一块圆形垫板，其局压面积直径为$D$)" : "", R"(\\[9pt])");
    // The sheet's n_1 is N2 and its n_2 is N1, the same pairing (N2 with L1, N1 with L2) that n1l1
    // and n2l2 use in ZUN711P.
    const std::string mesh = rec("钢筋网片边长$l_1=", Iw(5, in.L1), R"(mm,\ l_2=)", Iw(5, in.L2),
                                 R"(mm$,\ 根数$n_1=)", Iw(2, in.N2), R"(,\ n_2=)", Iw(2, in.N1), R"($,\ )");
    // A bar code of 7 is printed as a 6.5 mm bar, not as the code itself.
    if (in.IDG == 7)
        WR(9, mesh, R"(钢筋直径$d=6.5mm$,\ 网片间距$s=)", Iw(3, in.JS), R"(mm$\\[9pt])");
    else
        WR(9, mesh, "钢筋直径$d=", Iw(2, in.IDG), R"(mm$,\ 网片间距$s=)", Iw(3, in.JS), R"(mm$\\[9pt])");
    WR(9, "混凝土C", Iw(2, in.ICS), R"(,\ 钢筋)", Iw(3, in.JSS), R"($MPa$,\ 压力设计值$F_l=)", Fw(9, 2, in.FL),
       R"(kN$\\[9pt])");
    // Only a warning: the calculation goes on with the grade given.
    if (in.ICS < 30) WR(9, kBelowC30, "（规范第4.1.2条），本例为C", Iw(2, in.ICS), R"(\\[9pt])");
}

}  // namespace

// Strictly outside the range: 30 and 80 themselves pass.
bool meshSpacingOutside(int32_t JS) { return JS < 30 || JS > 80; }

void ZUN711P(const int32_t& KEYID, const int32_t& IB, const int32_t& IH, const int32_t& IH2,
             const int32_t& IDG, const int32_t& JU, const int32_t& JD, const int32_t& ICS,
             const int32_t& JSS, const int32_t& L1, const int32_t& N1, const int32_t& L2,
             const int32_t& N2, const int32_t& JS, const REAL& FL) {
    const bool round = KEYID == 302;
    const REAL fcu = static_cast<double>(ICS);
    const REAL fyv = GETFY(JSS);   // the main-bar strength: no 360 cap on mesh bars
    const REAL fc = GETFC(fcu);
    const REAL As1 = FASGJ(IDG);

    REAL alpha = 1.0f;
    // α_1 is 1.0 up to C50 and falls by 0.005 per MPa above it: C60 gives 0.95.
    if (fcu > 50.0f) alpha = 1.0f - (fcu - 50.0f) * 0.005f;
    const REAL betac = concreteBetaC(fcu);

    // Products of sizes are formed in double: b x h of large members passes 2^31.
    // The distribution area as GB50010-2010 6.6.2 bounds it: 301's plate
    // spans the area's width b1 and reaches up and down into h2; each of
    // 302's plates (one per duct) spreads about it in a circle.
    REAL Al = std::nanf(""), Ab = std::nanf("");
    // Only 301 and 302 set A_l and A_b; any other KEYID leaves both NaN, and the NaN carries into
    // every result below.
    RectangularDistribution rect;
    CircularDistribution circ;
    double room = std::nan("");
    PlateRoom roomParts;
    if (KEYID == 301) {
        // For b1 = h1 = 200 and h2 = 600 the reports print c = min(200, 200, 200) = 200 and A_b =
        // 200 × (200 + 2 × 200) = 120000 mm².
        Al = static_cast<double>(IB) * IH;
        rect = rectangularDistribution(IB, IH, 0.0, (static_cast<double>(IH2) - IH) / 2.0);
        Ab = rect.area;
    } else if (round) {
        // Example: two plates of D = 100 give 2 × 3.1416 × 100²/4 = 15708 mm².
        Al = static_cast<double>(JU) * kPi * IB * IB / 4.0f;
        // The room c is the least clear distance from a plate to the area's edges, and for two
        // plates also half their clear gap; e is then at most D. A_b is one plate's circle times
        // the number of plates.
        roomParts = circularPlateRoomParts(IB, IH, IH2, JU);
        room = roomParts.room;
        circ = circularDistribution(IB, room);
        Ab = static_cast<double>(JU) * circ.area;
    }
    // With A_b = 120000 and A_l = 40000, β_l = √3 = 1.7321.
    const REAL betal = std::sqrt(Ab / Al);
    const double halfD = JD / 2.0f;
    // Each duct's hole is taken from A_l: one duct of d0 = 50 on A_l = 40000 leaves 40000 − 3.1416
    // × 25² = 38036.5 mm².
    const REAL Aln = Al - static_cast<double>(JU) * kPi * halfD * halfD;
    const REAL F = 1.35f * betac * betal * fc * Aln;
    // F is in N; dividing by 1000 puts it in kN to compare with F_l.
    const REAL Fk = F / 1000.0f;
    const bool sectionOk = Fk >= FL;

    // GB50010-2010 6.6.3: the mesh counts only where its core is larger
    // than the bearing area; otherwise the plain section carries F_l.
    const REAL AcorMesh = static_cast<double>(L1) * L2;
    // A core equal to A_l does not count: the mesh must enclose more than the bearing area.
    const bool meshCounts = AcorMesh > Al;
    // Each count is multiplied by its length in 64 bits before the conversion, so a large count
    // times a long side cannot overflow int32.
    const double n1l1 = static_cast<double>(int64_t{N2} * L1), n2l2 = static_cast<double>(int64_t{N1} * L2);
    // Example: N2 = N1 = 4, L1 = L2 = 200, As1 = 50.3, s = 50 give (800 + 800) × 50.3 / (40000 ×
    // 50) = 0.04024. It is worked out even where the mesh does not count, but only printed where
    // it does.
    const REAL rhov = (n1l1 + n2l2) * As1 / (AcorMesh * JS);
    // With either product zero the ratio is set to 1.0, so no division by zero and no warning
    // follows.
    const double ratio = n1l1 > 0.0 && n2l2 > 0.0 ? meshDirectionRatio(n1l1, n2l2) : 1.0;
    // The 1.5 warning is given only for a mesh that counts.
    const bool ratioPassed = meshCounts && ratio > 1.5f;
    const bool clamped = AcorMesh > Ab;
    // A_cor is taken no larger than A_b, as coreFactor assumes.
    const REAL Acor = clamped ? Ab : AcorMesh;
    const REAL coreLimit = 1.25f * Al;
    const bool unitCore = Acor <= coreLimit;
    const REAL betacor = coreFactor(Acor, Al);
    // Without a counted mesh the indirect-steel term is dropped and F_u is the plain section's 0.9
    // β_c β_l f_c A_ln.
    const REAL Fu = meshCounts ? REAL(0.9f * (betac * betal * fc + 2.0f * alpha * rhov * betacor * fyv) * Aln)
                               : REAL(0.9f * betac * betal * fc * Aln);
    const REAL Fuk = Fu / 1000.0f;
    const bool capacityOk = Fuk >= FL;
    // 10.3.8: no mesh counted is no indirect steel at all.
    const bool steelOk = meshCounts && rhov >= kLeastAnchorageSteel;

    // Brief report.
    if (round) {
        WR(8, " D=", Iw(4, IB), ";h=", Iw(4, IH), ";h2=", Iw(4, IH2), ";预应力筋孔个数=", Iw(2, JU), ";筋孔直径d0=",
           Iw(3, JD), "mm");
        WR(8, " 每个预应力筋孔各设一块圆形垫板(局压面积直径D)，共", Iw(2, JU), "块");
    } else {
        WR(8, " b1=", Iw(4, IB), ";h1=", Iw(4, IH), ";h2=", Iw(4, IH2), ";预应力筋孔个数=", Iw(2, JU), ";筋孔直径d0=",
           Iw(3, JD), "mm");
    }
    if (IDG == 7)
        WR(8, " C", Iw(2, ICS), "; Fyv=", Fw(5, 0, fyv), "MPa; 筋直径d=6.5mm; Fl=", Fw(8, 1, FL), "kN");
    else
        WR(8, " C", Iw(2, ICS), "; Fyv=", Fw(5, 0, fyv), "MPa; 筋直径d=", Iw(2, IDG), "; Fl=", Fw(8, 1, FL), "kN");
    if (ICS < 30) WR(8, " ", kBelowC30, "(规范4.1.2)，本例为C", Iw(2, ICS));
    // Notes for the brief first, in the same order the sheet repeats them below.
    tensioningNotes(8, ICS, fc);
    spacingNote(8, JS);
    if (round) {
        WR(8, " Al=nπ×D^2/4=", Iw(1, JU), "×3.1416×", Iw(4, IB), "^2/4=", Fw(10, 0, Al), "mm^2");
        // Two plates add half their clear gap to the distances c is taken from; one plate sits at
        // the centre and has only the two edge distances.
        if (JU == 2)
            WR(8, " c=min(至底宽h边,至底高h2边,两垫板净距/2)=min(", Fw(7, 1, roomParts.across), ",",
               Fw(7, 1, roomParts.up), ",", Fw(7, 1, roomParts.halfGap), ")=", Fw(7, 1, room), "mm");
        else
            WR(8, " c=min((h-D)/2,(h2-D)/2)=min(", Fw(7, 1, roomParts.across), ",", Fw(7, 1, roomParts.up), ")=",
               Fw(7, 1, room), "mm");
        WR(8, " e=min(D,c)=min(", Iw(4, IB), ",", Fw(7, 1, room), ")=", Fw(7, 1, circ.e), "mm(规范6.6.2)");
        WR(8, " Ab=nπ(D+2e)^2/4=", Iw(1, JU), "×3.1416×(", Iw(4, IB), "+2×", Fw(7, 1, circ.e), ")^2/4=",
           Fw(10, 0, Ab), "mm^2");
    } else {
        WR(8, " Al=b1×h1=", Iw(5, IB), "×", Iw(5, IH), "=", Fw(10, 0, Al), "mm^2");
        WR(8, " c=min(b1,h1,(h2-h1)/2)=min(", Iw(4, IB), ",", Iw(4, IH), ",", Fw(7, 1, (double(IH2) - IH) / 2.0),
           ")=", Fw(7, 1, rect.cy), "mm(规范6.6.2)");
        WR(8, " Ab=b1×(h1+2c)=", Iw(5, IB), "×(", Iw(5, IH), "+2×", Fw(7, 1, rect.cy), ")=", Fw(10, 0, Ab), "mm^2");
    }
    WR(8, " βl=√(Ab/Al)=√(", Fw(9, 0, Ab), "/", Fw(9, 0, Al), ")=", substitutedValue(6, 4, betal));
    WR(8, " Aln=Al-n×π×(d0/2)^2=", Fw(9, 0, Al), "-", Iw(2, JU), "×3.1416×(", Iw(3, JD), "/2)^2=", Fw(10, 0, Aln),
       "mm^2");
    WR(8, " [F]=1.35×βc×βl×Fc×Aln=1.35×", substitutedValue(6, 4, betac), "×", substitutedValue(6, 4, betal), "×", Fw(4, 1, fc), "×",
       Fw(9, 0, Aln), "=", Fw(7, 1, Fk), "kN");
    WR(8, " Acor=L1×L2=", Iw(5, L1), "×", Iw(5, L2), "=", Fw(10, 0, AcorMesh), "mm^2");
    // The ρ_v and β_cor lines appear only where the mesh counts; otherwise one line says why it is
    // left out.
    if (meshCounts) {
        WR(8, " ρv=[(n1×l1+n2×l2)×As1]/[Acor×s]");
        WR(8, " =[(", Iw(2, N2), "×", Iw(5, L1), "+", Iw(2, N1), "×", Iw(5, L2), ")×", Fw(5, 1, As1), "]/[",
           Fw(12, 0, AcorMesh), "×", Iw(3, JS), "]=", substitutedValue(8, 6, rhov));
        if (ratioPassed)
            WR(8, " 注意：钢筋网两个方向单位长度内钢筋截面面积之比", n1l1 >= n2l2 ? "n1l1/(n2l2)" : "n2l2/(n1l1)", "=",
               Fw(5, 2, ratio), ">1.5，规范6.6.3要求不宜大于1.5");
        // The β_cor line follows coreFactor's own test, so the printed case and the value used
        // always agree.
        if (unitCore)
            WR(8, " βcor=1.0 (Acor=", Fw(9, 0, Acor), "≤1.25Al=", Fw(9, 0, coreLimit), ")");
        else
            WR(8, " βcor=√(Acor/Al)=√(", Fw(9, 0, Acor), "/", Fw(9, 0, Al), ")=", substitutedValue(6, 4, betacor));
        WR(8, " 0.9×(βc×βl×Fc+2α×ρv×βcor×Fyv)×Aln");
        WR(8, " =0.9(", substitutedValue(6, 4, betac), "×", substitutedValue(6, 4, betal), "×", Fw(4, 1, fc), "+2×", Fw(5, 3, alpha), "×",
           substitutedValue(8, 6, rhov), "×", substitutedValue(6, 4, betacor), "×", Fw(4, 0, fyv), ")×", Fw(10, 0, Aln), "=", Fw(9, 1, Fuk),
           "kN");
    } else {
        WR(8, " Acor=", Fw(9, 0, AcorMesh), "≤Al=", Fw(9, 0, Al), "，间接钢筋不计入(规范6.6.3)，按无间接钢筋计算");
        WR(8, " 0.9×βc×βl×Fc×Aln");
        WR(8, " =0.9×", substitutedValue(6, 4, betac), "×", substitutedValue(6, 4, betal), "×", Fw(4, 1, fc), "×", Fw(10, 0, Aln), "=",
           Fw(9, 1, Fuk), "kN");
    }
    // Both checks and the least indirect steel, met or not: the brief is
    // what the engineer reads on the screen.
    WR(8, " [F]=", Fw(7, 1, Fk), ";Fu=", Fw(7, 1, Fuk), "kN");
    WR(8, " Fl=", Fw(8, 1, FL), "kN", sectionOk ? "≤[F]=" : ">[F]=", Fw(7, 1, Fk), "kN, ",
       sectionOk ? "满足截面限制条件要求" : "不满足截面限制条件要求");
    WR(8, " Fl=", Fw(8, 1, FL), "kN", capacityOk ? "≤Fu=" : ">Fu=", Fw(7, 1, Fuk), "kN, ",
       capacityOk ? "满足局部受压承载力要求" : "不满足局部受压承载力要求");
    // With no counted mesh the 10.3.8 requirement is reported unmet instead of printing a ρ_v.
    if (!meshCounts)
        WR(8, " 间接钢筋不计入, 不满足规范10.3.8条锚固区间接钢筋体积配筋率不应小于0.5%的要求");
    else
        WR(8, " ρv=", substitutedValue(8, 6, rhov), steelOk ? "≥0.005, 满足" : "<0.005, 不满足",
           "规范10.3.8条锚固区间接钢筋体积配筋率不应小于0.5%的要求");

    // LaTeX sheet.
    sheetHead(KEYID);
    // The figure follows the heading and comes before the input block, in the order the sheet is
    // read.
    TEXFIGLOC(KEYID, IB, IH, IH2, JU, JD, L1, N1, L2, N2);
    inputLines({.KEYID = KEYID, .IB = IB, .IH = IH, .IH2 = IH2, .IDG = IDG, .JU = JU, .JD = JD, .ICS = ICS,
                .JSS = JSS, .L1 = L1, .N1 = N1, .L2 = L2, .N2 = N2, .JS = JS, .FL = FL});
    tensioningNotes(9, ICS, fc);
    spacingNote(9, JS);
    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");
    WR(9, R"(①确定受压面积\\[9pt])");
    if (round) {
        WR(9, R"($A_l=n\pi D^2/4=)", Iw(1, JU), R"(\times3.1416\times)", Iw(5, IB), "^2/4=", Fw(10, 0, Al),
           R"(mm^2$\\[9pt])");
        WR(9, R"(根据规范第6.6.2条，每块垫板的计算底面积取与其同心的圆，直径$D+2e$，$e$不大于$D$\\[9pt])");
        // As in the brief, c has three parts for two plates and two for one.
        if (JU == 2) {
            WR(9, R"(两块垫板在底面$h\times h_2$内的位置见图，$c$取垫板边至底宽$h$边、至底高$h_2$边的净距和两垫板净距之半的最小值\\[9pt])");
            WR(9, R"($c=\min()", Fw(7, 1, roomParts.across), ",", Fw(7, 1, roomParts.up), ",", Fw(7, 1, roomParts.halfGap),
               ")=", Fw(7, 1, room), R"(mm$\\[9pt])");
        } else {
            WR(9, R"(垫板居底面中心，$c$取垫板边至底面边缘的最小净距\\[9pt])");
            WR(9, R"($c=\min(\frac{h-D}{2},\frac{h_2-D}{2})=\min()", Fw(7, 1, roomParts.across), ",",
               Fw(7, 1, roomParts.up), ")=", Fw(7, 1, room), R"(mm$\\[9pt])");
        }
        WR(9, R"($e=\min(D,c)=\min()", Iw(4, IB), ",", Fw(7, 1, room), ")=", Fw(7, 1, circ.e), R"(mm$\\[9pt])");
        WR(9, R"($A_b=n\frac{\pi(D+2e)^2}{4}=)", Iw(1, JU), R"(\times\frac{3.1416\times()", Iw(4, IB),
           R"(+2\times)", Fw(7, 1, circ.e), ")^2}{4}=", Fw(10, 0, Ab), R"(mm^2$\\[9pt])");
    } else {
        WR(9, "$A_l=b_1h_1=", Iw(5, IB), R"(\times)", Iw(5, IH), "=", Fw(10, 0, Al), R"(mm^2$\\[9pt])");
        WR(9, R"(根据规范第6.6.2条，计算底面积与$A_l$同心、对称，底宽$b_2=b_1$，上下各扩展$c$，$c$不大于$A_l$的短边\\[9pt])");
        WR(9, R"($c=\min(b_1,h_1,\frac{h_2-h_1}{2})=\min()", Iw(4, IB), ",", Iw(4, IH), ",",
           Fw(7, 1, (double(IH2) - IH) / 2.0), ")=", Fw(7, 1, rect.cy), R"(mm$\\[9pt])");
        WR(9, "$A_b=b_1(h_1+2c)=", Iw(5, IB), R"(\times()", Iw(5, IH), R"(+2\times)", Fw(7, 1, rect.cy), ")=",
           Fw(10, 0, Ab), R"(mm^2$\\[9pt])");
    }
    WR(9, R"(②计算局部受压承载力提高系数，根据规范式(6.6.1-2)\\[9pt])");
    WR(9, R"($\beta_l=\sqrt{\frac{A_b}{A_l}}=\sqrt{\frac{)", Fw(9, 0, Ab), "}{", Fw(9, 0, Al), "}}=", substitutedValue(6, 4, betal),
       R"($\\[9pt])");
    WR(9, R"($A_{ln}=A_l-n\frac{\pi}{4}d_0^2=)", Fw(9, 0, Al), "-", Iw(2, JU), R"(\times\frac{3.1416}{4}\times)",
       Iw(3, JD), "^2=", Fw(10, 0, Aln), R"(mm^2$\\[9pt])");
    WR(9, R"(③验算截面限制条件，根据规范式(6.6.1-1)\\[9pt])");
    WR(9, R"($[F]=1.35\beta_c\beta_lf_cA_{ln}=1.35\times)", substitutedValue(6, 4, betac), R"(\times)", substitutedValue(6, 4, betal),
       R"(\times)", Fw(4, 1, fc), R"(\times)", Fw(9, 0, Aln), "=", Fw(9, 1, Fk), R"(kN$\\[9pt])");
    WR(9, "$F_l=", Fw(8, 1, FL), sectionOk ? R"(kN\leq [F]=)" : "kN>[F]=", Fw(9, 1, Fk),
       sectionOk ? R"(kN$，满足截面限制条件要求\\[9pt])" : R"(kN$，不满足截面限制条件要求\\[9pt])");
    WR(9, R"(④计算间接钢筋体积配筋率，根据规范式(6.6.3-2)\\[9pt])");
    WR(9, "$A_{cor}=l_1l_2=", Iw(5, L1), R"(\times)", Iw(5, L2), "=", Fw(10, 0, AcorMesh), R"(mm^2$\\[9pt])");
    if (meshCounts) {
        WR(9, R"($\rho_v=\frac{(n_1l_1+n_2l_2)A_{s1}}{A_{cor}s}=\frac{()", Iw(2, N2), R"(\times)", Iw(5, L1), "+",
           Iw(2, N1), R"(\times)", Iw(5, L2), R"()\times)", Fw(5, 1, As1), "}{", Fw(12, 0, AcorMesh), R"(\times)",
           Iw(3, JS), "}=", substitutedValue(8, 6, rhov), R"($\\[9pt])");
        if (ratioPassed)
            WR(9, "注意：钢筋网两个方向单位长度内钢筋截面面积之比$",
               n1l1 >= n2l2 ? R"(\frac{n_1l_1}{n_2l_2})" : R"(\frac{n_2l_2}{n_1l_1})", "=", Fw(5, 2, ratio),
               R"(>1.5$，规范第6.6.3条要求不宜大于1.5\\[9pt])");
    } else {
        WR(9, "$A_{cor}=", Fw(9, 0, AcorMesh), R"(\leq A_l=)", Fw(9, 0, Al),
           R"($，间接钢筋不计入（规范第6.6.3条），按无间接钢筋计算\\[9pt])");
    }
    // The sheet states the 10.3.8 check right after ρ_v, before the capacity step that uses it.
    if (!meshCounts)
        WR(9, R"(间接钢筋不计入，不满足规范第10.3.8条锚固区间接钢筋体积配筋率不应小于0.5\%的要求\\[9pt])");
    else
        WR(9, R"($\rho_v=)", substitutedValue(8, 6, rhov), steelOk ? R"(\geq0.005$，满足)" : R"(<0.005$，不满足)",
           R"(规范第10.3.8条锚固区间接钢筋体积配筋率不应小于0.5\%的要求\\[9pt])");
    WR(9, R"(⑤验算局部受压承载力，根据规范式(6.6.3-1)\\[9pt])");
    if (meshCounts) {
        // The clamp is printed only where the mesh counts, since only then does A_cor enter F_u.
        if (clamped) WR(9, R"($A_{cor}>A_b$,\ 取$A_{cor}=A_b$\\[9pt])");
        if (unitCore)
            WR(9, "$A_{cor}=", Fw(9, 0, Acor), R"(\leq 1.25A_l=)", Fw(9, 0, coreLimit),
               R"($,\ 取$\beta_{cor}=1.0$\\[9pt])");
        else
            WR(9, R"($\beta_{cor}=\sqrt{\frac{A_{cor}}{A_l}}=\sqrt{\frac{)", Fw(9, 0, Acor), "}{", Fw(9, 0, Al), "}}=",
               substitutedValue(6, 4, betacor), R"($\\[9pt])");
        WR(9, R"($0.9(\beta_c\beta_lf_c+2\alpha\rho_v\beta_{cor}f_{yv})A_{ln}$\\[9pt])");
        WR(9, R"(\indent$=0.9()", substitutedValue(6, 4, betac), R"(\times)", substitutedValue(6, 4, betal), R"(\times)", Fw(4, 1, fc),
           R"(+2\times)", Fw(5, 3, alpha), R"(\times)", substitutedValue(8, 6, rhov), R"(\times)", substitutedValue(6, 4, betacor), R"(\times)",
           Fw(4, 0, fyv), R"()\times)", Fw(10, 0, Aln), "=", Fw(9, 1, Fuk), R"(kN$\\[9pt])");
        if (capacityOk)
            WR(9, R"($F_l\leq 0.9(\beta_c\beta_lf_c+2\alpha\rho_v\beta_{cor}f_{yv})A_{ln}$满足要求\\[9pt])");
        else
            WR(9, R"($F_l>0.9(\beta_c\beta_lf_c+2\alpha\rho_v\beta_{cor}f_{yv})A_{ln}$不满足要求\\[9pt])");
    } else {
        WR(9, R"($0.9\beta_c\beta_lf_cA_{ln}=0.9\times)", substitutedValue(6, 4, betac), R"(\times)", substitutedValue(6, 4, betal), R"(\times)",
           Fw(4, 1, fc), R"(\times)", Fw(10, 0, Aln), "=", Fw(9, 1, Fuk), R"(kN$\\[9pt])");
        WR(9, capacityOk ? R"($F_l\leq 0.9\beta_c\beta_lf_cA_{ln}$满足要求\\[9pt])"
                         : R"($F_l>0.9\beta_c\beta_lf_cA_{ln}$不满足要求\\[9pt])");
    }
    // Every verdict on the screen as well, met or not, short enough for the
    // result line; the brief report gives each in full.
    std::string result = rec("[F]=", Fw(6, 0, Fk), sectionOk ? "满足" : "不满足", ";Fu=", Fw(6, 0, Fuk),
                             capacityOk ? "满足" : "不满足");
    // A ρ_v shortfall is appended only where it fails, which keeps the line short in the usual
    // case.
    if (!steelOk) result += ";ρv不满足";
    // Field 1025 gets both verdicts even where the section or the capacity fails.
    putResult(1025, result, 4);
    // Called last, after every line of both reports has been written.
    closeReports();
}

REAL FDAB(const int32_t& A, const int32_t& B, const int32_t& C1, const int32_t& C2, const int32_t& C3,
          const int32_t& C4) {
    const RectangularDistribution d = rectangularDistribution(A, B, std::min(C1, C4), std::min(C2, C3));
    const REAL Bx = d.width, By = d.height, Ab = d.area;
    WR(9, "底面积$A_b$水平方向边长=", Fw(6, 0, Bx), R"(mm,\ 竖向边长=)", Fw(6, 0, By), R"(mm\\[9pt])");
    WR(9, "$A_b=", Fw(6, 0, Bx), R"(\times)", Fw(6, 0, By), "=", Fw(9, 0, Ab), R"(mm^2$\\[9pt])");
    WR(8, " Ab=", Fw(6, 0, Bx), "×", Fw(6, 0, By), "=", Fw(9, 0, Ab), "mm^2");
    return Ab;
}

REAL FDABC(const int32_t& D, const int32_t& E1, const int32_t& E2, const int32_t& E3, const int32_t& E4) {
    // Including D caps e at D, so an area far from every edge spreads by D at most.
    const int32_t e = std::min({D, E1, E2, E3, E4});
    if (e < D)
        WR(9, "局压面积边界到混凝土边缘最小距离为e=", Iw(5, e), R"(mm\\[9pt])");
    else
        WR(9, "局压面积边界到混凝土边缘最小距离≥", Iw(5, D), R"(mm\\[9pt])");
    // Example: D = 100 with edge distances 150, 80, 200 and 120 gives e = 80 and a circle of
    // diameter 100 + 2 × 80 = 260.
    const REAL Ab = circularDistribution(D, e).area;
    WR(9, R"($A_b=\frac{\pi(b+2e)^2}{4}=\frac{3.1416\times()", Iw(5, D), R"(+2\times)", Iw(4, e), ")^2}{4}=",
       Fw(9, 0, Ab), R"(mm^2$\\[9pt])");
    // Where e reached D, D + 2e is 3D, which the brief prints as π(3d)²/4.
    if (e < D)
        WR(8, " Ab=π(d+2e)^2/4=π×(", Iw(5, D), "+2×", Iw(4, e), ")^2/4=", Fw(9, 0, Ab), "mm^2");
    else
        WR(8, " Ab=π(3d)^2/4=π×(3×", Iw(4, D), ")^2/4=", Fw(9, 0, Ab), "mm^2");
    return Ab;
}

}  // namespace woj
