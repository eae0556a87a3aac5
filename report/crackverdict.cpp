#include "report/crackverdict.h"

#include "basis/materials.h"
#include "runtime/units.h"

namespace woj {

bool crackWidthVerdict(REAL w) {
    if (w <= 0.2f) {
        WR(9, R"($w_{max}\leq 0.2mm$（一类环境，表3.4.5）裂缝宽度满足要求。\\[5pt])");
        WR(8, " Wmax≤0.2mm(一类环境,表3.4.5), 裂缝宽度满足要求。");
        return true;
    }
    WR(9, R"($w_{max}>0.2mm$（一类环境，表3.4.5）裂缝宽度不要满足要求！\\[5pt])");
    WR(8, " Wmax>0.2mm(一类环境,表3.4.5), 裂缝宽度不要满足要求！");
    return false;
}

namespace {

// Table 3.4.5 gives a reinforced member in environment class 一 0.30 mm, but
// 0.20 mm to the roof trusses, support trusses and crane girders needing a
// fatigue check of its note 2 and in every other class (二a to 三b): the
// dialogs ask none of these, so a width between the two passes only for the
// members and classes the 0.30 mm is for, and the reports say so.
bool passesOnlyTheGeneralLimit(REAL w, bool repeatedLoad) {
    return !repeatedLoad && w <= reinforcedCrackWidthLimit(false) && w > reinforcedCrackWidthLimit(true);
}

}  // namespace

bool reinforcedCrackVerdict(REAL w, const Field& shown, bool repeatedLoad) {
    const REAL lim = reinforcedCrackWidthLimit(repeatedLoad);
    const bool ok = w <= lim;
    const char* note = repeatedLoad ? "受重复荷载构件按需作疲劳验算的吊车梁取(表注2)," : "";
    WR(8, " Wmax=", shown, ok ? "mm≤Wlim=" : "mm>Wlim=", Fw(4, 2, lim), "mm(一类环境,GB50010-2010表3.4.5,", note,
       "三级裂缝控制),", ok ? "裂缝宽度满足要求。" : "裂缝宽度不满足要求！");
    WR(9, "$w_{max}=", shown, ok ? R"(mm\leq w_{lim}=)" : "mm>w_{lim}=", Fw(4, 2, lim),
       "mm$（一类环境，GB50010-2010表3.4.5，", repeatedLoad ? "受重复荷载构件按需作疲劳验算的吊车梁取（表注2），" : "",
       "三级裂缝控制），", ok ? "裂缝宽度满足要求。" : "裂缝宽度不满足要求！", R"(\\[5pt])");
    if (passesOnlyTheGeneralLimit(w, repeatedLoad)) {
        WR(8, " 注意:Wmax>", Fw(4, 2, reinforcedCrackWidthLimit(true)),
           "mm,若为屋架、托架、需作疲劳验算的吊车梁(表3.4.5注2)或处于二a、二b、三a、三b类环境(Wlim=",
           Fw(4, 2, reinforcedCrackWidthLimit(true)), "mm),则不满足要求！");
        WR(9, "注意：$w_{max}>", Fw(4, 2, reinforcedCrackWidthLimit(true)),
           "mm$，若为屋架、托架、需作疲劳验算的吊车梁（表3.4.5注2）或处于二a、二b、三a、三b类环境（$w_{lim}=",
           Fw(4, 2, reinforcedCrackWidthLimit(true)), R"(mm$），则不满足要求！\\[5pt])");
    }
    return ok;
}

std::string reinforcedCrackResult(REAL w, bool repeatedLoad) {
    const REAL lim = reinforcedCrackWidthLimit(repeatedLoad);
    if (passesOnlyTheGeneralLimit(w, repeatedLoad))
        return rec("≤", Fw(4, 2, lim), "mm,一般构件满足要求");
    if (w <= lim) return rec("≤", Fw(4, 2, lim), "mm,满足要求");
    return rec(">", Fw(4, 2, lim), "mm,不满足要求！");
}

}  // namespace woj
