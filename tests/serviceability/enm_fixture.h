// The eccentric-tension calculations' view of the system: both report files
// open as the compute road leaves them, and a dialog with the status line.
#pragma once
#include <string>

#include "runtime/text.h"
#include "tests/support/reports.h"
#include "toolkit/toolkit.h"

namespace woj::test {

class EccentricTensionTest : public ReportUnitsTest {
protected:
    void SetUp() override {
        ReportUnitsTest::SetUp();
        tk::overrideResource("dialogs/989.dlg",
                             "DIALOG 989 \"test\" 300 200\n"
                             "EDIT 1025 \"x\" 5 5 200 12\n"
                             "[Checks]\n[Menus]\n[Ranges]\n[Fonts]\n[Formats]\n");
        WDialogLoad(989);
    }
    void TearDown() override {
        tk::clearResourceOverrides();
        ReportUnitsTest::TearDown();
    }
    static std::string status() {
        std::string s;
        WDialogGetString(1025, s);
        return trimRight(s);
    }
};

}  // namespace woj::test
