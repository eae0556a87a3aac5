/*
 * Reads and sets a list field's choice among six fixed values, with kSixValues giving both
 * directions the same order.
 */
#include "members/slab_dialog.h"

namespace woj {
namespace {

const int32_t kSixValues[6] = {160, 180, 200, 240, 250, 300};

}  // namespace

void GTCOMBMB(const int32_t& IFIELD, const ListTexts&, int32_t& IVAL) { IVAL = selectedListValue(IFIELD, kSixValues); }

void STCOMBMB(const int32_t& IVAL, const int32_t& IFIELD, const ListTexts& LIST) {
    putValueList(IVAL, IFIELD, LIST, 3, kSixValues);
}

}  // namespace woj
