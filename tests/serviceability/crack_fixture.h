// The crack-width calculations' view of the system: both report files open
// as the compute road leaves them, and a dialog with the status line.
#pragma once
#include <string>

#include "runtime/text.h"
#include "tests/support/reports.h"
#include "toolkit/toolkit.h"

namespace woj::test {

class CrackTest : public ReportUnitsTest {
protected:
    void SetUp() override {
        ReportUnitsTest::SetUp();
        tk::overrideResource("dialogs/990.dlg",
                             "DIALOG 990 \"test\" 300 200\n"
                             "EDIT 1025 \"x\" 5 5 200 12\n"
                             "COMBOBOX 1036 \"\" 5 20 60 80\n"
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
    // The records of `unit` that contain `piece`.
    std::vector<std::string> linesWith(int unit, const std::string& piece) {
        std::vector<std::string> out;
        for (const std::string& l : lines(unit))
            if (l.find(piece) != std::string::npos) out.push_back(l);
        return out;
    }
};

}  // namespace woj::test
