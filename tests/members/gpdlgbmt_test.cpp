// The flanged-beam dialog routine on dialog 105: fill from the saved inputs
// or the defaults, read and check every field, save and restore per
// calculation number, and the preview it draws.
#include <filesystem>
#include <string>
#include <vector>

#include "shell/options.h"
#include "members/gpdlgbmt.h"
#include "runtime/format.h"
#include "runtime/units.h"
#include "tests/support/fields.h"
#include "tests/support/fixture.h"
#include "toolkit/headless.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

class Gpdlgbmt : public SandboxTest {
protected:
    struct Vars {
        int32_t DZ = 0, IERR = -1, Bb = 0, Hb = 0, CC = 0, Fy = 0, FYBAR = 0, a = 0, ABAR = 0, bf = 0;
        REAL hf, ASBAR, M;
    };

    void SetUp() override {
        tk::model().reset();
        tk::model().setFrontEnd(&fe);
        open();
    }
    void TearDown() override {
        closeAllUnits();
        tk::model().setFrontEnd(nullptr);
        tk::model().reset();
    }
    // A freshly loaded dialog 105, as the shell shows it.
    void open() {
        WDialogLoad(105);
        WDialogSelect(105);
    }
    void dialog(int32_t mode, int32_t keyid, Vars& v) {
        GPDLGBMT(mode, NPATH, PATH, v.DZ, keyid, v.IERR, v.Bb, v.Hb, v.CC, v.Fy, v.FYBAR, v.a, v.ABAR, v.bf, v.hf,
                 v.ASBAR, v.M);
    }
    Vars fill(int32_t keyid) {
        Vars v;
        dialog(1, keyid, v);
        return v;
    }
    Vars read(int32_t keyid) {
        Vars v;
        dialog(0, keyid, v);
        return v;
    }
    // The checked inputs of a T beam: 250 x 600 under a flange 600 x 120,
    // a 40, a' 35, A'_s 402, M 150, C30, bars 400 and 335, seismic.
    static void enterValid() {
        WDialogPutInteger(1086, 250);
        WDialogPutInteger(1089, 600);
        WDialogPutInteger(1042, 600);
        WDialogPutReal(1019, 120.0, "(F9.1)");
        WDialogPutInteger(1057, 40);
        WDialogPutInteger(1059, 35);
        WDialogPutReal(1021, 402.0, "(F9.1)");
        WDialogPutReal(1015, 150.5, "(F11.2)");
        WDialogPutMenu(1035, concreteGradeTexts(), 3, 13, 3);
        WDialogPutMenu(1036, steelGradeTexts(), 3, 6, 4);
        WDialogPutMenu(1037, steelGradeTexts(), 3, 6, 3);
        WDialogPutCheckBox(1060, 1);
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> out;
        for (const auto& m : fe.messages()) out.push_back(m.title + " | " + m.text);
        return out;
    }
    std::string saved(const char* name) const { return Sandbox::read(box.host(std::string("D:\\ZORERIR\\") + name)); }
    static const tk::DisplayList& canvas() { return tk::model().currentDialog()->field(1003)->canvas; }
    static size_t barDots() {
        size_t n = 0;
        for (const auto& it : canvas().items)
            if (it.kind == tk::DrawKind::Circle && it.radius == 12.0) ++n;
        return n;
    }

    int32_t NPATH = 11;
    PathText PATH{"D:\\ZORERIR\\"};
    tk::HeadlessFrontEnd fe;
};

// No saved inputs: the built-in defaults, no preview, the flange labels
// rewritten with the double quote as the prime.
TEST_F(Gpdlgbmt, FillWithoutSavedInputs) {
    auto v = fill(105);
    EXPECT_EQ(v.IERR, 0);
    EXPECT_EQ(v.DZ, 0);
    EXPECT_EQ(integer(1086), 200);
    EXPECT_EQ(integer(1089), 500);
    EXPECT_EQ(menuIndex(1035), 2);
    EXPECT_EQ(tk::model().currentDialog()->field(1035)->entries.size(), 13u);
    EXPECT_EQ(menuIndex(1036), 2);
    EXPECT_EQ(menuIndex(1037), 2);
    EXPECT_EQ(tk::model().currentDialog()->field(1037)->entries.size(), 6u);
    EXPECT_EQ(integer(1057), 40);
    EXPECT_EQ(integer(1059), 40);
    int32_t tick = -1;
    WDialogGetCheckBox(1060, tick);
    EXPECT_EQ(tick, 0);
    EXPECT_EQ(text(1016), "b\"");
    EXPECT_EQ(text(1018), "f");
    EXPECT_EQ(text(1020), "f");
    EXPECT_EQ(text(1022), "h\"");
    EXPECT_EQ(canvas().clears, 0u);
    EXPECT_TRUE(fe.messages().empty());
}

// Each calculation saves its own file and gets its own inputs back; 107 and
// 108 (the top narrower than the bottom) keep theirs apart from 105 and 106.
TEST_F(Gpdlgbmt, SaveAndRestorePerCalculation) {
    struct Case { int32_t keyid; const char* file; int32_t bf; const char* record; };
    const Case cases[] = {
        {105, "woj-0105.TXT", 600, " 250, 600,30,400,335,1,      150.50, 40, 35,       402.0, 600,     120.0"},
        {106, "woj-0106.TXT", 500, " 250, 600,30,400,335,1,      150.50, 40, 35,       402.0, 500,     120.0"},
        {107, "woj-0107.TXT", 200, " 250, 600,30,400,335,1,      150.50, 40, 35,       402.0, 200,     120.0"},
        {108, "woj-0108.TXT", 150, " 250, 600,30,400,335,1,      150.50, 40, 35,       402.0, 150,     120.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyid);
        open();
        enterValid();
        WDialogPutInteger(1042, c.bf);
        auto v = read(c.keyid);
        EXPECT_EQ(v.IERR, 0);
        EXPECT_FALSE(isOpen(5));
        EXPECT_EQ(saved(c.file), std::string(c.record) + "\r\n 这是ZUN-BMT屏幕交互输入形成的输入数据文件\r\n" +
                                     " Bb,Hb,CC,Fy,F\"y,DZ,M,a,a\",A\"s,bf,hf\r\n");
    }
    EXPECT_TRUE(fe.messages().empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyid);
        open();
        auto v = fill(c.keyid);
        EXPECT_FALSE(isOpen(5));
        EXPECT_EQ(v.Bb, 250);
        EXPECT_EQ(v.bf, c.bf);
        EXPECT_EQ(v.DZ, 1);
        EXPECT_EQ(double(v.M), 150.5);
        EXPECT_EQ(integer(1086), 250);
        EXPECT_EQ(integer(1089), 600);
        EXPECT_EQ(integer(1042), c.bf);
        EXPECT_EQ(integer(1057), 40);
        EXPECT_EQ(integer(1059), 35);
        EXPECT_EQ(text(1015), "150.50");
        EXPECT_EQ(text(1019), "120.0");
        EXPECT_EQ(text(1021), "402.0");
        EXPECT_EQ(menuIndex(1035), 3);
        EXPECT_EQ(menuIndex(1036), 4);
        EXPECT_EQ(menuIndex(1037), 3);
        int32_t tick = 0;
        WDialogGetCheckBox(1060, tick);
        EXPECT_EQ(tick, 1);
        EXPECT_GT(canvas().clears, 0u);
    }
}

// A number the dialog does not serve has no file: nothing is read or
// replaced, whatever PATH named last.
TEST_F(Gpdlgbmt, OtherNumbersTouchNoFile) {
    enterValid();
    PATH.setSlice(12, 31, "woj-0105.TXT");
    Sandbox::write(box.host("D:\\ZORERIR\\woj-0105.TXT"), "kept\r\n");
    read(109);
    EXPECT_EQ(saved("woj-0105.TXT"), "kept\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(box.host("D:\\ZORERIR\\")), {}), 1);
    open();
    auto v = fill(109);
    EXPECT_EQ(integer(1086), 200);
    EXPECT_EQ(v.DZ, 0);
}

// A saved file that cannot be read back gives one warning and the
// defaults (the check box cleared); a seismic flag 0 clears it, any value but 1
// leaves it as it was.
TEST_F(Gpdlgbmt, FillFromOddFiles) {
    struct Case { const char* content; bool damaged; int32_t tickBefore, tickAfter; };
    const Case cases[] = {
        {" 250, 600,30\r\n", true, 1, 0},
        {" 250, 600,30,400,335,x,      150.50, 40, 35,       402.0, 600,     120.0\r\n", true, 1, 0},
        {" 250, 600,30,400,335,2,      150.50, 40, 35,       402.0, 600,     120.0\r\n", false, 1, 1},
        {" 250, 600,30,400,335,0,      150.50, 40, 35,       402.0, 600,     120.0\r\n", false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        fe.clearLog();
        Sandbox::write(box.host("D:\\ZORERIR\\woj-0105.TXT"), c.content);
        open();
        WDialogPutCheckBox(1060, c.tickBefore);
        fill(105);
        EXPECT_FALSE(isOpen(5));
        int32_t tick = -1;
        WDialogGetCheckBox(1060, tick);
        EXPECT_EQ(tick, c.tickAfter);
        if (c.damaged) {
            ASSERT_EQ(fe.messages().size(), 1u);
            EXPECT_EQ(fe.messages()[0].title, "警告！");
            EXPECT_EQ(integer(1086), 200);
        } else {
            EXPECT_TRUE(fe.messages().empty());
            EXPECT_EQ(integer(1086), 250);
        }
    }
}

// Every check of the read mode: its boxes, the error count, and the flange
// width it corrects.
TEST_F(Gpdlgbmt, ReadChecks) {
    struct Case {
        const char* name;
        int32_t keyid;
        void (*set)();
        std::vector<std::string> boxes;
        int32_t IERR;
        int32_t bf;   // as read and saved
    };
    const Case cases[] = {
        {"valid", 105, [] {}, {}, 0, 600},
        {"no moment", 105, [] { WDialogPutReal(1015, 0.00005, "(F11.5)"); },
         {"严重错误! | 输入的弯矩设计值应大于零！"}, 1, 600},
        {"no tension bars", 106, [] { WDialogPutReal(1015, 0.0, "(F11.2)"); },
         {"严重错误! | 输入的纵筋截面积值应大于零！"}, 1, 600},
        {"nothing for 107", 107, [] { WDialogPutReal(1015, 0.0, "(F11.2)"); WDialogPutInteger(1042, 200); }, {}, 1,
         200},
        {"flange width without thickness", 105, [] { WDialogPutReal(1019, 0.0, "(F9.1)"); },
         {"错误！ | b'f与h'f应同为0或同＞0！"}, 1, 600},
        // a thickness is given above 0, as in every flanged dialog
        {"thin flange", 105, [] { WDialogPutReal(1019, 0.05, "(F9.2)"); }, {}, 0, 600},
        {"thin flange without width", 105,
         [] { WDialogPutInteger(1042, 0); WDialogPutReal(1019, 0.05, "(F9.2)"); },
         {"错误！ | b'f与h'f应同为0或同＞0！", "错误！ | 翼缘宽度不得小于腹板宽度！set bf=b"}, 1, 250},
        {"flange thickness without width", 105, [] { WDialogPutInteger(1042, 0); },
         {"错误！ | b'f与h'f应同为0或同＞0！", "错误！ | 翼缘宽度不得小于腹板宽度！set bf=b"}, 1, 250},
        {"no flange: raised to b", 105, [] { WDialogPutInteger(1042, 0); WDialogPutReal(1019, 0.0, "(F9.1)"); },
         {"错误！ | 翼缘宽度不得小于腹板宽度！set bf=b"}, 0, 250},
        {"flange narrower than the web", 106, [] { WDialogPutInteger(1042, 240); },
         {"错误！ | 翼缘宽度不得小于腹板宽度！set bf=b"}, 0, 250},
        {"top wider than the bottom", 108, [] { WDialogPutInteger(1042, 260); },
         {"错误！ | 凸或凹形截面上部宽度不得大于下部宽度！set bf=b"}, 0, 250},
        {"narrow", 105, [] { WDialogPutInteger(1086, 49); WDialogPutInteger(1042, 49); },
         {"错误！ | 输入的 b 不能小于允许值 50 mm！"}, 1, 49},
        {"shallow", 105, [] { WDialogPutInteger(1089, 49); WDialogPutReal(1019, 20.0, "(F9.1)"); WDialogPutInteger(1057, 30); },
         {"错误！ | 输入的 h 不能小于允许值 50 mm！"}, 1, 600},
        {"narrow and shallow count two", 105,
         [] { WDialogPutInteger(1086, 49); WDialogPutInteger(1042, 49); WDialogPutInteger(1089, 49);
              WDialogPutReal(1019, 20.0, "(F9.1)"); WDialogPutInteger(1057, 30); },
         {"错误！ | 输入的 b 不能小于允许值 50 mm！", "错误！ | 输入的 h 不能小于允许值 50 mm！"}, 2, 49},
        {"a later check sets the count to one", 105,
         [] { WDialogPutInteger(1086, 49); WDialogPutInteger(1042, 49); WDialogPutInteger(1089, 49);
              WDialogPutReal(1019, 20.0, "(F9.1)"); WDialogPutInteger(1057, 0); },
         {"错误！ | 输入的 b 不能小于允许值 50 mm！", "错误！ | 输入的 h 不能小于允许值 50 mm！",
          "错误！ | 钢筋中心至混凝土近边距离不能是 0 ！"}, 1, 49},
        {"flange thicker than the beam", 105, [] { WDialogPutInteger(1089, 100); WDialogPutReal(1019, 120.0, "(F9.1)"); },
         {"错误！ | 翼缘厚度应小于于截面高度！"}, 0, 600},
        {"C20", 105, [] { WDialogPutMenu(1035, concreteGradeTexts(), 3, 13, 1); },
         {"错误！ | 钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, 0, 600},
        {"a zero", 105, [] { WDialogPutInteger(1057, 0); }, {"错误！ | 钢筋中心至混凝土近边距离不能是 0 ！"}, 1, 600},
        {"h below a", 105, [] { WDialogPutInteger(1057, 700); }, {"错误！ | h不能小于 a ！"}, 1, 600},
        {"A's without a'", 105, [] { WDialogPutInteger(1059, 0); }, {"错误！ | A's＞0，a's不能等于0！"}, 1, 600},
        {"A's of 0.05 without a'", 105, [] { WDialogPutInteger(1059, 0); WDialogPutReal(1021, 0.05, "(F9.2)"); },
         {"错误！ | A's＞0，a's不能等于0！"}, 1, 600},
        {"a' without A's", 105, [] { WDialogPutReal(1021, 0.0, "(F9.1)"); }, {"错误！ | A's=0.0，a'应填 0 ！"}, 1, 600},
        {"500 bars in C25", 105,
         [] { WDialogPutMenu(1035, concreteGradeTexts(), 3, 13, 2); WDialogPutMenu(1036, steelGradeTexts(), 3, 6, 5);
              WDialogPutMenu(1037, steelGradeTexts(), 3, 6, 6); },
         {"错误！ | 500级和以上钢筋不能用在低于C30混凝土中 ！", "错误！ | 500级和以上钢筋不能用在低于C30混凝土中 ！"}, 1,
         600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fe.clearLog();
        open();
        enterValid();
        c.set();
        auto v = read(c.keyid);
        EXPECT_EQ(boxes(), c.boxes);
        EXPECT_EQ(v.IERR, c.IERR);
        EXPECT_EQ(v.bf, c.bf);
        EXPECT_EQ(v.DZ, 1);
        // Saved whatever the count, with the corrected flange width.
        const std::string file = "woj-0" + std::to_string(c.keyid) + ".TXT";
        const std::string record = saved(file.c_str());
        EXPECT_EQ(record.substr(57, 4), fmtI(4, c.bf)) << record;
        if (std::string(c.name).rfind("flange width without", 0) == 0) {
            EXPECT_EQ(text(1025), "等待计算。。。");
        }
    }
    // The read mode opens no report: its warnings are boxes only.
    EXPECT_FALSE(std::filesystem::exists("fort.8"));
}

// What the dialog saves it reads back: after a read and its save, a fill
// from that file and a read again give no box, no error, the same values
// and the same file. A rectangle of 105 and 106 (b'f and h'f 0) is saved as
// b'f = b with h'f 0, which the next read refused as a width without its
// thickness; a top of 107 and 108 typed wider than the web is saved as b.
// b'f = b with h'f 0 typed is that rectangle too; a width with no thickness
// wider than the web is still refused, first and on reading back.
TEST_F(Gpdlgbmt, WhatItSavesItReadsBack) {
    struct Case {
        const char* name;
        int32_t keyid, bf;
        double hf;
        std::vector<std::string> firstBoxes;
        int32_t firstIERR, savedBf;
    };
    const std::string raised = "错误！ | 翼缘宽度不得小于腹板宽度！set bf=b";
    const std::string topNarrowed = "错误！ | 凸或凹形截面上部宽度不得大于下部宽度！set bf=b";
    const std::string halfGiven = "错误！ | b'f与h'f应同为0或同＞0！";
    const Case cases[] = {
        {"105 rectangle", 105, 0, 0.0, {raised}, 0, 250},
        {"106 rectangle", 106, 0, 0.0, {raised}, 0, 250},
        {"107 rectangle", 107, 0, 0.0, {}, 0, 0},
        {"108 rectangle", 108, 0, 0.0, {}, 0, 0},
        {"105 rectangle typed as b", 105, 250, 0.0, {}, 0, 250},
        {"108 rectangle typed as b", 108, 250, 0.0, {}, 0, 250},
        {"105 flange", 105, 600, 120.0, {}, 0, 600},
        {"106 flange as wide as the web", 106, 250, 120.0, {}, 0, 250},
        {"107 top", 107, 200, 120.0, {}, 0, 200},
        {"108 top typed wider than the web", 108, 260, 120.0, {topNarrowed}, 0, 250},
        {"105 flange of a tenth of a millimetre", 105, 600, 0.1, {}, 0, 600},
        {"105 thickness without a width", 105, 0, 120.0, {halfGiven, raised}, 1, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = "woj-0" + std::to_string(c.keyid) + ".TXT";
        fe.clearLog();
        open();
        enterValid();
        WDialogPutInteger(1042, c.bf);
        WDialogPutReal(1019, c.hf, "(F9.1)");
        const Vars first = read(c.keyid);
        EXPECT_EQ(boxes(), c.firstBoxes);
        EXPECT_EQ(first.IERR, c.firstIERR);
        EXPECT_EQ(first.bf, c.savedBf);
        const std::string saved1 = saved(file.c_str());
        fe.clearLog();
        open();
        fill(c.keyid);
        EXPECT_EQ(integer(1042), c.savedBf);
        const Vars again = read(c.keyid);
        EXPECT_EQ(boxes(), std::vector<std::string>{});
        EXPECT_EQ(again.IERR, 0);
        EXPECT_EQ(again.bf, first.bf);
        EXPECT_EQ(double(again.hf), double(first.hf));
        EXPECT_EQ(again.Bb, first.Bb);
        EXPECT_EQ(saved(file.c_str()), saved1);
    }
    // A width wider than the web without its thickness, as saved, is
    // refused again when read back: the rule's half-given flange.
    fe.clearLog();
    open();
    enterValid();
    WDialogPutReal(1019, 0.0, "(F9.1)");
    EXPECT_EQ(read(105).IERR, 1);
    open();
    fill(105);
    fe.clearLog();
    EXPECT_EQ(read(105).IERR, 1);
    EXPECT_EQ(boxes(), std::vector<std::string>{halfGiven});
}

// The preview: read mode draws the compression bars of 105 and 106 from
// the bar count (4 when A'_s > 0.1) and passes no area, fill mode passes
// two bars and A'_s; 107 and 108 draw them from the area alone. A'_s 0.05
// is two bars. h'_f 12.7 is drawn as 12: the flange's underside of the T
// 250 x 600 under 600 x 12 lies at 800 - 12.
TEST_F(Gpdlgbmt, Preview) {
    struct Case { int32_t keyid; bool readMode; double area; size_t bars; };
    const Case cases[] = {
        {105, true, 402.0, 4}, {105, false, 402.0, 2}, {107, true, 402.0, 2},
        {107, false, 402.0, 4}, {105, true, 0.05, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.keyid) + (c.readMode ? " read" : " fill") + " " + std::to_string(c.area));
        open();
        enterValid();
        WDialogPutInteger(1042, c.keyid >= 107 ? 200 : 600);
        WDialogPutReal(1021, c.area, "(F9.2)");
        read(c.keyid);
        if (!c.readMode) {
            open();
            fill(c.keyid);
        }
        EXPECT_EQ(barDots(), c.bars);
    }
    open();
    enterValid();
    WDialogPutReal(1019, 12.7, "(F9.1)");
    read(105);
    bool underside = false;
    for (const auto& it : canvas().items)
        if (it.kind == tk::DrawKind::Line && it.y[0] == 788.0 && it.y[1] == 788.0) underside = true;
    EXPECT_TRUE(underside);
}

}  // namespace
}  // namespace woj::test
