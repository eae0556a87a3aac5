#include "prestressed/zunpc0.h"

#include "basis/materials.h"
#include "report/finish.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {

// The steel the reports name: a code with a kind in the prestressing table.
const PrestressingSteel* namedSteel(int32_t jss) {
    const PrestressingSteel* r = prestressingSteel(jss);
    return r && r->kind ? r : nullptr;
}

const char* const kDuctText[5] = {"预埋金属波纹管", "预埋塑料波纹管", "预埋钢管", "抽芯成型",
                                   "无粘结预应力筋"};
const float kKappa[5] = {0.0015f, 0.0015f, 0.0010f, 0.0014f, 0.0040f};
const float kMuWire[5] = {0.25f, 0.15f, 0.30f, 0.55f, 0.09f};

}  // namespace

REAL fptkOfKind(int32_t JSS) {
    if (JSS == 1577) return 1570.0f;
    if (JSS == 1866) return 1860.0f;
    return static_cast<double>(JSS);
}

int32_t strandOfClass(int32_t JSS) {
    if (JSS == 1570) return 1577;
    if (JSS == 1860) return 1866;
    return JSS;
}

bool isThreadedBar(int32_t JSS) {
    const PrestressingSteel* r = namedSteel(JSS);
    return r && r->threaded;
}

bool relaxationNegligible(double ratio) { return ratio <= 0.5; }

void relaxationZeroLines(const REAL& ratio) {
    WR(8, " σcon/Fptk=", Fw(5, 3, ratio), "≤0.5, 取σl4=0");
    WR(9, R"($\sigma_{con}/f_{ptk}=)", Fw(5, 3, ratio), R"(\leq 0.5$,\ 取$\sigma_{l4}=0$\\[9pt])");
}

namespace {

void edgeLines(const char* edge, const EdgeStress& s, const TensioningStageCheck& c) {
    const char* holds = s.holds ? "≤" : ">";
    const char* texHolds = s.holds ? R"(\leq )" : ">";
    if (!s.tension) {
        const char* verdict = s.holds ? "满足混凝土压应力要求" : "不满足混凝土压应力要求";
        WR(8, " ", edge, "受压σcc=", Fw(6, 2, s.magnitude), "MPa", holds, "0.8F\"ck=0.8×", Fw(5, 2, c.fck), "=",
           Fw(5, 2, s.limit), "MPa,", verdict);
        WR(9, edge, R"(受压：$\sigma_{cc}=)", Fw(6, 2, s.magnitude), "N/mm^2", texHolds,
           R"(0.8f^’_{ck}=0.8\times)", Fw(5, 2, c.fck), "=", Fw(5, 2, s.limit), R"(N/mm^2$，)", verdict,
           R"(\\[9pt])");
        return;
    }
    const char* verdict = s.holds ? "满足混凝土拉应力要求" : "不满足混凝土拉应力要求";
    if (c.endOfSimplySupported) {
        WR(8, " ", edge, "受拉σct=", Fw(6, 2, s.magnitude), "MPa", holds, "1.2F\"tk=1.2×", Fw(4, 2, c.ftk), "=",
           Fw(4, 2, s.limit), "MPa(简支构件端截面),", verdict);
        WR(9, edge, R"(受拉：$\sigma_{ct}=)", Fw(6, 2, s.magnitude), "N/mm^2", texHolds, R"(1.2f^’_{tk}=1.2\times)",
           Fw(4, 2, c.ftk), "=", Fw(4, 2, s.limit), R"(N/mm^2$（简支构件端截面），)", verdict, R"(\\[9pt])");
        return;
    }
    WR(8, " ", edge, "受拉σct=", Fw(6, 2, s.magnitude), "MPa", holds, "F\"tk=", Fw(4, 2, s.limit), "MPa,", verdict);
    WR(9, edge, R"(受拉：$\sigma_{ct}=)", Fw(6, 2, s.magnitude), "N/mm^2", texHolds, "f^’_{tk}=", Fw(4, 2, s.limit),
       R"(N/mm^2$，)", verdict, R"(\\[9pt])");
}

}  // namespace

void tensioningStageLines(const TensioningStageCheck& c) {
    edgeLines("下边缘", c.bottom, c);
    edgeLines("上边缘", c.top, c);
}

void SUBGETFPY(const int32_t& KFLAG, const int32_t& JSS, REAL& EP, REAL& FPY) {
    const PrestressingSteel* r = namedSteel(JSS);
    if (!r) return;
    FPY = r->fpy;
    EP = r->ep;
    if (JSS == 1470 && KFLAG != 1)
        WR(9, R"(\hspace{2em}3、消除应力钢丝1470MPa,\ 设计值$f_{py}=)", Fw(5, 0, FPY), "MPa$\\\\");
    else
        WR(9, r->kind, r->cls, R"(MPa,\ 设计值$f_{py}=)", Fw(5, 0, FPY), R"(MPa$\\[9pt])");
    WR(8, " ", r->kind, r->cls, "MPa, 设计值Fpy=", Fw(5, 0, FPY), "MPa");
}

void WRT9(const int32_t& KD, const int32_t& KMETHOD) {
    if (KD < 1 || KD > 5) return;
    WR(9, "孔成型方式和张拉法：", kDuctText[KD - 1], ";\\ ", KMETHOD == 1 ? "先张法" : "后张法",
       R"(\\[5pt])");
}

REAL CSIGCON(const int32_t& IFPTK, const REAL& PSI) {
    REAL sigcon = static_cast<double>(IFPTK) * PSI;
    WR(9, R"(\hspace{3.5em}预应力水平)", Fw(4, 2, PSI), R"(张拉控制应力$\sigma_{con}=)", Fw(4, 2, PSI),
       R"(\times)", Iw(5, IFPTK), "=", Fw(7, 1, sigcon), R"(N/mm^2$\\)");
    return sigcon;
}

REAL GETRMU(const int32_t& JSS, const int32_t& KD) {
    const PrestressingSteel* r = namedSteel(JSS);
    if (!r || KD < 1 || KD > 5) return 0.0f;
    if (!r->threaded) return kMuWire[KD - 1];
    if (KD == 1) return 0.50f;
    if (KD == 4) return 0.60f;
    // A threaded bar has no coefficient for these ducts: say so in both reports.
    const char* what = KD == 2   ? "无预埋塑料波纹管"
                       : KD == 3 ? "无预埋钢管"
                                 : "没有无粘结预应力筋";
    WR(9, R"(错误！！！预应力螺纹钢筋,\ )", what, R"(相应的$\mu$值\\[9pt])");
    WR(8, R"( 错误！！！预应力螺纹钢筋,\ )", what, "相应的μ值");
    return 0.0f;
}

void GTKAPPA(const int32_t& KD, REAL& KAPPA) {
    if (KD >= 1 && KD <= 5) KAPPA = kKappa[KD - 1];
}

bool lossesReachControl(REAL sl, REAL sigcon, const char* plain, const char* tex) {
    if (!(sl >= sigcon)) return false;
    const char* const why = "预应力损失已达张拉控制应力，无有效预应力，不能计算！";
    WR(8, " ", plain, "=", Fw(12, 2, sl), "MPa≥σcon=", Fw(9, 1, sigcon), "MPa，", why);
    WR(9, "$", tex, "=", Fw(12, 2, sl), R"(MPa\geq\sigma_{con}=)", Fw(9, 1, sigcon), "MPa$，", why, R"(\\[9pt])");
    showResult(std::string(plain) + "≥σcon，" + why);
    closeReports();
    return true;
}

REAL tensilePrecompressionAsZero(REAL spc, const char* plain, const char* tex) {
    if (!(spc < 0.0f)) return spc;
    WR(8, " ", plain, "=", Fw(7, 2, spc), "MPa<0，为拉应力，取", plain, "=0");
    WR(9, "$", tex, "=", Fw(7, 2, spc), R"(MPa<0$，为拉应力，取$)", tex, R"(=0$\\[9pt])");
    return 0.0f;
}

REAL leastTotalLoss(bool pretensioned) { return pretensioned ? 100.0f : 80.0f; }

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

}  // namespace woj
