// A calculation's view of the design basis: both report files open, the
// headless toolkit recording message boxes, the text window and pauses.
#pragma once
#include "tests/support/reports.h"

namespace woj::test {

using BasisTest = ReportUnitsTest;

}  // namespace woj::test
