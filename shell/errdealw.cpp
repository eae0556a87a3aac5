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
    const Descriptor* d = findDescriptor(KEYID);
    // The line naming the calculation; a KEYID without one writes none.
    if (d && d->error.name) WR(9, " ", d->error.name, "; ", d->error.title, R"(\\[9pt])");
    WR(9, kInputError, R"(\\[9pt])");
    for (int32_t f : {1025, 1026, 1028, 1049, 1050}) WDialogPutString(f, kInputError);
    // The message replaces the stale report too, wherever the calculation
    // reads its report back.
    if (d) WDialogPutString(d->compute.reportField, kInputError);
    WR(9, R"(\end{document})");
    closeUnit(9);
    closeUnit(8);
}

}  // namespace woj
