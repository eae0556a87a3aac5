// The prestressed calculations' view of the system: both report files open
// as the compute road leaves them, and a dialog with the fields they touch.
#pragma once
#include <string>

#include "runtime/text.h"
#include "tests/support/reports.h"
#include "toolkit/toolkit.h"

namespace woj::test {

class PrestressedTest : public ReportUnitsTest {
protected:
    void SetUp() override {
        ReportUnitsTest::SetUp();
        // A stand-in dialog with the status line and the list fields.
        tk::overrideResource("dialogs/990.dlg",
                             "DIALOG 990 \"test\" 300 200\n"
                             "EDIT 1025 \"x\" 5 5 200 12\n"
                             "COMBOBOX 1035 \"\" 5 20 60 80\n"
                             "COMBOBOX 1037 \"\" 5 35 60 80\n"
                             "COMBOBOX 1039 \"\" 5 50 60 80\n"
                             "COMBOBOX 1051 \"\" 5 65 60 80\n"
                             "COMBOBOX 1036 \"\" 5 80 60 80\n"
                             "IMAGE 1003 \"\" 100 20 150 150\n"
                             "[Checks]\n[Menus]\n[Ranges]\n[Fonts]\n[Formats]\n");
        WDialogLoad(990);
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
