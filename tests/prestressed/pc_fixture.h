// The prestressed calculations' view of the system: both report files open
// as the compute road leaves them, a dialog with the fields they touch, and
// the headless toolkit recording message boxes.
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "runtime/text.h"
#include "runtime/units.h"
#include "tests/support/fixture.h"
#include "toolkit/headless.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace woj::test {

class PrestressedTest : public SandboxTest {
protected:
    static constexpr const char* kOut = "D:\\ZORERIR\\pc.OUT";
    static constexpr const char* kTex = "D:\\ZORERIR\\pc.tex";

    void SetUp() override {
        tk::model().reset();
        tk::model().setFrontEnd(&fe);
        // A stand-in dialog with the status line and a few list fields.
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
        ASSERT_EQ(openWrite(8, kOut), IOS_OK);
        ASSERT_EQ(openWrite(9, kTex), IOS_OK);
    }
    void TearDown() override {
        closeAllUnits();
        tk::clearResourceOverrides();
        tk::model().setFrontEnd(nullptr);
        tk::model().reset();
    }

    // The whole file (GBK, as the literals here are), closing the unit first.
    std::string report(int unit) {
        closeUnit(unit);
        return Sandbox::read(box.host(unit == 8 ? kOut : kTex));
    }
    // Its records, without the CR LF.
    std::vector<std::string> lines(int unit) {
        std::vector<std::string> out;
        std::string all = report(unit), line;
        std::istringstream in(all);
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            out.push_back(line);
        }
        return out;
    }
    static std::string status() {
        std::string s;
        WDialogGetString(1025, s);
        return trimRight(s);
    }

    tk::HeadlessFrontEnd fe;
};

// True when `needle` is one of the records.
inline bool hasLine(const std::vector<std::string>& ls, const std::string& needle) {
    for (const auto& l : ls)
        if (l == needle) return true;
    return false;
}

}  // namespace woj::test
