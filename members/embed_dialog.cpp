#include "members/embed_dialog.h"

#include "toolkit/toolkit.h"

namespace woj {
namespace {

const int32_t kAnchorBars[10] = {8, 10, 12, 14, 16, 18, 20, 22, 25, 28};

}  // namespace

void GTCOMBMJ(const int32_t& IFIELD, const ListTexts&, int32_t& IDMJ) {
    int32_t entry = 0;
    WDialogGetMenu(IFIELD, entry);
    IDMJ = entry >= 1 && entry <= 10 ? kAnchorBars[entry - 1] : kAnchorBars[0];
}

void STCOMBMJ(const int32_t& IDMJ, const int32_t& IFIELD, const ListTexts& LIST) {
    int32_t entry = 1;
    for (int32_t i = 0; i < 10; ++i)
        if (IDMJ == kAnchorBars[i]) entry = i + 1;
    WDialogPutMenu(IFIELD, LIST.entries(10, 3), 3, 10, entry);
}

}  // namespace woj
