/*
 * Shared helpers for the prestressed-member calculations. They look up prestressing steel and duct
 * friction, work out the control stress and its GB50010-2010 10.1.3 limits, and work out
 * relaxation, shrinkage-creep and total losses, writing the matching lines to the brief report
 * (unit 8) and the LaTeX sheet (unit 9). Most printing helpers pair each result with a places
 * search (substitutedPlaces, fewestPlaces, printedSum), so the operands as printed redo to the
 * result as printed. lossesReachControl ends a calculation: once it returns true it has shown the
 * verdict and closed both units, so the caller must write nothing more. The three duct tables
 * share the index KD - 1, and KD is range-checked before every use.
 */
#include "prestressed/zunpc0.h"

#include <cmath>
#include <functional>
#include <vector>

#include "basis/materials.h"
#include "basis/prestressing.h"
#include "report/finish.h"
#include "report/givenvalue.h"
#include "report/places.h"
#include "report/scalednumber.h"
#include "runtime/format.h"
#include "runtime/units.h"

namespace woj {
namespace {

// The steel the reports name: a code with a kind in the prestressing table.
const PrestressingSteel* namedSteel(int32_t jss) {
    // A table entry with a null kind is treated here as no steel, so SUBGETFPY, isThreadedBar and
    // GETRMU ignore it; controlLimitKind names such an entry medium-strength wire instead.
    const PrestressingSteel* r = prestressingSteel(jss);
    return r && r->kind ? r : nullptr;
}

// Indexed by KD - 1 for KD 1 to 5, in the same order as kKappa and kMuWire. The names are metal
// bellows, plastic bellows, steel pipe, cored duct and unbonded tendon.
const char* const kDuctText[5] = {"预埋金属波纹管", "预埋塑料波纹管", "预埋钢管", "抽芯成型",
                                   "无粘结预应力筋"};
// kKappa applies to every steel. kMuWire gives mu only for strand and wire; ductFriction supplies
// a threaded bar's mu separately.
const float kKappa[5] = {0.0015f, 0.0015f, 0.0010f, 0.0014f, 0.0040f};
const float kMuWire[5] = {0.25f, 0.15f, 0.30f, 0.55f, 0.09f};

}  // namespace

// Codes 1577 and 1866 carry the strength of 1570 and 1860, and any other code is its own strength.
// For example, fptkOfKind(1866) gives 1860.
REAL fptkOfKind(int32_t JSS) {
    if (JSS == 1577) return 1570.0f;
    if (JSS == 1866) return 1860.0f;
    return static_cast<double>(JSS);
}

// The inverse of fptkOfKind for the two shared strengths: strandOfClass(1860) gives 1866, and any
// other class is returned unchanged.
int32_t strandOfClass(int32_t JSS) {
    if (JSS == 1570) return 1577;
    if (JSS == 1860) return 1866;
    return JSS;
}

bool isThreadedBar(int32_t JSS) {
    const PrestressingSteel* r = namedSteel(JSS);
    return r && r->threaded;
}

// With no table class, the class prints as the code itself. A threaded bar adds its fpyk after
// fptk. sheet selects the LaTeX math form, closed with "$".
std::string tendonSteelText(int32_t code, bool sheet) {
    const PrestressingSteel* r = prestressingSteel(code);
    const std::string cls = r && r->cls ? std::string(r->cls) : rec(Iw(1, code));
    const int32_t fptk = INT(fptkOfKind(code));
    const bool threaded = r && r->threaded;
    if (sheet)
        return rec(controlLimitKind(code), cls, R"(级,\ $f_{ptk}=)", Iw(1, fptk), "N/mm^2",
                   threaded ? rec(R"(,\ f_{pyk}=)", Iw(1, INT(r->fpyk)), "N/mm^2") : std::string(), "$");
    return rec(controlLimitKind(code), cls, "级,Fptk=", Iw(1, fptk), "MPa",
               threaded ? rec(",Fpyk=", Iw(1, INT(r->fpyk)), "MPa") : std::string());
}

// A negative factor is parenthesised so a product reads correctly. For example, -3.0 prints as
// "(-3.0)" after a times sign.
std::string bracketedFactor(REAL v) { return v < 0.0f ? rec("(", Fw(7, 1, v), ")") : rec(Fw(7, 1, v)); }

bool relaxationNegligible(double ratio) { return ratio <= 0.5; }

void relaxationZeroLines(const REAL& ratio) {
    WR(8, " σcon/Fptk=", Fw(5, 3, ratio), "≤0.5, 取σl4=0");
    WR(9, R"($\sigma_{con}/f_{ptk}=)", Fw(5, 3, ratio), R"(\leq 0.5$,\ 取$\sigma_{l4}=0$\\[9pt])");
}

REAL wireRelaxation(const char* k, const char* c, double kv, double cv, REAL scon, REAL fptk, int sconDecimals) {
    const REAL ratio = scon / fptk;
    if (relaxationNegligible(ratio)) {
        relaxationZeroLines(ratio);
        return 0.0f;
    }
    const REAL sl4 = kv * (scon / fptk - cv) * scon;
    // sconDecimals widens the sigma_con field by the same count, so the field keeps 6 characters
    // before the decimals.
    const std::string sc = rec(Fw(6 + sconDecimals, sconDecimals, scon));
    WR(8, " σl4=", k, "(σcon/Fptk-", c, ")σcon=", k, "×(", sc, "/", Fw(6, 0, fptk), "-", c, ")×", sc, "=",
       Fw(7, 2, sl4), "MPa");
    WR(9, R"($\sigma_{l4}=)", k, R"((\sigma_{con}/f_{ptk}-)", c, R"()\sigma_{con}=)", k, R"(\times()", sc, "/",
       Fw(6, 0, fptk), "-", c, R"()\times)", sc, "=", Fw(6, 2, sl4), R"(MPa$\\[9pt])");
    return sl4;
}

// Worked in double: for example, 0.08 × 900 = 72 for wire, and 0.03 × 900 = 27 for a threaded bar.
double fixedRelaxationLoss(bool threaded, REAL scon) { return (threaded ? 0.03 : 0.08) * double(scon); }

// A REAL that prints to two places as the double did is kept. Otherwise it moves one representable
// step toward v, so the carried loss prints as its line printed it.
REAL carriedLoss(double v) {
    const REAL r = REAL(v);
    if (printedAt(r, 2) == printedAt(v, 2)) return r;
    return std::nextafter(float(r), v > double(r) ? HUGE_VALF : -HUGE_VALF);
}

// Returns the loss through carriedLoss, so later sums start from the figure that was printed.
REAL fixedRelaxation(bool threaded, REAL scon, int sconDecimals) {
    const char* k = threaded ? "0.03" : "0.08";
    const double sl4 = fixedRelaxationLoss(threaded, scon);
    const std::string sc = rec(Fw(5 + sconDecimals, sconDecimals, scon));
    WR(8, " σl4=", k, "σcon=", k, "×", sc, "=", Fw(7, 2, sl4), "MPa", threaded ? "" : "(中强度预应力钢丝)");
    WR(9, R"($\sigma_{l4}=)", k, R"(\sigma_{con}=)", k, R"(\times)", sc, "=", Fw(6, 2, sl4), "MPa$",
       threaded ? "" : "（中强度预应力钢丝）", R"(\\[9pt])");
    return carriedLoss(sl4);
}

namespace {

// One edge's verdict. `where` names the section in the brief report and the
// sheet (empty: the caller's only section); at the end of a simply
// supported member the tension line names its 1.2 f'_tk.
void edgeLines(const char* edge, const EdgeStress& s, const TensioningStageCheck& c, const char* where = "",
               const char* whereTex = "") {
    const char* holds = s.holds ? "≤" : ">";
    const char* texHolds = s.holds ? R"(\leq )" : ">";
    // Compressed edge: s already holds the magnitude, the 0.8 f'ck limit and the verdict, so this
    // function only prints them.
    if (!s.tension) {
        const char* verdict = s.holds ? "满足混凝土压应力要求" : "不满足混凝土压应力要求";
        WR(8, " ", edge, "受压σcc=", Fw(6, 2, s.magnitude), "MPa", holds, "0.8F\"ck=0.8×", Fw(5, 2, c.fck), "=",
           Fw(5, 2, s.limit), "MPa", where, ",", verdict);
        WR(9, edge, R"(受压：$\sigma_{cc}=)", Fw(6, 2, s.magnitude), "N/mm^2", texHolds,
           R"(0.8f^’_{ck}=0.8\times)", Fw(5, 2, c.fck), "=", Fw(5, 2, s.limit), R"(N/mm^2$)", whereTex, "，",
           verdict, R"(\\[9pt])");
        return;
    }
    const char* verdict = s.holds ? "满足混凝土拉应力要求" : "不满足混凝土拉应力要求";
    if (c.endOfSimplySupported) {
        // f'_tk to three places: 1.2 x 2.09 does not give the 2.50 of f'_tk 2.086.
        WR(8, " ", edge, "受拉σct=", Fw(6, 2, s.magnitude), "MPa", holds, "1.2F\"tk=1.2×", Fw(5, 3, c.ftk), "=",
           Fw(4, 2, s.limit), "MPa(简支构件端截面),", verdict);
        WR(9, edge, R"(受拉：$\sigma_{ct}=)", Fw(6, 2, s.magnitude), "N/mm^2", texHolds, R"(1.2f^’_{tk}=1.2\times)",
           Fw(5, 3, c.ftk), "=", Fw(4, 2, s.limit), R"(N/mm^2$（简支构件端截面），)", verdict, R"(\\[9pt])");
        return;
    }
    // Tensioned edge away from a simply supported end: the limit is f'tk itself, printed to two
    // places.
    WR(8, " ", edge, "受拉σct=", Fw(6, 2, s.magnitude), "MPa", holds, "F\"tk=", Fw(4, 2, s.limit), "MPa", where, ",",
       verdict);
    WR(9, edge, R"(受拉：$\sigma_{ct}=)", Fw(6, 2, s.magnitude), "N/mm^2", texHolds, "f^’_{tk}=", Fw(4, 2, s.limit),
       R"(N/mm^2$)", whereTex, "，", verdict, R"(\\[9pt])");
}

}  // namespace

// One section only, so neither line names a section.
void tensioningStageLines(const TensioningStageCheck& c) {
    edgeLines("下边缘", c.bottom, c);
    edgeLines("上边缘", c.top, c);
}

// Concrete strength at tensioning is taken at the full grade values, so f'ck = fck and f'tk = ftk.
void gradeStrengthsAtTensioning(int32_t grade, REAL fck, REAL ftk) {
    WR(8, " 张拉时混凝土强度取强度等级C", Iw(2, grade), "的值:F\"ck=Fck=", Fw(4, 1, fck), "MPa,F\"tk=Ftk=",
       Fw(4, 2, ftk), "MPa");
    WR(9, R"(张拉时混凝土强度取强度等级C)", Iw(2, grade), R"(的值：$f^’_{ck}=f_{ck}=)", Fw(4, 1, fck),
       R"(N/mm^2$，$f^’_{tk}=f_{tk}=)", Fw(4, 2, ftk), R"(N/mm^2$\\[9pt])");
}

// For an unknown code, or an entry with no kind, nothing is printed and EP and FPY keep the
// caller's values.
void SUBGETFPY(const int32_t& KFLAG, const int32_t& JSS, REAL& EP, REAL& FPY) {
    const PrestressingSteel* r = namedSteel(JSS);
    if (!r) return;
    FPY = r->fpy;
    EP = r->ep;
    // Code 1470 written outside KFLAG 1 becomes a numbered item, ending with a plain line break
    // instead of the usual spacing.
    if (JSS == 1470 && KFLAG != 1)
        WR(9, R"(\hspace{2em}3、消除应力钢丝1470MPa,\ 设计值$f_{py}=)", Fw(5, 0, FPY), "MPa$\\\\");
    else
        WR(9, r->kind, r->cls, R"(MPa,\ 设计值$f_{py}=)", Fw(5, 0, FPY), R"(MPa$\\[9pt])");
    WR(8, " ", r->kind, r->cls, "MPa, 设计值Fpy=", Fw(5, 0, FPY), "MPa");
}

// KMETHOD 1 prints pretensioned, and any other value post-tensioned. A KD outside 1 to 5 writes
// nothing.
void WRT9(const int32_t& KD, const int32_t& KMETHOD) {
    if (KD < 1 || KD > 5) return;
    WR(9, "孔成型方式和张拉法：", kDuctText[KD - 1], ";\\ ", KMETHOD == 1 ? "先张法" : "后张法",
       R"(\\[5pt])");
}

// Worked as IFPTK × PSI, for example 0.75 × 1860 = 1395.0. PSI is printed twice, as the prestress
// level and as the factor.
REAL CSIGCON(const int32_t& IFPTK, const REAL& PSI) {
    REAL sigcon = static_cast<double>(IFPTK) * PSI;
    WR(9, R"(\hspace{3.5em}预应力水平)", Fw(4, 2, PSI), R"(张拉控制应力$\sigma_{con}=)", Fw(4, 2, PSI),
       R"(\times)", Iw(5, IFPTK), "=", Fw(7, 1, sigcon), R"(N/mm^2$\\)");
    return sigcon;
}

// A KD outside 1 to 5 gives NaN for both coefficients. A threaded bar has mu only for KD 1 (0.50)
// and KD 4 (0.60), and NaN for the other ducts; strand and wire take kMuWire.
DuctFriction ductFriction(int32_t KD, int32_t JSS) {
    const float nan = std::nanf("");
    if (KD < 1 || KD > 5) return {nan, nan};
    const DuctFriction f{kKappa[KD - 1], isThreadedBar(JSS) ? (KD == 1 ? 0.50f : KD == 4 ? 0.60f : nan)
                                                          : kMuWire[KD - 1]};
    return f;
}

// Silent when the input matches the table, with kappa compared to 4 places and mu to 2. For
// example, input mu 0.26 beside table 0.25 gives 26 and 25, so a line is printed. When the table
// has no mu for this steel, a line is always printed.
void frictionTableStatement(int32_t KD, int32_t JSS, REAL kappa, REAL mu) {
    const DuctFriction t = ductFriction(KD, JSS);
    if (std::isnan(double(t.kappa))) return;
    const bool noMu = std::isnan(double(t.mu));
    const bool differs = NINT(double(kappa) * 1.0e4) != NINT(double(t.kappa) * 1.0e4) ||
                         (!noMu && NINT(double(mu) * 100.0) != NINT(double(t.mu) * 100.0));
    if (!differs && !noMu) return;
    const char* duct = kDuctText[KD - 1];
    const char* steel = isThreadedBar(JSS) ? "预应力螺纹钢筋" : "钢绞线、钢丝束";
    if (noMu) {
        WR(8, " κ=", Fw(6, 4, kappa), ",μ=", Fw(4, 2, mu), ":GB50010-2010表10.2.4", duct, "的κ=", Fw(6, 4, t.kappa),
           ",无", steel, "的μ值;按输入值计算");
        WR(9, R"($\kappa=)", Fw(6, 4, kappa), R"(,\ \mu=)", Fw(4, 2, mu), "$：GB50010-2010表10.2.4中", duct,
           R"(的$\kappa=)", Fw(6, 4, t.kappa), "$，无", steel, R"(的$\mu$值；按输入值计算\\[9pt])");
        return;
    }
    WR(8, " κ=", Fw(6, 4, kappa), ",μ=", Fw(4, 2, mu), "与GB50010-2010表10.2.4", duct, "(", steel, ")的κ=",
       Fw(6, 4, t.kappa), ",μ=", Fw(4, 2, t.mu), "不同,按输入值计算");
    WR(9, R"($\kappa=)", Fw(6, 4, kappa), R"(,\ \mu=)", Fw(4, 2, mu), "$与GB50010-2010表10.2.4中", duct, "（", steel,
       R"(）的$\kappa=)", Fw(6, 4, t.kappa), R"(,\ \mu=)", Fw(4, 2, t.mu), R"($不同，按输入值计算\\[9pt])");
}

// Unknown steel or a bad KD returns 0 with no message. A threaded bar reaches the error lines only
// for KD 2, 3 or 5, since KD 1 and 4 have a value; the last branch therefore covers the unbonded
// duct.
REAL GETRMU(const int32_t& JSS, const int32_t& KD) {
    const PrestressingSteel* r = namedSteel(JSS);
    if (!r || KD < 1 || KD > 5) return 0.0f;
    const REAL mu = ductFriction(KD, JSS).mu;
    if (!std::isnan(double(mu))) return mu;
    // A threaded bar has no coefficient for these ducts: say so in both reports.
    const char* what = KD == 2   ? "无预埋塑料波纹管"
                       : KD == 3 ? "无预埋钢管"
                                 : "没有无粘结预应力筋";
    WR(9, R"(错误！！！预应力螺纹钢筋,\ )", what, R"(相应的$\mu$值\\[9pt])");
    WR(8, R"( 错误！！！预应力螺纹钢筋,\ )", what, "相应的μ值");
    return 0.0f;
}

// Outside 1 to 5 KAPPA keeps its value, so the caller's input stands.
void GTKAPPA(const int32_t& KD, REAL& KAPPA) {
    if (KD >= 1 && KD <= 5) KAPPA = kKappa[KD - 1];
}

// raised selects the raised factor and value. The base is fpyk where the limit rests on yield
// strength and fptk otherwise; for example, "0.75Fptk=0.75×1860=1395.0MPa".
std::string controlLimitText(int32_t code, bool raised, bool sheet) {
    const ControlStressLimit L = controlStressLimit(code);
    const REAL factor = raised ? L.raisedFactor : L.factor;
    const REAL value = raised ? L.raised : L.limit;
    const char* base = sheet ? (L.yield ? "f_{pyk}" : "f_{ptk}") : (L.yield ? "Fpyk" : "Fptk");
    return rec(Fw(4, 2, factor), base, "=", Fw(4, 2, factor), sheet ? R"(\times)" : "×", Iw(1, INT(L.strength)), "=",
               Fw(1, 1, value), "MPa");
}

// Empty for a code missing from the table. A null kind is named medium-strength wire.
const char* controlLimitKind(int32_t code) {
    const PrestressingSteel* r = prestressingSteel(code);
    if (!r) return "";
    return r->kind ? r->kind : "中强度预应力钢丝";
}

// psi is taken at the places placesGivingBack returns, searched from 2 to 9, so sigma_con is
// worked from psi as printed. A negative count means none was found, and the raw psi is used.
double controlStress(REAL psi, REAL fptk) {
    const int given = placesGivingBack(psi, 2, 9);
    return (given < 0 ? double(psi) : printedAt(psi, given)) * fptk;
}

// Order matters: the floor is checked first, and only for sigma_con, since an effective prestress
// lies below it by the losses. The band check follows. Within the band nothing is printed.
void controlStressStatement(REAL stress, int32_t code, bool effective) {
    const ControlStressLimit L = controlStressLimit(code);
    const ControlStressBand band = controlStressBand(stress, L);
    // The floor bounds sigma_con only: the effective prestress of 203 lies
    // below it by the losses.
    if (!effective && belowControlFloor(stress, L)) {
        const char* verb = L.floorAdvised ? "不宜" : "不应";
        const std::string kind = controlLimitKind(code);
        WR(8, " σcon=", Fw(6, 1, stress), "MPa<", controlFloorText(code, false), "(GB50010-2010第10.1.3条,", kind,
           "的张拉控制应力", verb, "小于该值)");
        WR(9, R"($\sigma_{con}=)", Fw(6, 1, stress), "MPa<", controlFloorText(code, true), "$（GB50010-2010第10.1.3条，",
           kind, "的张拉控制应力", verb, R"(小于该值）\\[9pt])");
        return;
    }
    if (band == ControlStressBand::Within) return;
    const bool beyond = band == ControlStressBand::Beyond;
    const char* plain = effective ? "σpe" : "σcon";
    const char* tex = effective ? R"(\sigma_{pe})" : R"(\sigma_{con})";
    const std::string kind = controlLimitKind(code);
    // The stress against the limit it passes: the raised one where it is
    // beyond, else the plain limit.
    WR(8, " ", plain, "=", Fw(6, 1, stress), "MPa>", controlLimitText(code, beyond, false), "(GB50010-2010第10.1.3条,",
       kind, ")");
    WR(9, "$", tex, "=", Fw(6, 1, stress), "MPa>", controlLimitText(code, beyond, true), "$（GB50010-2010第10.1.3条，",
       kind, "）", effective ? R"(，张拉控制应力$\sigma_{con}\geq\sigma_{pe}$亦超过该限值)" : "", R"(\\[9pt])");
    if (effective) WR(8, " 张拉控制应力σcon≥σpe,亦超过该限值");
    // Past the raised limit the stress must not be used, so the cases that allow raising are not
    // listed.
    if (beyond) {
        bothReports("超过该条允许的最大张拉控制应力，不应采用！");
        return;
    }
    // Between the plain and raised limits: the conditions under which the plain limit may be
    // raised are listed in both reports.
    WR(8, " 仅限受压区设置的预应力筋或部分抵消松弛、摩擦、分批张拉、温差损失时可提高至",
       controlLimitText(code, true, false));
    WR(9, "该限值仅在下列情况之一时可提高至$", controlLimitText(code, true, true),
       "$：要求提高构件在施工阶段受压区的抗裂性能而在使用阶段受压区内设置的预应力筋；"
       "要求部分抵消由于应力松弛、摩擦、钢筋分批张拉以及预应力筋与张拉台座之间的温差等因素产生的预应力损失。",
       R"(\\[9pt])");
}

void humidityNote() {
    WR(8, " (σl5按年平均相对湿度不低于40%计;低于40%时应增加30%,GB50010-2010第10.2.5条)");
    WR(9, R"(（$\sigma_{l5}$按年平均相对湿度不低于40\%的环境计算；低于40\%时应增加30\%，GB50010-2010第10.2.5条）\\[9pt])");
}

// The negated test lets a NaN loss return false. On true the verdict goes to the status line and
// both units are closed.
bool lossesReachControl(REAL sl, REAL sigcon, const char* plain, const char* tex) {
    if (!(sl >= sigcon)) return false;
    const char* const why = "预应力损失已达张拉控制应力，无有效预应力，不能计算！";
    WR(8, " ", plain, "=", Fw(12, 2, sl), "MPa≥σcon=", Fw(9, 1, sigcon), "MPa，", why);
    WR(9, "$", tex, "=", Fw(12, 2, sl), R"(MPa\geq\sigma_{con}=)", Fw(9, 1, sigcon), "MPa$，", why, R"(\\[9pt])");
    showResult(std::string(plain) + "≥σcon，" + why);
    closeReports();
    return true;
}

// The negated test passes NaN through unchanged. A negative value, being tension, is printed and
// taken as 0.
REAL tensilePrecompressionAsZero(REAL spc, const char* plain, const char* tex) {
    if (!(spc < 0.0f)) return spc;
    WR(8, " ", plain, "=", Fw(7, 2, spc), "MPa<0，为拉应力，取", plain, "=0");
    WR(9, "$", tex, "=", Fw(7, 2, spc), R"(MPa<0$，为拉应力，取$)", tex, R"(=0$\\[9pt])");
    return 0.0f;
}

// For example, spc/fcu 0.2 with rho 0.01 gives (60 + 68)/1.15 = 111.30 pretensioned and (55 +
// 60)/1.15 = 100.00 post-tensioned.
double shrinkageCreepLoss(bool pretensioned, double spc, double fcu, double rho) {
    if (pretensioned) return (60.0 + 340.0 * spc / fcu) / (1.0 + 15.0 * rho);
    return (55.0 + 300.0 * spc / fcu) / (1.0 + 15.0 * rho);
}

// Returns the PrintedSum so a caller can reuse the first-loss terms exactly as printed. The step
// number ④ is fixed in both lines.
PrintedSum firstLossLines(REAL sl1, REAL sl3, REAL sl4, int totalWidth, int MOST) {
    const PrintedSum first = printedSum({sl1, sl3, sl4}, 2, 2, MOST);
    const Field t1 = first.term(6, sl1), t3 = first.term(6, sl3), t4 = first.term(6, sl4);
    const Field total = first.printedTotal(totalWidth);
    WR(8, " ④第一批预应力损失σlI=σl1+σl3+σl4=", t1, "+", t3, "+", t4, "=", total, "MPa");
    WR(9, R"(④第一批预应力损失$\sigma_{lI}=\sigma_{l1}+\sigma_{l3}+\sigma_{l4}=)", t1, "+", t3, "+", t4, "=", total,
       R"(MPa$\\[9pt])");
    return first;
}

REAL leastTotalLoss(bool pretensioned) { return pretensioned ? 100.0f : 80.0f; }

// A loss below the least total (100 pretensioned, 80 post-tensioned) is raised to it with a line.
// A NaN loss fails the negated test and is returned as it is.
REAL heldTotalLoss(REAL sl, bool pretensioned) {
    const REAL least = leastTotalLoss(pretensioned);
    if (!(sl < least)) return sl;
    const char* const rule = pretensioned ? "先张法构件" : "后张法构件";
    WR(8, " σl=", Fw(7, 2, sl), "MPa<", Fw(5, 1, least), "MPa，", rule, "取σl=", Fw(5, 1, least),
       "MPa(GB50010-2010第10.2.7条)");
    WR(9, R"($\sigma_l=)", Fw(7, 2, sl), "MPa<", Fw(5, 1, least), R"(MPa$，)", rule, R"(取$\sigma_l=)",
       Fw(5, 1, least), R"(MPa$(GB50010-2010第10.2.7条)\\[9pt])");
    return least;
}

// Laid out like controlLimitText, with the floor factor and floor value.
std::string controlFloorText(int32_t code, bool sheet) {
    const ControlStressLimit L = controlStressLimit(code);
    const char* base = sheet ? (L.yield ? "f_{pyk}" : "f_{ptk}") : (L.yield ? "Fpyk" : "Fptk");
    return rec(Fw(4, 2, L.floorFactor), base, "=", Fw(4, 2, L.floorFactor), sheet ? R"(\times)" : "×",
               Iw(1, INT(L.strength)), "=", Fw(1, 1, L.floor), "MPa");
}

// sigcon is printed as passed in, not recomputed. A d of 0 drops the "-d" term from the formula.
std::string controlStressFormula(REAL psi, REAL fptk, int32_t d, REAL sigcon) {
    if (d == 0) return rec("σcon=ψfptk=", typedCoefficient(psi), "×", Iw(1, INT(fptk)), "=", Fw(3, 1, sigcon), "MPa");
    return rec("σcon=ψfptk-d=", typedCoefficient(psi), "×", Iw(1, INT(fptk)), "-", Iw(1, d), "=", Fw(3, 1, sigcon),
               "MPa");
}

void stageEdgeLine(const char* edge, bool bottom, const EdgeStress& s, const StageTerms& t) {
    const REAL N = t.N, e = t.e;
    const SectionEdges &p = t.prestressed, &m = t.loaded;
    const double M = t.M;
    const StageSymbols& y = t.symbols;
    const int mPlaces = t.mPlaces;
    const char* ps = bottom ? "+" : "-";
    const char* ms = bottom ? "-" : "+";
    const REAL yp = bottom ? p.yBottom : p.yTop;
    const REAL ym = bottom ? m.yBottom : m.yTop;
    const char* ypName = bottom ? y.y : y.yTop;
    const char* ymName = bottom ? y.yLoaded : y.yTopLoaded;
    std::string formula = rec(R"(\frac{)", y.N, "}{", y.A, "}", ps, R"(\frac{)", y.N, y.e, "}{", y.I, "}", ypName);
    // e to two places at the least (at one the top of a hand-checked beam
    // redid to -1.97 for -1.98), and e, the sections' I, the distances and M
    // with the places the stress is redone from (-1.975 for -1.98)
    // e, I, y, M, the loaded section's I and y in that order
    const double sign = bottom ? 1.0 : -1.0, n = printedAt(N, 0);
    const std::vector<int> q = substitutedPlaces({2, 5, 1, mPlaces, 5, 1}, s.sigma, 2, [&](const std::vector<int>& k) {
        double v = n / printedAt(p.A, 0) + sign * n * printedAt(e, k[0]) / scaledValue(p.I, k[1]) * printedAt(yp, k[2]);
        // M is in N·mm: it is redone at M/1e6 in kN·m and scaled back, matching the "×10^6" the
        // line prints. With M zero, q[3] to q[5] go unused.
        if (M != 0.0) v -= sign * printedAt(M / 1.0e6, k[3]) * 1.0e6 / scaledValue(m.I, k[4]) * printedAt(ym, k[5]);
        return v;
    });
    const Field eField = withPlaces(8, 2, q[0], e);
    const std::string eText = e < 0.0f ? rec("(", eField, ")") : rec(eField);
    std::string values = rec(R"(\frac{)", Fw(12, 0, N), "}{", Fw(9, 0, p.A), "}", ps, R"(\frac{)", Fw(12, 0, N),
                             R"(\times)", eText, "}{", texScaled(p.I, q[1]), R"(}\times)", withPlaces(6, 1, q[2], yp));
    if (M != 0.0) {
        formula += rec(ms, R"(\frac{M_g}{)", y.ILoaded, "}", ymName);
        values += rec(ms, R"(\frac{)", withPlaces(7, 2, q[3], M / 1.0e6), R"(\times10^6}{)", texScaled(m.I, q[4]),
                      R"(}\times)", withPlaces(6, 1, q[5], ym));
    }
    WR(9, edge, R"(：$\sigma=)", formula, "$", R"(\\[9pt])");
    WR(9, R"(\indent$=)", values, "=", Fw(6, 2, s.sigma), R"(N/mm^2$\\[9pt])");
}

// The end section is printed with M = 0, then midspan with the self-weight moment. selfWeightLines
// must run before the midspan terms, since its returned places become mPlaces. With verdicts
// false, only the stresses are printed.
void tensioningStageSectionLines(const TensioningStageSections& c, REAL N, REAL e, const SectionEdges& prestressed,
                                 const SectionEdges& loaded, const StageSymbols& symbols, bool verdicts) {
    const SelfWeightMoment& w = c.weight;
    WR(8, " 端截面(M=0):");
    WR(9, R"(端截面（无弯矩；简支构件端截面受拉边缘取$1.2f^’_{tk}$，GB50010-2010第10.1.11条），边缘混凝土法向应力（压应力为正）：\\[5pt])");
    const StageTerms end{.N = N, .e = e, .prestressed = prestressed, .loaded = loaded, .M = 0.0, .symbols = symbols};
    stageEdgeLine("下边缘", true, c.end.bottom, end);
    stageEdgeLine("上边缘", false, c.end.top, end);
    if (verdicts) {
        edgeLines("下边缘", c.end.bottom, c.end, "(端截面)", "（端截面）");
        edgeLines("上边缘", c.end.top, c.end, "(端截面)", "（端截面）");
    }

    WR(9, R"(跨中截面（构件自重弯矩，简支；受拉边缘取$f^’_{tk}$，GB50010-2010第10.1.11条），边缘混凝土法向应力（压应力为正）：\\[5pt])");
    const int mPlaces = selfWeightLines(w, " 跨中截面:");
    // w.M is in kN·m; the stage lines take N·mm.
    const double M = double(w.M) * 1.0e6;
    const StageTerms midspan{.N = N, .e = e, .prestressed = prestressed, .loaded = loaded, .M = M,
                             .symbols = symbols, .mPlaces = mPlaces};
    stageEdgeLine("下边缘", true, c.midspan.bottom, midspan);
    stageEdgeLine("上边缘", false, c.midspan.top, midspan);
    if (verdicts) {
        edgeLines("下边缘", c.midspan.bottom, c.midspan, "(跨中截面)", "（跨中截面）");
        edgeLines("上边缘", c.midspan.top, c.midspan, "(跨中截面)", "（跨中截面）");
    }
}

void plasticityCoefficientLines(double gammaM, const PlasticityCoefficient& pc, int32_t h,
                                const PlasticityLineShape& shape) {
    // pc.h is the depth actually used, which may differ from the given h; side shows which way the
    // given h fell.
    const int32_t hUsed = INT(pc.h);
    const char* side = h < pc.h ? "<" : ">";
    // gamma_m interpolated in the table with the places gamma is redone from
    // (1.44 for 1.4356 gave 1.2000 beside the 1.1962 printed)
    const double depthFactor = 0.7 + 120.0 / hUsed;
    const Field m = substitutedFor(Fw(5, 2, gammaM), pc.gamma, 4, [&](double v) { return depthFactor * v; });
    const std::string table = shape.codeCited ? rec(R"(由截面尺寸查GB50010-2010表7.2.4，得$\gamma_m=)", m)
                                              : rec(R"(由截面尺寸查砼规范表7.2.4,\ 得$\gamma_m =)", m);
    // gamma with the places M_cr needs to be redone from it (1.46 for 1.4570
    // moved M_cr by 0.3 %).
    const std::string gamma = rec(R"($\gamma=(0.7+120/h)\gamma_m)", shape.codeCited ? "=" : " =", "(0.7+120/",
                                  Iw(4, hUsed), R"()\times)", m, "=", Fw(6, 4, pc.gamma), "$");
    std::string held;
    // joined puts the table value and gamma on one sheet line. Otherwise the held depth gets a
    // line of its own.
    if (shape.joined) {
        WR(9, table, "$，", gamma, pc.held ? R"(（$h$取400～1600mm，GB50010-2010第7.2.4条）)" : "", R"(\\[9pt])");
        if (pc.held) held = "(h取400～1600mm,GB50010-2010第7.2.4条)";
    } else {
        WR(9, table, R"($\\[9pt])");
        if (pc.held) {
            WR(9, "$h=", Iw(4, h), "mm", side, Iw(4, hUsed), R"(mm$，取$h=)", Iw(4, hUsed),
               R"(mm$（GB50010-2010第7.2.4条）\\[9pt])");
            held = rec("(h=", Iw(4, h), "mm", side, Iw(4, hUsed), "mm,取h=", Iw(4, hUsed), "mm,GB50010-2010第7.2.4条)");
        }
        WR(9, gamma, R"(\\[9pt])");
    }
    const std::string gammaM8 = shape.codeCited ? rec(" γm=", m, "(表7.2.4);") : std::string();
    WR(8, gammaM8, " γ=(0.7+120/h)γm=(0.7+120/", Iw(4, hUsed), ")×", m, "=",
       Fw(shape.briefWidth, shape.briefPlaces, pc.gamma), held, shape.briefAfter);
}

// ftk stays at two places. The precompression's extra places, gamma and W are searched in that
// order until (sigma + gamma ftk) W redoes to M_cr in kN·m at two places. The result is then
// reordered to the struct's gamma, wDigits, more.
CrackingMomentPlaces crackingMomentPlaces(const std::function<double(int more)>& precompression, double gamma, REAL ftk,
                                          double W, double Mcr, int wDigits) {
    const std::vector<int> p = substitutedPlaces({0, 4, wDigits}, Mcr / 1.0e6, 2, [&](const std::vector<int>& q) {
        return (precompression(q[0]) + printedAt(gamma, q[1]) * printedAt(ftk, 2)) * scaledValue(W, q[2]) / 1.0e6;
    });
    return {p[1], p[2], p[0]};
}

// brackets holds the opening and closing characters, one each, placed around the sum.
void crackingMomentSheetLine(std::string_view lead, std::string_view precompression, const char* brackets,
                             double gamma, REAL ftk, double W, double Mcr, int McrWidth, const CrackingMomentPlaces& p) {
    WR(9, lead, std::string(1, brackets[0]), precompression, "+", withPlaces(6, 4, p.gamma, gamma), R"(\times)",
       Fw(5, 2, ftk), std::string(1, brackets[1]), R"(\times)", texScaled(W, p.wDigits), "=",
       Fw(McrWidth, 2, Mcr / 1.0e6), R"(kN\bullet m$\\[9pt])");
}

namespace {

// M_cr of 7.2.3-6 with sigma_pcII: the places its lines take.
CrackingMomentPlaces pcIIPlaces(REAL spcII, double gamma, REAL ftk, double W0, double Mcr) {
    return crackingMomentPlaces([&](int more) { return printedAt(spcII, 4 + more); }, gamma, ftk, W0, Mcr, 5);
}

}  // namespace

void crackingMomentSheetLine(REAL spcII, double gamma, REAL ftk, double W0, double Mcr) {
    const CrackingMomentPlaces p = pcIIPlaces(spcII, gamma, ftk, W0, Mcr);
    crackingMomentSheetLine(R"($M_{cr}=(\sigma_{pcII}+\gamma f_{tk})W_0=)", rec(withPlaces(8, 4, 4 + p.more, spcII)),
                            "()", gamma, ftk, W0, Mcr, 9, p);
}

// The places are found again here for the brief line. The inputs match those of the sheet line, so
// both reports print the same places.
void crackingMomentLines(const CrackingMomentCheck& c) {
    const double mcr = c.Mcr / 1.0e6, mu = c.Mu / 1.0e6;
    crackingMomentSheetLine(c.spcII, c.gamma, c.ftk, c.W0, c.Mcr);
    const CrackingMomentPlaces p = pcIIPlaces(c.spcII, c.gamma, c.ftk, c.W0, c.Mcr);
    WR(8, " Mcr=(σpcII+γFtk)W0=(", withPlaces(8, 4, 4 + p.more, c.spcII), "+", withPlaces(6, 4, p.gamma, c.gamma), "×",
       Fw(5, 2, c.ftk), ")×", briefScaled(c.W0, p.wDigits), "=", Fw(9, 2, mcr), "kN·m");
    if (c.Mcr <= 0.0) {
        // sigma_pcII + gamma f_tk <= 0: the prestress alone cracks the edge
        // the load puts in tension (a tendon above the kern), so there is no
        // cracking moment for M_u to reach and no verdict on it; the crack
        // check of that edge says what fails.
        WR(8, " Mcr≤0:预加力下截面受拉边缘已开裂(σpcII+γFtk≤0),不作Mu≥Mcr验算");
        WR(9, R"($M_{cr}\leq0$：预加力下截面受拉边缘已开裂（$\sigma_{pcII}+\gamma f_{tk}\leq0$），不作$M_u\geq M_{cr}$验算\\[5pt])");
    } else if (c.holds) {
        WR(8, " Mu=", Fw(9, 2, mu), "≥Mcr=", Fw(9, 2, mcr), "kN·m,满足GB50010-2010第10.1.17条要求");
        WR(9, R"($M_u=)", Fw(9, 2, mu), R"(\geq M_{cr}=)", Fw(9, 2, mcr),
           R"(kN\bullet m$，满足GB50010-2010第10.1.17条要求\\[5pt])");
    } else {
        WR(8, " Mu=", Fw(9, 2, mu), "<Mcr=", Fw(9, 2, mcr), "kN·m(Mu/Mcr=", Fw(5, 2, c.ratio),
           "),不满足GB50010-2010第10.1.17条Mu≥Mcr的要求！");
        WR(9, R"($M_u=)", Fw(9, 2, mu), R"(<M_{cr}=)", Fw(9, 2, mcr), R"(kN\bullet m$（$M_u/M_{cr}=)",
           Fw(5, 2, c.ratio), R"($），不满足GB50010-2010第10.1.17条$M_u\geq M_{cr}$的要求！\\[5pt])");
    }
}

// Nothing is printed when z.enough is set. Without counted tendons, the lines note that
// post-tensioned tendons are excluded.
void tensionZoneSteelLines(const TensionZoneSteel& z, const char* edge, const char* steel, const char* steelTex) {
    if (z.enough) return;
    const char* post = z.tendonsCounted ? "" : ",后张法构件不计预应力筋";
    const char* postTex = z.tendonsCounted ? "" : "，后张法构件不计预应力筋";
    WR(8, " 注意:施工阶段", edge, "受拉,预拉区纵向钢筋", steel, "=", Fw(7, 1, z.provided), "mm^2<0.15%A=0.0015×",
       Fw(9, 0, z.area), "=", Fw(7, 1, z.wanted), "mm^2", post, "(GB50010-2010第10.1.12条:不宜小于),宜配置不少于",
       Fw(7, 1, z.wanted), "mm^2");
    WR(9, R"(注意：施工阶段)", edge, R"(受拉，预拉区纵向钢筋$)", steelTex, "=", Fw(7, 1, z.provided),
       R"(mm^2<0.15\%A=0.0015\times)", Fw(9, 0, z.area), "=", Fw(7, 1, z.wanted), "mm^2$", postTex,
       R"(（GB50010-2010第10.1.12条：不宜小于），宜配置不少于$)", Fw(7, 1, z.wanted), R"(mm^2$\\[9pt])");
}

// For example, (1395 - 50) × 140 = 188300 N.
double forceBeforeLockOff(double scon, double sl2, double Ap) { return (scon - sl2) * Ap; }

// givenField and givenAt use the same places from givenPlaces, so a value and its field always
// agree.
Field givenField(int w, int d, REAL v) { return withPlaces(w, d, givenPlaces(v, d), v); }
double givenAt(REAL v, int d) { return printedAt(v, givenPlaces(v, d)); }

// Every entry is raised by the same m, from 0 up to kMostExtraPlaces, taking the first m that
// redoes the result.
std::vector<int> placesGivingExactly(const std::vector<int>& PLACES, double result, int resultPlaces,
                                     const std::function<double(const std::vector<int>& places)>& REDO) {
    const double printed = printedAt(result, resultPlaces);
    const auto raised = [&](int m) {
        std::vector<int> p(PLACES);
        for (int& k : p) k += m;
        return p;
    };
    const int more = fewestPlaces(0, kMostExtraPlaces, [&](int m) { return redoesTo(REDO(raised(m)), printed, resultPlaces); });
    // The redo is checked again because fewestPlaces may return a count that fails when none
    // succeeds; in that case PLACES comes back unraised.
    return redoesTo(REDO(raised(more)), printed, resultPlaces) ? raised(more) : PLACES;
}

namespace {

// The unit weight as the lines print it: "25", or with its places where it
// is no whole number.
std::string unitWeightText() {
    const double g = kMemberUnitWeight;
    // A whole-number weight prints as an integer, for example "25".
    if (g == std::floor(g)) return rec(Iw(1, INT(g)));
    return rec(substitutedValue(1, 1, g));
}
// That unit weight as printed, read back.
double unitWeightShown() {
    const double g = kMemberUnitWeight;
    return g == std::floor(g) ? g : printedValue(substitutedValue(1, 1, g));
}

}  // namespace

int selfWeightLines(const SelfWeightMoment& w, const char* lead, const char* areaTex) {
    const std::string gamma = unitWeightText();
    const Field A = substitutedValue(7, 4, w.area / 1.0e6);
    const Field g = substitutedValue(6, 3, w.g);
    const Field l0 = substitutedValue(6, 3, w.l0);
    // M_g to a place more where g and l0 as printed give it so (1.650 x
    // 6.000^2/8 is 7.425, which the single precision g of 1.65 printed
    // 7.42), else g and l0 with the places M_g is redone from (3.781 for
    // 3.78125 gave 17.01 for 17.02)
    const auto redo = [&](const std::vector<int>& p) {
        return printedAt(w.g, p[0]) * printedAt(w.l0, p[1]) * printedAt(w.l0, p[1]) / 8.0;
    };
    const std::vector<int> least{g.d, l0.d};
    // When g and l0 at their least places give M at 2 or 3 places, M prints to that many. A result
    // of 4 means the g and l0 places are searched instead, and M is printed at 2.
    int places = fewestPlaces(2, 4, [&](int q) { return redoesToReal(redo(least), printedAt(w.M, q), q); });
    const std::vector<int> p = places < 4 ? least : substitutedPlaces(least, w.M, 2, redo);
    if (places == 4) places = 2;
    const Field M = withPlaces(7, 2, places, w.M);
    const Field gShown = withPlaces(6, 3, p[0], w.g), l0Shown = withPlaces(6, 3, p[1], w.l0);
    // A with the places g = 25 A is redone from (25 x 0.2284 is 5.7100, not
    // the 5.71047 printed)
    const double unit = unitWeightShown();
    // A gets the places at which unit × A redoes to g as shown.
    const Field Ashown = substitutedFor(A, w.g, gShown.d, [&](double v) { return unit * v; });
    WR(8, lead, "自重g=", gamma, "A=", gamma, "×", Ashown, "=", gShown, "kN/m,Mg=gl0^2/8=", gShown, "×", l0Shown, "^2/8=",
       M, "kN·m");
    WR(9, R"(截面面积$A=)", areaTex, Ashown, R"(m^2$，构件自重（钢筋混凝土重度$)", gamma, R"(kN/m^3$）$g=)", gamma,
       "A=", gamma, R"(\times)", Ashown, "=", gShown, R"(kN/m$\\[9pt])");
    WR(9, R"($M_g=\frac{1}{8}gl_0^2=\frac{1}{8}\times)", gShown, R"(\times)", l0Shown, "^2=", M,
       R"(kN\bullet m$\\[9pt])");
    // The places M is printed with; tensioningStageSectionLines passes them on as mPlaces.
    return places;
}

std::vector<int> placesFoundOrSearched(const std::vector<int>& found, const std::vector<int>& least, double result,
                                       int resultPlaces,
                                       const std::function<double(const std::vector<int>& places)>& REDO) {
    // found is kept when it already redoes the result. Otherwise the search starts over from
    // least.
    if (redoesToReal(REDO(found), printedAt(result, resultPlaces), resultPlaces)) return found;
    return substitutedPlaces(least, result, resultPlaces, REDO);
}

}  // namespace woj
