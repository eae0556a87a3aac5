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
    c.wholeWithin({"混凝土强度等级C", "混凝土强度等级C"}, ICS, 15, 80);
    c.steelGrade({"纵筋强度等级", "纵筋强度等级"}, ISS);
    c.steelGrade({"箍筋强度等级", "箍筋强度等级"}, JSS);
}

}  // namespace woj::opening
