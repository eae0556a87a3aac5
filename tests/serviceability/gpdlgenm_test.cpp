// Dialog 128 through the shell: 204's command fills it, the compute button
// reads, checks and saves it, then designs; 206 shares the routine.
#include "tests/shell/shell_fixture.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

class EnmDialog : public ShellTest {
protected:
    static int32_t listEntry(int32_t field) {
        int32_t n = 0;
        WDialogGetMenu(field, n);
        return n;
    }
    static int32_t checkBox(int32_t field) {
        int32_t v = -1;
        WDialogGetCheckBox(field, v);
        return v;
    }
    static std::string shown(int32_t field) { return trimLeft(trimRight(fieldText(field))); }
    static std::string trimLeft(const std::string& s) { return s.substr(std::min(s.find_first_not_of(' '), s.size())); }
    void savedFile(const std::string& name, const std::string& text) {
        Sandbox::write(box.host("D:\\ZORERIR\\" + name), text);
    }
    void open204() { event(MenuSelect, 40044); }
    // 206 has no command: dialog 128 opened as 204's, then filled for 206.
    void open206() {
        open204();
        step([](tk::Model&) {
            wojState().KEYID = 206;
            CalcContext c{wojState().NPATH, wojState().PATH, wojState().KEYID, wojState().IERR, wojState().JD,
                          wojState().JZS};
            findCalculation(206)->fill(c);
        });
    }
    void compute() { event(PushButton, 1123); }
};

const char* const kHeading = " 这是ZUN屏幕交互输入形成的输入数据文件";

TEST_F(EnmDialog, DefaultsComputeToTheCompressionMessage) {
    open204();
    step([](tk::Model& m) {
        EXPECT_EQ(m.currentDialogId(), 128);
        EXPECT_EQ(shown(1086), "400");
        EXPECT_EQ(shown(1089), "600");
        EXPECT_EQ(shown(1042), "40");
        EXPECT_EQ(listEntry(1035), 2);
        EXPECT_EQ(listEntry(1036), 2);
        EXPECT_EQ(checkBox(1060), 0);
        const tk::DisplayList* canvas = m.dialogCanvas(128);
        ASSERT_NE(canvas, nullptr);
        EXPECT_FALSE(canvas->items.empty());   // the defaults' preview
    });
    compute();
    step([](tk::Model&) {
        EXPECT_EQ(trimRight(fieldText(1025)), "偏心受压要用其他菜单项计算");
        EXPECT_NE(fieldText(1028).find(" 偏心受压要用其他菜单项计算"), std::string::npos);
    });
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(front.messages().empty());
    EXPECT_EQ(project("woj-0204.TXT"),
              "    40,   400,   600,    25,   400,     0,        0.00,        0.00,        0.00,        1,"
              "     0.000\r\n" + std::string(kHeading) + "\r\n");
    const std::string brief = project("单偏拉非对称筋柱.OUT");
    EXPECT_EQ(brief.rfind(" 非对称配筋矩形偏心受拉构件承载力计算\r\n", 0), 0u);
    EXPECT_NE(project("zun0205.tex").find("\\end{document}\r\n"), std::string::npos);
}

// Each rejected field: its box, the error report, and the file saved anyway.
TEST_F(EnmDialog, InputChecks) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, const char*>> edits;
        int32_t concrete = 2, steel = 2;
        std::vector<std::string> boxes;
        bool computes;
    };
    const std::string err = "错误！ | ";
    const std::vector<Case> cases = {
        {"b 49", {{1086, "49"}}, 2, 2, {err + "输入的 b 不能小于允许值 50 mm！"}, false},
        {"b 50 passes", {{1086, "50"}, {1089, "200"}}, 2, 2, {}, true},
        {"h 49", {{1089, "49"}, {1042, "20"}}, 2, 2, {err + "输入的 h 不能小于允许值 50 mm！"}, false},
        {"a 0", {{1042, "0"}}, 2, 2, {err + "钢筋中心至混凝土近边距离a不能是 0 ！"}, false},
        {"a 50 with h 101", {{1089, "101"}, {1042, "50"}}, 2, 2,
         {err + "钢筋中心至混凝土近边距离a不能大于等于h/2 ！"}, false},
        {"a 50 with h 102 passes", {{1089, "102"}, {1042, "50"}}, 2, 2, {}, true},
        {"C20 only warns", {}, 1, 2, {err + "钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, true},
        {"500 with C25", {}, 2, 3, {err + "HRB500及以上钢筋不应用于混凝土强度等级低于C30 ！"}, false},
        {"600 with C30 passes", {}, 3, 4, {}, true},
    };
    static std::size_t mark = 0;
    for (const Case& c : cases) {
        step([this](tk::Model&) { mark = front.messages().size(); });
        open204();
        step([&c](tk::Model& m) {
            for (const auto& [field, text] : c.edits) EXPECT_TRUE(m.userEdit(field, text));
            EXPECT_TRUE(m.userChooseList(1035, c.concrete));
            EXPECT_TRUE(m.userChooseList(1036, c.steel));
        });
        compute();
        step([this, &c](tk::Model& m) {
            SCOPED_TRACE(c.name);
            if (c.computes) EXPECT_NE(trimRight(fieldText(1025)), kInputError);
            else EXPECT_EQ(trimRight(fieldText(1025)), kInputError);
            const std::vector<std::string> all = boxes();
            EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end()), c.boxes);
            // Inputs that failed a check are not saved.
            const auto saved = box.host("D:\\ZORERIR\\woj-0204.TXT");
            EXPECT_EQ(std::filesystem::exists(saved), c.computes);
            std::filesystem::remove(saved);
            forgetTypedInputs();   // nor what the last case typed
            EXPECT_TRUE(m.userPress(2));
        });
    }
    EXPECT_EQ(run(), 0);
}

// What was entered comes back on the next opening, large values included.
TEST_F(EnmDialog, SaveAndRestore) {
    open204();
    step([](tk::Model& m) {
        EXPECT_TRUE(m.userEdit(1086, "300"));
        EXPECT_TRUE(m.userEdit(1089, "500"));
        EXPECT_TRUE(m.userEdit(1042, "35"));
        EXPECT_TRUE(m.userEdit(1015, "1234567.89"));
        EXPECT_TRUE(m.userEdit(1019, "600.5"));
        EXPECT_TRUE(m.userEdit(1021, "-0.75"));
        EXPECT_TRUE(m.userChooseList(1035, 5));
        EXPECT_TRUE(m.userChooseList(1036, 3));
    });
    compute();
    step([](tk::Model& m) {
        EXPECT_NE(trimRight(fieldText(1025)), kInputError);
        EXPECT_TRUE(m.userPress(2));
    });
    open204();
    step([](tk::Model& m) {
        EXPECT_EQ(shown(1086), "300");
        EXPECT_EQ(shown(1089), "500");
        EXPECT_EQ(shown(1042), "35");
        EXPECT_EQ(shown(1015), "1234567.88");   // single precision keeps what it can
        EXPECT_EQ(shown(1019), "600.5");
        EXPECT_EQ(shown(1021), "-0.750");
        EXPECT_EQ(listEntry(1035), 5);
        EXPECT_EQ(listEntry(1036), 3);
        EXPECT_EQ(checkBox(1060), 0);
        const tk::DisplayList* canvas = m.dialogCanvas(128);
        ASSERT_NE(canvas, nullptr);
        EXPECT_FALSE(canvas->items.empty());
    });
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(front.messages().empty());
}

// A short or damaged saved file falls back to the defaults with one warning.
TEST_F(EnmDialog, DamagedSavedFileGivesTheDefaults) {
    const std::vector<std::string> texts = {
        "    40,   300,\r\n",
        "    40,   300,   ***,    25,   400,     0,  0.00,  0.00,  0.00,  1,  0.000\r\n"};
    for (const std::string& text : texts) {
        step([this, text](tk::Model&) { savedFile("woj-0204.TXT", text); });
        open204();
        step([](tk::Model& m) {
            EXPECT_EQ(shown(1086), "400");
            EXPECT_EQ(listEntry(1035), 2);
            EXPECT_TRUE(m.userPress(2));
        });
    }
    EXPECT_EQ(run(), 0);
    const std::string warning = "警告！ | 输入数据文件D:\\ZORERIR\\woj-0204.TXT不完整或有误，已改用缺省数据！";
    EXPECT_EQ(boxes(), (std::vector<std::string>{warning, warning}));
}

// 204 hides the seismic box, but a saved KZ = 1 still sets it, and then
// unequal areas are refused.
TEST_F(EnmDialog, SavedSeismicFlagWithUnequalAreasIsRefused) {
    savedFile("woj-0204.TXT", "    40,   400,   600,    30,   400,     1,      500.00,      500.05,      800.00,"
                              "        1,    80.000\r\n");
    open204();
    step([](tk::Model&) { EXPECT_EQ(checkBox(1060), 1); });
    compute();
    step([](tk::Model& m) {
        EXPECT_NE(trimRight(fieldText(1025)), kInputError);   // within 0.1 mm2
        EXPECT_TRUE(m.userEdit(1019, "501.0"));
    });
    compute();
    step([](tk::Model&) { EXPECT_EQ(trimRight(fieldText(1025)), kInputError); });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(boxes(), std::vector<std::string>{"错误！ | 抗震计算仅用于A's=As的情况！"});
}

// 206 has no command: the compute road reaches it with dialog 128 open and
// its own saved file and reports.
TEST_F(EnmDialog, CheckSharesTheDialog) {
    savedFile("woj-0206.TXT", "    40,   400,   600,    30,   400,     0,     1000.00,      500.00,      500.00,"
                              "        1,    50.000\r\n");
    open206();
    step([](tk::Model&) { EXPECT_EQ(shown(1017), "1000.0"); });
    compute();
    step([](tk::Model&) { EXPECT_EQ(trimRight(fieldText(1025)), "小偏心受拉e0=100.0 mm; Nu=520.00kN≥N满足。"); });
    EXPECT_EQ(run(), 0);
    EXPECT_NE(project("矩形受拉构件复核.out").find(" 小偏心受拉e0=   100.0 mm; Nu=      520.00kN≥N满足。"), std::string::npos);
    EXPECT_NE(project("zun0206.tex").find("woj0206.pdf"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(box.host("D:\\ZORERIR\\woj-0204.TXT")));
}

// The resource's lc field (1057) is nobody's input in 206 any more than in
// 204: the read takes LC as 1 whatever it holds, and the check of a member in
// tension has no length. Opened as the shell opens 206 (no command), the fill
// hides it and blanks its label, as 204's command does; nobody types into it,
// and the saved inputs hold LC 1.
TEST_F(EnmDialog, CheckHidesTheLengthNobodyReads) {
    savedFile("woj-0206.TXT", "    40,   400,   600,    30,   400,     0,     1000.00,      500.00,      500.00,"
                              "        1,    50.000\r\n");
    step([](tk::Model& m) {
        openLibraryDialog(128, 206, wojState());
        const tk::Dialog* d = m.currentDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->id, 128);
        EXPECT_EQ(d->field(1057)->state, tk::FieldState::Hidden);
        EXPECT_EQ(trimRight(fieldText(1006)), "");
        EXPECT_FALSE(m.userEdit(1057, "abc"));
        EXPECT_FALSE(m.userEdit(1057, "-3"));
        // what the shell showed of 206 before: As, A's and the seismic box
        EXPECT_EQ(d->field(1017)->state, tk::FieldState::Enabled);
        EXPECT_EQ(d->field(1060)->state, tk::FieldState::Enabled);
    });
    compute();
    step([](tk::Model&) { EXPECT_EQ(trimRight(fieldText(1025)), "小偏心受拉e0=100.0 mm; Nu=520.00kN≥N满足。"); });
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(boxes().empty());
    EXPECT_NE(project("woj-0206.TXT").find(",        1,    50.000"), std::string::npos);
}

// Calculation 204 through the dialog, a moment of each sign (250 x 600, a 40,
// C30, steel 400: fy 360, h0 - a = 520; 0.002bh = 300 > 0.45 ft bh/fy =
// 268.1). N 500, M 130: e0 = 260 = h/2 - a, small tension with e = 0, so
// A's = 0 and As = 500000 x 520 / (360 x 520) = 1388.9; the reports adopt
// A's = 300 and the field said A's 0.0: it says 300. M -130 designs the
// same bars on the other faces. M 200: e0 400, large tension, A's at its
// minimum 300, x < 2a, As = 500000 x 660 / 187200 = 1762.8. M -200 is large
// tension with N beyond the A's face, refused naming M (e, x and both areas
// came out below zero).
TEST_F(EnmDialog, DesignByTheSignOfTheMoment) {
    struct Case {
        const char* M;
        const char* status;
    };
    const Case cases[] = {
        {"130", "小偏心受拉A\"s=300.0(最小配筋); As=1388.9mm^2"},
        {"-130", "小偏心受拉A\"s=1388.9; As=300.0(最小配筋)mm^2"},
        {"200", "大偏心受拉A\"s=300.0; As=1762.8mm^2"},
        {"-200", "M＜0且属大偏心受拉：As为靠近轴向拉力一侧的钢筋，请将M取正值计算！"},
    };
    for (const Case& c : cases) {
        open204();
        step([&](tk::Model& m) {
            EXPECT_TRUE(m.userEdit(1086, "250"));
            EXPECT_TRUE(m.userEdit(1015, "500"));
            EXPECT_TRUE(m.userEdit(1021, c.M));
            WDialogPutMenu(1035, {"C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60", "C65", "C70", "C75",
                                  "C80"}, 3, 13, 3);
        });
        compute();
        step([&](tk::Model& m) {
            EXPECT_EQ(trimRight(fieldText(1025)), c.status) << c.M;
            EXPECT_TRUE(m.userPress(2));
        });
    }
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(front.messages().empty());
}

// Calculation 206 through the dialog: As 1000, A's 500, N 100, M -100:
// e0 = -1000 puts N beyond the A's face, the large case with the faces
// exchanged: As 500 near N, A's 1000, e = 740, e' = 1260, xi < 0, so
// Nu = 360 x 500 x 520 / 1260 = 74.29 kN < 100 (the small case gave
// e' = -740 and Nu = -252.97 kN); the same member with M +100 and the bars
// the other way round gives the same.
TEST_F(EnmDialog, CheckByTheSignOfTheMoment) {
    const char* const saved[] = {
        "    40,   400,   600,    30,   400,     0,     1000.00,      500.00,      100.00,        1,  -100.000\r\n",
        "    40,   400,   600,    30,   400,     0,      500.00,     1000.00,      100.00,        1,   100.000\r\n"};
    for (const char* text : saved) {
        step([this, text](tk::Model&) { savedFile("woj-0206.TXT", text); });
        open206();
        compute();
        step([](tk::Model& m) {
            EXPECT_EQ(trimRight(fieldText(1025)), "大偏拉e0=1000.0mm;Nu=74.29kN＜N不满足。");
            EXPECT_TRUE(m.userPress(2));
        });
    }
    EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace woj::test
