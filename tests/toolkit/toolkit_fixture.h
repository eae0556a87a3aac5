// A fresh toolkit model on the headless front end for every test, with a
// small dialog resource written in the resource syntax.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "toolkit/headless.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace woj::test {

// UTF-8 text as the resource files hold it (u8 literals stay UTF-8 whatever
// the execution character set).
inline std::string_view utf8(std::u8string_view s) {
    return {reinterpret_cast<const char*>(s.data()), s.size()};
}

// Dialog 900: one field of every kind, with a field table of all five sections.
inline constexpr std::u8string_view kDialog900 =
    u8"DIALOG 900 \"WOJ-900测试\" 400 310\n"
    u8"FONT 8 \"MS Sans Serif\"\n"
    u8"# class      id    \"caption\"        x   y   w   h   [flags]\n"
    u8"GROUPBOX     1200  \"截面\"           5   5   180 80\n"
    u8"LTEXT        1201  \"b(mm)=\"         10  20  40  10\n"
    u8"INTEGEREDIT  1090  \"\"               52  18  40  12\n"
    u8"REALEDIT     1048  \"\"               52  32  40  12\n"
    u8"REALEDIT     1049  \"\"               52  44  40  12\n"
    u8"REALEDIT     1050  \"\"               52  56  40  12\n"
    u8"REALEDIT     1051  \"\"               - - - -\n"
    u8"INTEGERSPIN  1052  \"\"               52  68  40  12\n"
    u8"COMBOBOX     1040  \"\"               52  46  60  80\n"
    u8"CHECKBOX     1041  \"抗震\"            10  60  40  10\n"
    u8"RADIOBUTTON  1059  \"1\"              10  70  20  10  GROUP\n"
    u8"RADIOBUTTON  1060  \"2\"              32  70  20  10\n"
    u8"RADIOBUTTON  1061  \"a\"              10  80  20  10  GROUP\n"
    u8"RADIOBUTTON  1062  \"b\"              32  80  20  10\n"
    u8"IMAGE        1003  \"\"               200 5   190 150\n"
    u8"EDIT         1025  \"等待计算\"        5   160 180 12\n"
    u8"REPORT       1028  \"等待计算\"        5   200 390 100\n"
    u8"DEFPUSHBUTTON 1104 \"计算\"           200 160 50  14\n"
    u8"PUSHBUTTON   2     \"关闭\"           260 160 50  14\n"
    u8"PUSHBUTTON   1124  \"打开简报\"       320 160 60  14\n"
    u8"[Checks]\n"
    u8" 1041 0 \n"
    u8"[Menus]\n"
    u8"[Ranges]\n"
    u8" 1090 10 80 \n"
    u8" 1048 0.30000 1.0000 \n"
    u8" 1049 0.0000 0.34028E+039 \n"
    u8" 1052 1 2 \n"
    u8"[Fonts]\n"
    u8" 1025 12 宋体, 400 0 \n"
    u8" 1201 12 Times New Roman, 700 1 \n"
    u8"[Formats]\n"
    u8" 1048 (F4.2) \n"
    u8" 1050 (f7.3) \n";

class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override {
        tk::model().reset();
        tk::model().setFrontEnd(&front);
        tk::overrideResource("dialogs/900.dlg", utf8(kDialog900));
    }
    void TearDown() override {
        tk::model().setFrontEnd(nullptr);
        tk::model().reset();
        tk::clearResourceOverrides();
    }
    // Start the kit with field events reported, open the main window and
    // load and show dialog 900.
    void openDialog900() {
        WKitStart();
        WindowOpen2(39, 1000, 650, 30001, "WOJ");
        WKitOption(10, 1);
        WDialogLoad(900);
        WDialogShow(-1, 125, 0, 2);
    }
    static std::string text(int32_t field) {
        std::string s;
        WDialogGetString(field, s);
        return s;
    }
    static const tk::Field& field(int32_t id) {
        const tk::Field* f = tk::model().currentDialog()->field(id);
        EXPECT_NE(f, nullptr) << id;
        return *f;
    }
    tk::Event next() {
        tk::Event e;
        WEventWait(e.type, e.message.data());
        return e;
    }

    tk::HeadlessFrontEnd front;
};

}  // namespace woj::test
