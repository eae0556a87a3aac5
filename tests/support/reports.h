// A calculation's surroundings in a test: both report files open on units
// 8 and 9 as the compute road leaves them, and the headless toolkit recording
// message boxes, the text window and pauses.
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "runtime/units.h"
#include "tests/support/fixture.h"
#include "toolkit/headless.h"
#include "toolkit/model.h"

namespace woj::test {

class ReportUnitsTest : public SandboxTest {
protected:
    static constexpr const char* kOut = "D:\\ZORERIR\\calc.OUT";
    static constexpr const char* kTex = "D:\\ZORERIR\\calc.tex";

    void SetUp() override {
        tk::model().reset();
        tk::model().setFrontEnd(&fe);
        ASSERT_EQ(openWrite(8, kOut), IOS_OK);
        ASSERT_EQ(openWrite(9, kTex), IOS_OK);
    }
    void TearDown() override {
        closeAllUnits();
        tk::model().setFrontEnd(nullptr);
        tk::model().reset();
    }
    // Open both units afresh, as for another run.
    void reopen() {
        ASSERT_EQ(openWrite(8, kOut), IOS_OK);
        ASSERT_EQ(openWrite(9, kTex), IOS_OK);
    }

    // Everything written so far to unit 8 or 9, as GBK bytes (the unit is closed).
    std::string report(int unit) {
        closeUnit(unit);
        return Sandbox::read(box.host(unit == 8 ? kOut : kTex));
    }
    // Its records, without the CR LF.
    std::vector<std::string> lines(int unit) {
        std::vector<std::string> out;
        std::istringstream in(report(unit));
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            out.push_back(line);
        }
        return out;
    }
    static std::string textWindow() { return tk::model().textWindow(); }
    static std::string statusPart3() { return tk::model().mainWindow().statusText[2]; }

    tk::HeadlessFrontEnd fe;
};

// True when `needle` is one of the records.
inline bool hasLine(const std::vector<std::string>& ls, const std::string& needle) {
    for (const auto& l : ls)
        if (l == needle) return true;
    return false;
}

}  // namespace woj::test
