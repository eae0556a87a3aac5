#include "serviceability/substituted.h"

#include "report/givenvalue.h"

namespace woj {

int LineOperand::places(int extra) const {
    // never past the places that give the value back: a ratio of 0.020096
    // prints so, not 0.020096000
    const int back = placesGivingBack(v, d, d + extra);
    return back < 0 ? d + extra : back;
}

}  // namespace woj
