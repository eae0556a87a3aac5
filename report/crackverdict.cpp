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

bool reinforcedCrackVerdict(REAL w, const Field& shown, bool repeatedLoad) {
    const REAL lim = reinforcedCrackWidthLimit(repeatedLoad);
    const bool ok = w <= lim;
    const char* note = repeatedLoad ? "受重复荷载构件按需作疲劳验算的吊车梁取(表注2)," : "";
    WR(8, " Wmax=", shown, ok ? "mm≤Wlim=" : "mm>Wlim=", Fw(4, 2, lim), "mm(一类环境,GB50010-2010表3.4.5,", note,
       "三级裂缝控制),", ok ? "裂缝宽度满足要求。" : "裂缝宽度不满足要求！");
    WR(9, "$w_{max}=", shown, ok ? R"(mm\leq w_{lim}=)" : "mm>w_{lim}=", Fw(4, 2, lim),
       "mm$（一类环境，GB50010-2010表3.4.5，", repeatedLoad ? "受重复荷载构件按需作疲劳验算的吊车梁取（表注2），" : "",
       "三级裂缝控制），", ok ? "裂缝宽度满足要求。" : "裂缝宽度不满足要求！", R"(\\[5pt])");
    return ok;
}

std::string reinforcedCrackResult(REAL w, bool repeatedLoad) {
    const REAL lim = reinforcedCrackWidthLimit(repeatedLoad);
    if (w <= lim) return rec("≤", Fw(4, 2, lim), "mm,满足要求");
    return rec(">", Fw(4, 2, lim), "mm,不满足要求！");
}

}  // namespace woj
