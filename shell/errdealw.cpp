// The error report: after input errors the calculation's two report files
// carry the message instead of results, and so does the dialog.
#include <string>

#include "report/report.h"
#include "runtime/units.h"
#include "shell/shell.h"
#include "toolkit/toolkit.h"

namespace woj {

void ERRDEALW(const int32_t& KEYID) {
    TEXRHEAD(297);
    WR(8, kInputError);
    // The line naming the calculation; a KEYID without one writes none.
    if (const Descriptor* d = findDescriptor(KEYID); d && d->error.name)
        WR(9, " ", d->error.name, "; ", d->error.title, R"(\\[9pt])");
    WR(9, kInputError, R"(\\[9pt])");
    // 1053 is 401's report field: the message replaces the stale report there too.
    for (int32_t f : {1025, 1026, 1028, 1049, 1050, 1053}) WDialogPutString(f, kInputError);
    WR(9, R"(\end{document})");
    closeUnit(9);
    closeUnit(8);
}

}  // namespace woj
