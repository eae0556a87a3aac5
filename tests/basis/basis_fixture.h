// A calculation's view of the design basis: both report files open, the
// headless toolkit recording message boxes, the text window and pauses.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/units.h"
#include "tests/support/fixture.h"
#include "toolkit/headless.h"
#include "toolkit/model.h"

namespace woj::test {

class BasisTest : public SandboxTest {
protected:
    static constexpr const char* kOut = "D:\\ZORERIR\\basis.OUT";
    static constexpr const char* kTex = "D:\\ZORERIR\\basis.tex";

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

    // Everything written so far to unit 8 or 9 (the unit is closed).
    std::string report(int unit) {
        closeUnit(unit);
        return Sandbox::read(box.host(unit == 8 ? kOut : kTex));
    }
    static std::string textWindow() { return tk::model().textWindow(); }
    static std::string statusPart3() { return tk::model().mainWindow().statusText[2]; }

    tk::HeadlessFrontEnd fe;
};

}  // namespace woj::test
