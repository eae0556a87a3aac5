#include "bearing_punching_torsion/zunpuj.h"

#include "bearing_punching_torsion/pnchshare.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "basis/materials.h"
#include "basis/texthelp.h"
#include "report/finish.h"
#include "report/report.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "runtime/units.h"
#include "toolkit/toolkit.h"

namespace woj {
namespace {


// The alpha_0 line of the sheet: the formula of the column position, then
// the values (h_c, h0, b, h0) with the halves marked where the formula halves.
void alphaLine(int32_t KZHU, int32_t KB, int32_t IH, int32_t h0, int32_t IB, REAL alpha0) {
    const char* num = "h_c+h_0";
    const char* den = "b_c+h_0";
    const char* numHalf = "";
    const char* denHalf = "";
    if (KZHU == 30 && KB == 1) {
        num = "h_c+h_0/2";
        numHalf = "/2";
    } else if (KZHU == 30) {
        den = "b_c+h_0/2";
        denHalf = "/2";
    } else if (KZHU == 20) {
        num = "h_c+h_0/2";
        den = "b_c+h_0/2";
        numHalf = denHalf = "/2";
    }
    WR(9, R"($a_0=1-\frac{1}{1+\frac{2}{3}\sqrt{\frac{)", num, "}{", den, "}}}",
       R"(=1-\frac{1}{1+\frac{2}{3}\sqrt{\frac{)", Iw(5, IH), "+", Iw(5, h0), numHalf, "}{", Iw(5, IB), "+", Iw(5, h0),
       denHalf, "}}}=", Fw(9, 2, alpha0), R"($\\[9pt])");
}

}  // namespace

void ZUNPUJ(const int32_t& IB, const int32_t& IH, const int32_t& IA, const int32_t& ICS, const int32_t& JSS,
            const int32_t& KB, const int32_t& KZHU, const int32_t& NF, const int32_t& IBH, const REAL& FL,
            const REAL& XM, const int32_t& LNG, const REAL& SPCM) {
    const bool seismic = NF <= 4;
    REAL etavb = 1.0f;
    if (NF == 1) etavb = 1.7f;
    else if (NF == 2) etavb = 1.5f;
    else if (NF == 3) etavb = 1.3f;

    const int32_t h0 = IBH - IA;
    // GB50010-2010 F.0.1: the critical section is a_t = h_c + h0 along the
    // moment by a_m = b_c + h0 across it (both column sides, not b twice).
    const int32_t at = IH + h0;
    const int32_t am = IB + h0;
    const REAL um0 = 2.0 * (static_cast<double>(at) + am);
    const REAL um = static_cast<double>(um0) - LNG;
    REAL betas = static_cast<double>(IH) / IB;
    if (betas < 2.0f) betas = 2.0f;
    REAL betah = 1.0f;
    if (IBH >= 2000) betah = 0.9f;
    else if (IBH > 800) betah = 1.0f - 0.1f * (IBH - 800) / 1200.0f;

    const REAL aAB = static_cast<double>(at / 2);
    // Undefined for a position the list does not offer.
    REAL ratio = std::nanf("");
    if (KZHU == 40) ratio = (IH + static_cast<double>(h0)) / (IB + static_cast<double>(h0));
    else if (KZHU == 30 && KB == 1) ratio = (IH + static_cast<double>(h0 / 2)) / (IB + static_cast<double>(h0));
    else if (KZHU == 30) ratio = (IH + static_cast<double>(h0)) / (IB + static_cast<double>(h0 / 2));
    else if (KZHU == 20) ratio = (IH + 0.5 * h0) / (IB + static_cast<double>(h0 / 2));
    const REAL alpha0 = 1.0 - 1.0 / (1.0 + (2.0f / 3.0f) * std::sqrt(static_cast<double>(ratio)));
    const double at3 = static_cast<double>(at) * at * at;
    const REAL Ic = h0 * at3 / 6.0 + 2.0 * h0 * static_cast<double>(am) * (at / 2.0) * (at / 2.0);
    // GB50010-2010 F.0.1: the unbalanced moment adds shear on the face of the
    // critical section it turns towards, whichever way it turns: its
    // magnitude enters (the section is taken symmetric, a_AB = a_CD).
    const REAL absM = std::fabs(static_cast<double>(XM));
    const REAL moment = etavb * alpha0 * (1.0e6 * absM) * aAB * um * h0 / Ic;
    const REAL Fleq = 1000.0 * FL + moment;
    const REAL eta1 = 0.4f + 1.2f / betas;
    const REAL eta2 = 0.5f + static_cast<double>(KZHU) * h0 / (4.0f * um);
    REAL eta = eta1;
    if (eta2 < eta1) eta = eta2;
    const REAL ft = GETFT(static_cast<double>(ICS));
    const double area = eta * um * h0;
    const REAL Flu = seismic ? REAL((0.42f * betah * ft + 0.15f * SPCM) * area / 0.85f)
                             : REAL((0.7f * betah * ft + 0.25f * SPCM) * area);

    // Brief report, first part.
    WR(8, " ho=", Iw(6, h0), "; Um=2(At+Am)=", Fw(7, 0, um0), "; 考虑开洞后Um=", Fw(7, 0, um), "mm; βs=",
       Fw(5, 2, betas));
    WR(8, " 抗震等级=", Iw(1, NF), "; At=", Iw(8, at), "; Am=", Iw(8, am), "; Aab=", Fw(7, 0, aAB), "; Acd=", Fw(5, 0, aAB), "; A0=",
       Fw(5, 2, alpha0));
    WR(8, " Ic=", Fw(18, 0, Ic), "; 1.0E6×A0×|XM|×AAB×UM×H0×ETAE/XIC=", Fw(15, 0, moment));
    WR(8, " FLeq=", Fw(15, 2, Fleq / 1000.0f), "kN");
    WR(8, " η1=", Fw(5, 3, eta1), "; η2=", Fw(5, 3, eta2), "; η=", Fw(5, 3, eta));
    notePunchPrecompression(SPCM, 8);
    if (seismic) {
        WR(8, " Flu=(0.42×βh×Ft+0.15×σpc,m)×η×Um×h0/0.85");
        WR(8, " =(0.42×", Fw(4, 2, betah), "×", Fw(4, 2, ft), "+0.15×", Fw(3, 1, SPCM), ")×", Fw(5, 3, eta), "×",
           Fw(7, 0, um), "×", Iw(4, h0), "/0.85=", Fw(7, 1, Flu / 1000.0f), "kN");
    } else {
        WR(8, " Flu=(0.7×βh×Ft+0.25×σpc,m)×η×Um×h0");
        WR(8, " =(0.7×", Fw(4, 2, betah), "×", Fw(4, 2, ft), "+0.25×", Fw(3, 1, SPCM), ")×", Fw(5, 3, eta), "×",
           Fw(7, 0, um), "×", Iw(4, h0), "=", Fw(7, 1, Flu / 1000.0f), "kN");
    }

    // Sheet, up to the capacity.
    sheetHeading(505, "woj0505.pdf", "板柱节点冲切计算");
    TEXFIGPUJ(IB, IH);
    WR(9, R"(\indent\heiti【输入信息】\songti\\[9pt])");
    WR(9, "板宽$b_t=", Iw(5, IB), R"(mm$,\ 板长$h_t=)", Iw(5, IH), R"(mm$,\ 板厚$h=)", Iw(6, IBH), R"(mm,\ a_s=)",
       Iw(3, IA), R"(mm$\\[9pt])");
    WR(9, "混凝土C", Iw(2, ICS), R"(,\ 箍筋)", Iw(3, JSS), R"($MPa$\\[9pt])");
    WR(9, "临界周长应扣除的长度=", Iw(6, LNG), R"(mm,\ 柱类型影响系数=)", Iw(3, KZHU), R"(\\[9pt])");
    WR(9, R"(计算截面周长上两个方向混凝土有效预压应力按长度的加权平均值$\sigma_{pc,m}=)", Fw(3, 1, SPCM),
       R"(N/mm^2$\\[9pt])");
    notePunchPrecompression(SPCM, 9);
    WR(9, "局部荷载或集中反力设计值$F_l=", Fw(9, 2, FL), R"(kN$\\[9pt])");
    WR(9, R"(板顶部作用的弯矩设计值$M_{unb}=)", Fw(9, 2, XM), R"(kN\cdot m$)",
       XM < 0.0f ? R"(,\ 按其绝对值计算\\[9pt])" : R"(\\[9pt])");
    WR(9, R"(\indent\heiti【解】\songti\\[9pt])");
    if (IBH <= 800)
        WR(9, R"($h\leq 800,\ \beta_h=1$\\[9pt])");
    else if (IBH < 2000)
        WR(9, R"($800<h<2000,\ \beta_h=1-0.1\times\frac{h-800}{1200}=)", Fw(5, 3, betah), R"($\\[9pt])");
    else
        WR(9, R"($h\geq 2000,\ \beta_h=0.9$\\[9pt])");
    alphaLine(KZHU, KB, IH, h0, IB, alpha0);
    WR(9, R"(中柱临界截面周长\\[9pt])");
    WR(9, R"($a_t=h_c+h_0=)", Iw(5, IH), "+", Iw(5, h0), "=", Iw(5, at), R"(mm,\ a_m=b_c+h_0=)", Iw(5, IB), "+",
       Iw(5, h0), "=", Iw(5, am), R"(mm$\\[9pt])");
    WR(9, R"($u_m=2(a_t+a_m)-L=2\times()", Iw(5, at), "+", Iw(5, am), ")-", Iw(5, LNG), "=", Fw(9, 0, um),
       R"(mm$\\[9pt])");
    WR(9, R"(中柱临界截面极惯性矩\\[9pt])");
    WR(9, R"($I_c=\frac{h_0a^3_t}{6}+2h_0a_m(\frac{a_t}{2})^2$\\[9pt])");
    WR(9, R"($=\frac{)", Iw(5, h0), R"(\times)", Iw(5, at), R"(^3}{6}+2\times)", Iw(5, h0), R"(\times)", Iw(5, am),
       R"(\times(\frac{)", Iw(5, at), "}{2})^2=", Fw(12, 2, Ic / 1.0e9), R"(\times10^9mm^4$\\[9pt])");
    WR(9, R"(等效集中反力设计值\\[9pt])");
    WR(9, R"($F_{l,eq}=F_l+\eta_{vb}(\frac{a_0|M_{unb}|a_{AB}}{I_c}u_mh_0)$\\[9pt])");
    WR(9, "$=", Fw(12, 0, 1000.0 * FL), "+", Fw(5, 2, etavb), R"(\times(\frac{)", Fw(5, 2, alpha0), R"(\times)",
       Fw(9, 2, absM), R"(\times10^6\times)", Fw(9, 1, aAB), "}{", Fw(9, 2, Ic / 1.0e9), R"(\times10^9}\times)",
       Fw(9, 0, um), R"(\times)", Iw(5, h0), ")=", Fw(12, 0, Fleq), R"(N$\\[9pt])");
    WR(9, R"($\eta_1=0.4+\frac{1.2}{\beta_s}=0.4+\frac{1.2}{)", Fw(5, 2, betas), "}=", Fw(5, 2, eta1), R"($\\[9pt])");
    WR(9, R"($\eta_2=0.5+\frac{\alpha_sh_0}{4u_m}=0.5+\frac{)", Iw(4, KZHU), R"(\times)", Iw(5, h0), R"(}{4\times)",
       Fw(9, 0, um), "}=", Fw(5, 2, eta2), R"($\\[9pt])");
    WR(9, R"(取$\eta=min(\eta_1,\eta_2)=)", Fw(5, 2, eta), R"($\\[9pt])");
    WR(9, R"(验算冲切承载力\\[9pt])");
    if (seismic) {
        WR(9, R"($[F_l]=(0.42\beta_hf_t+0.15\sigma_{pc,m})\eta u_mh_0/\gamma_{RE}$\\[9pt])");
        WR(9, R"($=(0.42\times)", Fw(5, 2, betah), R"(\times)", Fw(4, 2, ft), R"(+0.15\times)", Fw(4, 1, SPCM),
           R"()\times)", Fw(5, 2, eta), R"(\times)", Fw(9, 0, um), R"(\times)", Iw(5, h0), "/0.85=", Fw(12, 0, Flu),
           R"(N$\\[9pt])");
    } else {
        WR(9, R"($F_{lu}=(0.7\beta_hf_t+0.25\sigma_{pc,m})\eta u_mh_0=(0.7\times)", Fw(4, 2, betah), R"(\times)",
           Fw(4, 2, ft), R"(+0.25\times)", Fw(3, 1, SPCM), R"()\times)", Fw(5, 3, eta), R"(\times)", Fw(7, 0, um),
           R"(\times)", Iw(4, h0), "=", Fw(7, 1, Flu / 1000.0f), R"(kN$\\[9pt])");
    }

    const REAL FleqK = Fleq / 1000.0f;
    if (Fleq <= Flu) {
        WR(8, " Fleq=", Fw(12, 1, FleqK), " kN≤Flu可不配钢筋.");
        WR(9, "$F_{l,eq}=", Fw(12, 1, FleqK), R"(kN\leq [F_l]$,\ 可不配钢筋.\\[9pt])");
        putResult(1025, rec("Fleq=", Fw(9, 1, FleqK), "kN≤Flu=", Fw(9, 1, Flu / 1000.0f), "kN可不配钢筋."));
        WDialogPutString(1026, " ");
        WDialogPutString(1028, " ");
        closeReports();
        return;
    }
    WR(8, " Fleq=", Fw(12, 1, FleqK), " kN＞Flu需要配钢筋.");
    WR(9, "$F_{l,eq}=", Fw(12, 1, FleqK), R"(kN>[F_l]$,\ 需要配钢筋.\\[9pt])");
    putResult(1025, rec("Fleq=", Fw(12, 1, FleqK), " ＞Flu=", Fw(12, 1, Flu / 1000.0f), " kN,需要配钢筋."));

    // GB50010-2010 6.5.3-1 (11.9.4-1 with gamma_RE), taken with beta_h as
    // well (at most 1: the safe side). Both reports substitute beta_h, so that
    // each line gives the value it prints.
    const double limitBase = eta * um * h0;
    const REAL Fmax = seismic ? REAL(betah * 1.2f * ft * limitBase / 0.85f) : REAL(betah * 1.2f * ft * limitBase);
    const REAL FmaxK = Fmax / 1000.0f;
    const bool holds = Fleq <= Fmax;
    const char* limit = seismic ? "1.2βh×Ft×η×Um×h0/0.85=" : "1.2βh×Ft×η×Um×h0=";
    const char* gammaRE = seismic ? "/0.85=" : "=";
    WR(8, " 1.2×βh×Ft×η×Um×h0", gammaRE, "1.2×", Fw(7, 5, betah), "×", Fw(4, 2, ft), "×", Fw(5, 3, eta), "×",
       Fw(7, 0, um), "×", Iw(4, h0), gammaRE, Fw(12, 1, FmaxK), "kN");
    if (seismic) {
        WR(9, R"($F_{lu}=1.2\beta_hf_t\eta u_mh_0/\gamma_{RE}$\\[9pt])");
        WR(9, R"($=1.2\times)", Fw(7, 5, betah), R"(\times)", Fw(4, 2, ft), R"(\times)", Fw(5, 3, eta), R"(\times)",
           Fw(9, 0, um), R"(\times)", Iw(5, h0), "/0.85=", Fw(12, 0, Fmax), R"(N$\\[9pt])");
    } else {
        WR(9, R"($F_{lu}=1.2\beta_hf_t\eta u_mh_0=1.2\times)", Fw(7, 5, betah), R"(\times)", Fw(4, 2, ft),
           R"(\times)", Fw(5, 3, eta), R"(\times)", Fw(9, 0, um), R"(\times)", Iw(5, h0), "=", Fw(12, 0, Fmax),
           R"(N$\\[9pt])");
    }
    const char* texLimit = seismic ? R"(1.2\beta_hf_t\eta u_mh_0/0.85=)" : R"(1.2\beta_hf_t\eta u_mh_0=)";
    if (!holds) {
        WR(9, R"($F_{l,eq}>)", texLimit, Fw(12, 1, FmaxK), R"(kN$不满足配筋的截面条件.\\[9pt])");
        putResult(1026, rec("Fleq ＞", limit, Fw(12, 1, FmaxK), " kN不满足配筋的截面条件."));
        WDialogPutString(1028, " ");
        closeReports();
        return;
    }
    WR(9, R"($F_{l,eq}\leq )", texLimit, Fw(12, 1, FmaxK), R"(kN$满足配筋的截面条件.\\[9pt])");
    putResult(1026, rec("Fleq ≤", limit, Fw(12, 1, FmaxK), " kN满足配筋的截面条件."));

    const REAL fyv = GETFYV(JSS);
    REAL Asvu;
    if (seismic) {
        const REAL concrete = reinforcedPunchingConcrete(true, ft, SPCM, area);
        Asvu = (0.85f * Fleq - concrete) / (0.8f * fyv);
        WR(8, " 0.85Fleq=", Fw(12, 1, 0.85f * FleqK), "; (0.3×Ft+0.15×σpc,m)×η×Um×h0=", Fw(12, 1, concrete / 1000.0f),
           "kN");
        WR(9, R"($A_{svu}=[\gamma_{RE}F_{l,eq}-(0.3f_t+0.15\sigma_{pc,m})\eta u_mh_0]/(0.8f_{yv})$\\[9pt])");
        WR(9, R"($=[0.85\times)", Fw(12, 0, Fleq), R"(-(0.3\times)", Fw(4, 2, ft), R"(+0.15\times)", Fw(4, 1, SPCM),
           R"()\times)", Fw(5, 2, eta), R"(\times)", Fw(9, 0, um), R"(\times)", Iw(5, h0), R"(]/(0.8\times)",
           Fw(4, 0, fyv), ")=", Fw(12, 1, Asvu), R"(mm^2$\\[9pt])");
    } else {
        const REAL concrete = reinforcedPunchingConcrete(false, ft, SPCM, area);
        Asvu = (Fleq - concrete) / (0.8f * fyv);
        WR(8, " Fleq=", Fw(12, 1, FleqK), "; (0.5×Ft+0.25×σpc,m)×η×Um×h0=", Fw(12, 1, concrete / 1000.0f), "kN");
        WR(9, R"($A_{svu}=[F_{l,eq}-(0.5f_t+0.25\sigma_{pc,m})\eta u_mh_0]/(0.8f_{yv})$\\[9pt])");
        WR(9, "$=[", Fw(12, 0, Fleq), R"(-(0.5\times)", Fw(4, 2, ft), R"(+0.25\times)", Fw(4, 1, SPCM), R"()\times)",
           Fw(5, 2, eta), R"(\times)", Fw(9, 0, um), R"(\times)", Iw(5, h0), R"(]/(0.8\times)", Fw(4, 0, fyv), ")=",
           Fw(12, 1, Asvu), R"(mm^2$\\[9pt])");
    }
    WR(8, " Fyv=", Fw(5, 1, fyv), "; Asvu=", Fw(8, 1, Asvu), "mm^2(仅配箍筋)");
    putResult(1028, rec("Asvu=", Fw(8, 1, Asvu), "mm^2(仅配箍筋)"));
    closeReports();
}

}  // namespace woj
