// The local-bearing calculation's view of the system: both report files open
// as the compute road leaves them, and a dialog with the status line (the
// library harness, whose sheets can be typeset).
#pragma once
#include <string>

#include "runtime/text.h"
#include "tests/support/library.h"
#include "toolkit/toolkit.h"

namespace woj::test {

class LocalBearingTest : public LibraryTest {
protected:
    static std::string status() {
        std::string s;
        WDialogGetString(1025, s);
        return trimRight(s);
    }
};

}  // namespace woj::test
