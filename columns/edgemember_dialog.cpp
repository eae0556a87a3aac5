/*
 * Converts between a list field's entry and a bar spacing: entry n stands for 50 + 50 n, so
 * entries 1..5 give 100..300, and the setter selects the entry of a given spacing.
 */
#include "columns/edgemember_dialog.h"

#include "toolkit/toolkit.h"

namespace woj {

void GTCMBSGJ(const int32_t& IFIELD, const ListTexts& /*CLIST*/, int32_t& ISPACE) {
    int32_t n = 0;
    WDialogGetMenu(IFIELD, n);
    ISPACE = n >= 1 && n <= 5 ? 50 + 50 * n : 100;
}

void STCMBSGJ(const int32_t& ISPACE, const int32_t& IFIELD, const ListTexts& CLIST) {
    int32_t selected = 1;
    for (int32_t n = 1; n <= 5; ++n)
        if (ISPACE == 50 + 50 * n) selected = n;
    WDialogPutMenu(IFIELD, CLIST.entries(5, 3), 3, 5, selected);
}

}  // namespace woj
