// The axial column dialog (102) under calculation 202: the defaults, the
// read-mode checks, and the saved inputs in a file of their own.
#include "shell/options.h"
#include "columns/axial_dialog.h"
#include "tests/support/fields.h"
#include "tests/support/reports.h"

namespace woj::test {
namespace {

class AxialDialogTest : public ReportUnitsTest {
protected:
    static constexpr const char* kFolder = "D:\\ZORERIR\\";
    static constexpr const char* kSaved = "D:\\ZORERIR\\zun-0202.TXT";

    void SetUp() override {
        ReportUnitsTest::SetUp();
        WDialogLoad(102);
        WDialogSelect(102);
        PATH = kFolder;
    }

    struct Vars {
        int32_t NBAR = 4, IB = 0, IH = 0, ICC = 0, ISS = 0, LH0 = 0;
        REAL PJLMIN = 0.0f, ZL = 0.0f;
        int32_t IERR = -1;
    };
    void dialog(int32_t mode, Vars& v, int32_t keyid = 202) {
        BCCGPDLG(mode, NPATH, PATH, keyid, v.NBAR, v.IB, v.IH, v.ICC, v.ISS, v.LH0, v.PJLMIN, v.ZL, v.IERR);
    }
    // The fields as a user leaves them before pressing 计算.
    void type(int32_t b, int32_t h, int32_t l0, int32_t grade, int32_t steel, double area) {
        WDialogPutInteger(1057, b);
        WDialogPutInteger(1059, h);
        WDialogPutInteger(1042, l0);
        STCOMBCT(grade, 1035, concreteGradeTexts());
        STCOMBGJ(steel, 1036, steelGradeTexts());
        WDialogPutReal(1015, area);
    }
    // The boxes shown since the last mark().
    std::vector<std::string> boxes() const {
        std::vector<std::string> out;
        const auto& all = fe.messages();
        for (std::size_t i = mark_; i < all.size(); ++i) out.push_back(all[i].title + " | " + all[i].text);
        return out;
    }
    void mark() { mark_ = fe.messages().size(); }
    std::string saved() const { return Sandbox::read(box.host(kSaved)); }
    void save(const std::string& bytes) { Sandbox::write(box.host(kSaved), bytes); }

    int32_t NPATH = 11;
    PathText PATH;
    std::size_t mark_ = 0;
};

TEST_F(AxialDialogTest, WithoutSavedInputsTheDefaultsShowAndNothingIsDrawn) {
    Vars v;
    dialog(1, v);
    EXPECT_EQ(text(1057), "0");
    EXPECT_EQ(text(1059), "500");
    EXPECT_EQ(text(1042), "0");       // the resource's
    EXPECT_EQ(text(1015), "0.00");
    EXPECT_EQ(menuIndex(1035), 2);    // C25
    EXPECT_EQ(menuIndex(1036), 2);    // 300
    EXPECT_EQ(text(1016), "纵筋总面积A's/mm^2");   // the field holds the bar area here
    EXPECT_EQ(canvasItems(), 0u);
    EXPECT_TRUE(fe.messages().empty());
    EXPECT_EQ(v.IERR, 0);
}

// One box per failed check; only the height, the depth and the 500 grade
// in weak concrete stop the calculation. The inputs are saved every time.
TEST_F(AxialDialogTest, ReadModeChecksEveryField) {
    const std::string err = "错误！ | ";
    struct Case {
        const char* name;
        int32_t b, h, l0, grade, steel;
        std::vector<std::string> boxes;
        int32_t ierr;
    };
    const Case cases[] = {
        {"small circle only warns", 0, 250, 3000, 25, 300, {err + "圆截面直径 h 不宜小于 300 mm（仅提示，继续计算）!"}, 0},
        {"circle of 299 only warns", 0, 299, 3000, 30, 300, {err + "圆截面直径 h 不宜小于 300 mm（仅提示，继续计算）!"}, 0},
        {"circle of 300 passes", 0, 300, 3000, 30, 300, {}, 0},
        {"no height, too shallow", 300, 40, 0, 25, 300,
         {err + "柱高度lo不能是 0 ！", err + "输入的 h 不能小于允许值 50 mm！"}, 2},
        {"500 in C25", 300, 300, 3000, 25, 500, {err + "500级和以上钢筋不能用在低于C30混凝土中 ！"}, 1},
        {"500 in C30 passes", 300, 300, 3000, 30, 500, {}, 0},
        {"C20 only warns", 300, 300, 3000, 20, 300, {err + "钢筋混凝土结构构件，混凝土强度等级不能低于C25 ！"}, 0},
        {"h of 50 passes", 300, 50, 3000, 30, 400, {}, 0},
    };
    Vars fill;
    dialog(1, fill);
    for (const Case& c : cases) {
        mark();
        std::filesystem::remove(box.host(kSaved));
        type(c.b, c.h, c.l0, c.grade, c.steel, 2000.0);
        Vars v;
        dialog(0, v);
        EXPECT_EQ(boxes(), c.boxes) << c.name;
        EXPECT_EQ(v.IERR, c.ierr) << c.name;
        EXPECT_EQ(v.IB, c.b) << c.name;
        EXPECT_EQ(v.IH, c.h) << c.name;
        EXPECT_EQ(v.ICC, c.grade) << c.name;
        EXPECT_EQ(v.ISS, c.steel) << c.name;
        EXPECT_FALSE(saved().empty()) << c.name;
    }
}

// The compute road hands PATH over naming the sheet it holds open on unit 9:
// the inputs go to their own file all the same, never into the sheet.
TEST_F(AxialDialogTest, InputsAreSavedInTheirOwnFileNotTheOpenSheet) {
    Vars fill;
    dialog(1, fill);
    PATH = kTex;
    type(400, 300, 4200, 30, 400, 1884.0);
    Vars v;
    v.PJLMIN = 0.5f;
    dialog(0, v);
    EXPECT_EQ(v.IERR, 0);
    EXPECT_EQ(PATH.trimmed(), kSaved);
    EXPECT_EQ(saved(),
              "   400,   300,    30,   400,  4200,   0.50\r\n"
              "     1884.00\r\n"
              " 这是ZUN屏幕交互输入形成的输入数据文件\r\n"
              " IB,IH,ICC,ISS,LH0,PJLMIN\r\n"
              " ZL\r\n");
    EXPECT_TRUE(report(9).empty());
    EXPECT_EQ(v.NBAR, 4);         // read mode draws with what it was handed
    EXPECT_GT(canvasItems(), 0u);
}

TEST_F(AxialDialogTest, SavedInputsFillTheDialogAndDrawIt) {
    save("   400,   300,    30,   400,  4200,   0.50\r\n     1884.00\r\n");
    Vars v;
    dialog(1, v);
    EXPECT_EQ(v.IERR, 0);
    EXPECT_EQ(v.NBAR, 2);
    EXPECT_EQ(v.IB, 400);
    EXPECT_FLOAT_EQ(v.PJLMIN, 0.5f);
    EXPECT_EQ(text(1057), "400");
    EXPECT_EQ(text(1059), "300");
    EXPECT_EQ(text(1042), "4200");
    EXPECT_EQ(text(1015), "1884.00");
    EXPECT_EQ(menuIndex(1035), 3);   // C30
    EXPECT_EQ(menuIndex(1036), 4);   // 400
    EXPECT_GT(canvasItems(), 0u);
    EXPECT_TRUE(fe.messages().empty());
}

// A saved height of 0 and no bar area: both "严重错误!" boxes; only the
// height counts, and the area's box belongs to calculation 202 alone.
TEST_F(AxialDialogTest, SavedInputsThatCannotBeComputedAreNamed) {
    save("     0,   500,    25,   300,     0,   0.00\r\n        0.00\r\n");
    Vars v;
    dialog(1, v);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"严重错误! | 柱高度 lo 有误！", "严重错误! | 纵筋总面积A's不能小于等于0！"}));
    EXPECT_EQ(v.IERR, 1);
    mark();
    Vars other;
    dialog(1, other, 204);
    EXPECT_EQ(boxes(), std::vector<std::string>{"严重错误! | 柱高度 lo 有误！"});
}

TEST_F(AxialDialogTest, DamagedSavedInputsGiveTheDefaultsWithAWarning) {
    save("   400,   300,    30\r\n");
    Vars v;
    dialog(1, v);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].rfind("警告！ | ", 0), 0u);
    EXPECT_EQ(text(1059), "500");
    EXPECT_EQ(menuIndex(1035), 2);
    EXPECT_EQ(v.IB, 0);   // nothing half-read
}

}  // namespace
}  // namespace woj::test
