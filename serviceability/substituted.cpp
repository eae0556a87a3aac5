#include "serviceability/substituted.h"

#include "report/givenvalue.h"

namespace woj {

int LineOperand::places(int extra) const { return placesGivingBack(v, d, d) == d ? d : d + extra; }

}  // namespace woj
