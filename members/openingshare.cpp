#include "members/openingshare.h"

#include "report/finish.h"
#include "report/report.h"
#include "toolkit/toolkit.h"

namespace woj::opening {

void stop(std::string_view reason) {
    WDialogPutString(1025, reason);
    WDialogPutString(1026, " ");
    closeReports();
}

bool refusedWithHeading(const ArgumentCheck& args, int32_t sheet, std::string_view file, std::string_view title) {
    if (!args.refused()) return false;
    sheetHeading(sheet, file, title);
    args.report();
    stop(args.first());
    return true;
}

void beamArguments(ArgumentCheck& c, int32_t IB, int32_t IH, int32_t ICS, int32_t ISS, int32_t JSS) {
    c.wholeAbove({"截面宽度b", "截面宽度$b$"}, IB, 0);
    c.wholeAbove({"截面高度h", "截面高度$h$"}, IH, 0);
    concreteGradeArgument(c, ICS);
    c.steelGrade({"纵筋强度等级", "纵筋强度等级"}, ISS);
    c.steelGrade({"箍筋强度等级", "箍筋强度等级"}, JSS);
}

void centreArgument(ArgumentCheck& c, int32_t IE, int32_t IH) {
    if (IH <= 0) return;
    const int64_t e = IE < 0 ? -static_cast<int64_t>(IE) : IE;
    c.require(2 * e < IH, {"孔洞偏心距e0", "孔洞偏心距$e_0$"}, IE, {"绝对值应小于h/2", "绝对值应小于$h/2$"});
}

}  // namespace woj::opening
