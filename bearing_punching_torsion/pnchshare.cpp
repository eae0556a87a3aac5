#include "bearing_punching_torsion/pnchshare.h"

#include <cmath>

#include "basis/materials.h"
#include "basis/seismicfactors.h"
#include "bearing_punching_torsion/zunpnch.h"
#include "bearing_punching_torsion/zunpuj.h"
#include "report/places.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "shell/dialogio.h"

namespace woj {

// 0 is a slab without prestress, which the clause's range is not about; any
// other value outside it is warned of alike (0.001 passed without a word
// where 0.1 was warned of).
bool precompressionOffRange(REAL SPCM) { return SPCM != 0.0f && (SPCM < 1.0f || SPCM > 3.5f); }

// Warnings: they count no input error.
void warnPunchPrecompression(const REAL& SPCM) {
    int32_t none = 0;
    checkInput(precompressionOffRange(SPCM), "σpc,m值可是0，或介于1.0-3.5之间 ！", none, InputTally::Warn);
}

// The calculation goes on with the value as entered: the reports say so
// where the dialog's box said the value is not in the range.
void notePunchPrecompression(REAL SPCM, int unit) {
    if (!precompressionOffRange(SPCM)) return;
    if (unit != 9)
        WR(8, " 注意: σpc,m=", substitutedValue(4, 2, SPCM), "N/mm^2不在1.0-3.5之间(σpc,m值可是0，或介于1.0-3.5之间), 按此值计算");
    if (unit != 8)
        WR(9, R"(注意：$\sigma_{pc,m}=)", substitutedValue(4, 2, SPCM),
           R"(N/mm^2$不在$1.0\sim3.5N/mm^2$之间（规范6.5.1条宜控制在此范围内），按此值计算\\[9pt])");
}

REAL reinforcedPunchingConcrete(bool seismic, REAL ft, REAL SPCM, double etaUmH0) {
    return seismic ? REAL((0.3f * ft + 0.15f * SPCM) * etaUmH0) : REAL((0.5f * ft + 0.25f * SPCM) * etaUmH0);
}

REAL punchingStirrupArea(double load, double concrete, REAL fyv) { return (load - concrete) / (0.8f * fyv); }

REAL unreinforcedPunchingCapacity(bool seismic, REAL betah, REAL ft, REAL SPCM, double etaUmH0) {
    return seismic ? REAL((0.42f * betah * ft + 0.15f * SPCM) * etaUmH0 / kGammaREShear)
                   : REAL((0.7f * betah * ft + 0.25f * SPCM) * etaUmH0);
}

UnreinforcedPunching unreinforcedPunching(bool seismic, REAL betah, REAL ft, REAL SPCM, REAL eta, REAL um, double h0) {
    return {seismic, betah, ft, SPCM, eta, um, h0, unreinforcedPunchingCapacity(seismic, betah, ft, SPCM, eta * um * h0)};
}

namespace {

// The substitution after "=": the values in `times` ("×" or "\times"),
// then the result and its unit.
std::string punchingValues(const UnreinforcedPunching& u, const PunchingLineShape& w, const char* times) {
    const Field h0 = w.wholeH0 ? Iw(w.h0, INT(u.h0)) : Fw(w.h0, 0, u.h0);
    const Field result = w.newtons ? Fw(w.result, w.places, u.Flu) : Fw(w.result, w.places, u.Flu / 1000.0f);
    const std::string divide = u.seismic ? "/" + gammaREText(kGammaREShear) + "=" : "=";
    return rec("=(", u.seismic ? "0.42" : "0.7", times, depthFactorText(w.betah, u.betah), times, Fw(4, 2, u.ft), "+",
               u.seismic ? "0.15" : "0.25", times, punchingPrecompressionText(w.spcm, u.SPCM), ")", times,
               punchingEtaText(u.eta), times,
               Fw(w.um, 0, u.um), times, h0, divide, result, w.newtons ? "N" : "kN");
}

}  // namespace

void unreinforcedPunchingBrief(const UnreinforcedPunching& u, const PunchingLineShape& shape, const std::string& after) {
    WR(8, u.seismic ? " Flu=(0.42×βh×Ft+0.15×σpc,m)×η×Um×h0/" + gammaREText(kGammaREShear)
                    : std::string(" Flu=(0.7×βh×Ft+0.25×σpc,m)×η×Um×h0"));
    WR(8, " ", punchingValues(u, shape, "×"), after);
}

void unreinforcedPunchingSheet(const UnreinforcedPunching& u, const PunchingLineShape& shape,
                               const PunchingSheetForm& form) {
    const std::string formula =
        rec("$", form.name, u.seismic ? R"(=(0.42\beta_hf_t+0.15\sigma_{pc,m})\eta u_mh_0/\gamma_{RE})"
                                      : R"(=(0.7\beta_hf_t+0.25\sigma_{pc,m})\eta u_mh_0)");
    const std::string values = punchingValues(u, shape, R"(\times)");
    if (form.joined) {
        WR(9, formula, values, R"($\\[9pt])");
        return;
    }
    WR(9, formula, R"($\\[9pt])");
    WR(9, form.lead, "$", values, R"($\\[9pt])");
}

REAL punchingDepthFactor(int32_t IBH) {
    if (IBH <= 800) return 1.0f;
    if (IBH >= 2000) return 0.9f;
    return 1.0f - 0.1f * (IBH - 800.0f) / 1200.0f;
}

Field depthFactorText(int width, REAL betah) {
    const bool clauseValue = betah == 1.0f || betah == 0.9f;
    return clauseValue ? Fw(width, 2, betah) : substitutedValue(7, 5, betah);
}

Field punchingEtaText(REAL eta) { return substitutedValue(5, 3, eta); }

Field punchingPrecompressionText(int width, REAL SPCM) { return substitutedValue(width, 1, SPCM); }

void warnPunchConcrete(const int32_t& ICS) {
    int32_t none = 0;
    checkInput(ICS < 25, "钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！", none, InputTally::Warn);
}

bool slabDepthTaken(int32_t IA, int32_t IBH) { return IBH > 0 && IA > 0 && IA < IBH; }

// A slab of 0 mm was drawn as a line, a 40 mm column as a sliver, beside the
// box that refused them.
void drawSlabPreview(int32_t IB, int32_t IH, int32_t KB, int32_t IA, int32_t IBH) {
    if (!previewSizesTaken({IB == 0 ? kLeastSectionSize : IB, IH})) return;
    if (!slabDepthTaken(IA, IBH)) {
        clearPreview();
        return;
    }
    FIGPUNCH(IB, IH, KB, IBH);
}

void drawJointPreview(int32_t IB, int32_t IH) {
    if (!previewSizesTaken({IB, IH})) return;
    FIGPUJ(IB, IH);
}

void checkPunchBarDepth(const int32_t& IA, const int32_t& IBH, bool thicknessValid, int32_t& IERR) {
    if (checkInput(IA == 0, "板筋中心至板表面距离a不能是 0 ！", IERR, InputTally::AddOne)) return;
    // Bars at or beyond the far face leave no effective depth: the
    // capacities would come out negative or infinite.
    checkInput(thicknessValid && IA >= IBH, "板筋中心至板表面距离a必须小于板厚h ！", IERR, InputTally::AddOne);
}

void checkPunchPerimeter(double um0, const int32_t& LNG, bool sizesValid, int32_t& IERR) {
    if (!sizesValid) return;
    // The whole millimetre at or above the perimeter: a whole length is below
    // the one exactly when it is below the other (870.mm read as a sentence
    // stop before the unit).
    checkInput(!(um0 - LNG > 0.0), rec("临界周长应扣除的长度必须小于临界周长", Iw(1, INT(std::ceil(um0))), "mm！"), IERR,
               InputTally::AddOne);
}

bool punchingReinforcementAllowed(int32_t IBH) { return IBH >= kReinforcedPunchingSlab; }

void noteThinSlab(int32_t IBH, const std::string& briefSteel, const std::string& texSteel) {
    WR(8, " 板厚h=", Iw(4, IBH), "mm<150mm: 规范9.1.11条要求配置抗冲切箍筋或弯起钢筋的板厚不应小于150mm,");
    WR(8, " ", briefSteel, "不计入, 按无抗冲切钢筋的板计算");
    WR(9, "板厚$h=", Iw(4, IBH), R"(mm<150mm$，规范第9.1.11条要求配置抗冲切箍筋或弯起钢筋的板厚不应小于150mm，)", texSteel,
       R"(不计入，按无抗冲切钢筋的板计算\\[9pt])");
}

int32_t bentBarAngle(int32_t LTHE) {
    if (LTHE < 30) return 0;
    return LTHE > 45 ? 45 : LTHE;
}

std::string bentBarAngleRefusal(int32_t LTHE) {
    return rec("弯起钢筋的弯起角度", Iw(1, LTHE), "°不在30°~45°之间(规范9.1.11条), 不能计算弯起钢筋");
}

void noteBentBarAngle(int32_t LTHE, int32_t worked) {
    if (worked == LTHE) return;
    if (worked == 0) {
        WR(8, " ", bentBarAngleRefusal(LTHE));
        WR(9, "弯起钢筋的弯起角度", Iw(1, LTHE), R"($^\circ$不在$30^\circ\sim45^\circ$之间（规范第9.1.11条），不能计算弯起钢筋\\[9pt])");
        return;
    }
    WR(8, " 弯起角度", Iw(1, LTHE), "°>45°: 规范9.1.11条取30°~45°, 按45°计算");
    WR(9, "弯起角度", Iw(1, LTHE), R"($^\circ>45^\circ$：规范第9.1.11条取$30^\circ\sim45^\circ$，按$45^\circ$计算\\[9pt])");
}

REAL bentBarStrength(int32_t ISS) { return GETFYV(ISS); }

void noteBentBarStrength(int32_t ISS) {
    const REAL fy = GETFY(ISS), capped = bentBarStrength(ISS);
    if (!(fy > capped)) return;
    WR(8, " 弯起筋Fy=", Fw(4, 0, fy), "MPa>360MPa: 表4.2.3注, 用于受冲切计算时取Fy=", Fw(4, 0, capped), "MPa");
    WR(9, "弯起筋$f_y=", Fw(4, 0, fy), R"(N/mm^2>360N/mm^2$：规范表4.2.3注，用于受冲切承载力计算时取$f_y=)",
       Fw(4, 0, capped), R"(N/mm^2$\\[9pt])");
}

void noteOutsideReinforcedZone() {
    WR(9, R"(注：规范第6.5.3条还要求验算配置抗冲切钢筋区域以外、距最外一排抗冲切钢筋$0.5h_0$处的临界截面（按第6.5.1条），)"
          R"(本程序未输入配筋区域范围，该项验算由设计人员另行完成\\[9pt])");
}

}  // namespace woj
