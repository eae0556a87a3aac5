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

WholeRule centre(int32_t IH) {
    return [IH](ArgumentCheck& c, const Argument& a, int32_t IE) {
        if (IH <= 0) return;
        const int64_t e = IE < 0 ? -static_cast<int64_t>(IE) : IE;
        c.require(2 * e < IH, a, IE, {"绝对值应小于h/2", "绝对值应小于$h/2$"});
    };
}

}  // namespace woj::opening
