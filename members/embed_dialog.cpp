/*
 * Maps the anchor-bar list's selected entry to a diameter in mm and back, through one table of ten
 * diameters.
 */
#include "members/embed_dialog.h"

namespace woj {
namespace {

const int32_t kAnchorBars[10] = {8, 10, 12, 14, 16, 18, 20, 22, 25, 28};

}  // namespace

void GTCOMBMJ(const int32_t& IFIELD, const ListTexts&, int32_t& IDMJ) { IDMJ = selectedListValue(IFIELD, kAnchorBars); }

void STCOMBMJ(const int32_t& IDMJ, const int32_t& IFIELD, const ListTexts& LIST) {
    putValueList(IDMJ, IFIELD, LIST, 3, kAnchorBars);
}

}  // namespace woj
