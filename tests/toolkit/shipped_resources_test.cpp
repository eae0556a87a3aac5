// The shipped resources as the program relies on them: the main menu with
// its texts, ids and resource greying, the common fields of all 55 dialogs,
// and the input fields of dialog 148 that the WOJ-201/202 handlers adjust.
#include <gtest/gtest.h>

#include "tests/toolkit/toolkit_fixture.h"

namespace woj::test {
namespace {

using tk::FieldKind;
using tk::model;

// ---- the main menu ----------------------------------------------------------

struct SubPopup {
    int32_t top;          // 1-based position of its top-level popup
    int32_t id;
    const char* text;
    // The ids of the sub-popup's two items, in order: first "输入及计算", then "查看简报".
    int32_t compute, view;
    bool greyed;          // both command items greyed in the resource
};
// Rows sharing a top-level popup appear in that popup's child order, so a row's rank among them is
// its child index. The row for 607 sits last under top 7 for that reason. Reordering rows breaks
// both the menu test and the popup-table test.
const SubPopup kSubPopups[] = {
    {2, 40023, "101先张法PC梁(板)", 40092, 40025, false},
    {2, 40091, "102后张法PC梁(板)纵筋计算", 40024, 40093, false},
    {2, 40026, "103后张法PC梁(板)筋有圆弧段", 40027, 40028, false},
    {2, 40088, "104后张法预应力混凝土梁裂缝宽度验算", 40089, 40090, false},
    {3, 40004, "201先张法轴心受拉构件预应力损失计算", 40007, 40008, false},
    {3, 40118, "202后张法轴心受拉构件", 40119, 40120, false},
    {3, 40116, "203偏心受拉构件", 40117, 40121, false},
    {3, 40043, "204矩形非对称配筋单向偏心受拉构件设计", 40044, 40045, true},
    {4, 40015, "301预应力筋矩形垫板锚固局压计算", 40082, 40083, false},
    {4, 40005, "302预应力筋圆形垫板锚固局压计算", 40009, 40011, false},
    {5, 40018, "401矩形截面构件受扭设计", 40019, 40020, true},
    {6, 40013, "501板受冲切计算", 40014, 40016, false},
    {6, 40021, "502无腹筋板冲切复核", 40022, 40032, false},
    {6, 40033, "503有箍筋板冲切复核", 40034, 40035, false},
    {6, 40036, "504有弯起筋板冲切复核", 40037, 40038, false},
    {6, 40039, "505板柱节点受冲切", 40040, 40051, false},
    {7, 40063, "801轴心受拉构件裂缝宽度", 40064, 40065, true},
    {7, 40072, "802偏心受拉构件裂缝宽度", 40073, 40074, true},
    {7, 40066, "803受弯构件裂缝宽度", 40067, 40068, true},
    {7, 40157, "804工形或倒T形受弯构件裂缝宽度", 40158, 40159, true},
    {7, 40075, "805矩形、工形偏压构件裂缝宽度", 40076, 40077, true},
    {7, 40031, "607受弯构件挠度计算", 40041, 40042, true},
    {8, 40029, "701梁疲劳", 40318, 40319, true},
};

// Every test sees the main window as opened with resource 30001, whose menu and popup table the
// model holds.
class ShippedMenu : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        WKitStart();
        WindowOpen2(39, 1000, 650, 30001, "WOJ");
    }
};

// The top-level popups carry ids even though parsed popups start at 0, so this checks that the
// popup table was applied when the window opened.
TEST_F(ShippedMenu, TopLevelPopupsAndTheFileMenu) {
    struct Top { int32_t id; const char* text; };
    const Top tops[] = {
        {40002, "文件&I"},       {40284, "1受弯构件&A"},        {40003, "2受拉、压构件&B"},
        {40012, "3局部受压&C"},  {40017, "4受扭构件&D（待开发）"}, {40010, "5受冲切构件&E"},
        {40030, "6变形裂缝&D（待开发）"}, {40006, "7疲劳&G（待开发）"},
    };
    const std::vector<tk::MenuItem>& menu = model().mainWindow().menu;
    // Eight top-level popups, File first.
    ASSERT_EQ(menu.size(), std::size(tops));
    for (std::size_t i = 0; i < menu.size(); ++i) {
        EXPECT_TRUE(menu[i].popup) << i;
        EXPECT_EQ(menu[i].id, tops[i].id) << i;
        EXPECT_EQ(menu[i].text, tops[i].text) << i;
        EXPECT_FALSE(menu[i].greyed) << i;
    }
    ASSERT_EQ(menu[0].children.size(), 1u);
    EXPECT_EQ(menu[0].children[0].id, 40001);
    EXPECT_EQ(menu[0].children[0].text, "退出E&xit");
    EXPECT_FALSE(menu[0].children[0].greyed);
}

// seen[t] counts the rows already matched under popup t, giving each row its child index. For
// example, the first row with top 2 checks menu[1].children[0], and the second checks children[1].
TEST_F(ShippedMenu, EverySubPopupWithItsTwoCommandsInMenuOrder) {
    const std::vector<tk::MenuItem>& menu = model().mainWindow().menu;
    std::vector<std::size_t> seen(menu.size(), 0);
    for (const SubPopup& s : kSubPopups) {
        const tk::MenuItem& top = menu.at(static_cast<std::size_t>(s.top - 1));
        std::size_t pos = seen[static_cast<std::size_t>(s.top - 1)]++;
        ASSERT_LT(pos, top.children.size()) << s.id;
        const tk::MenuItem& sub = top.children[pos];
        EXPECT_TRUE(sub.popup) << s.id;
        EXPECT_EQ(sub.id, s.id);
        EXPECT_EQ(sub.text, s.text) << s.id;
        EXPECT_FALSE(sub.greyed) << s.id;
        ASSERT_EQ(sub.children.size(), 2u) << s.id;
        // The unfinished calculations say so on their first item.
        std::string num = std::string(s.text).substr(0, 3);
        // These four numbers carry "（待开发）" on their compute item. Greying is a separate flag: rows
        // 801 to 805 are greyed without that text.
        bool unfinished = num == "204" || num == "401" || num == "607" || num == "701";
        EXPECT_EQ(sub.children[0].text, unfinished ? "输入及计算（待开发）" : "输入及计算") << s.id;
        EXPECT_EQ(sub.children[1].text, "查看简报") << s.id;
        EXPECT_EQ(sub.children[0].id, s.compute);
        EXPECT_EQ(sub.children[1].id, s.view);
        for (const tk::MenuItem& item : sub.children) {
            EXPECT_FALSE(item.popup) << item.id;
            EXPECT_EQ(item.greyed, s.greyed) << item.id;
            // Whether the model lets a command run must follow the resource greying exactly.
            EXPECT_EQ(model().menuItemUsable(item.id), !s.greyed) << item.id;
        }
    }
    // This starts at 1 because File holds only the exit item. Each other popup must have exactly
    // as many children as the table lists, so no sub-popup goes unchecked.
    for (std::size_t i = 1; i < menu.size(); ++i) EXPECT_EQ(seen[i], menu[i].children.size()) << i;
}

// The expected table is built from the two lists. A top record is id, position, 0. A sub-popup
// record is id, top position, 1-based child index, 0. For example, 40023 gives 40023, 2, 1, 0, and
// one more 0 closes the table.
TEST_F(ShippedMenu, PopupTableRecordsInMenuOrder) {
    std::vector<uint16_t> want;
    const int32_t tops[] = {40002, 40284, 40003, 40012, 40017, 40010, 40030, 40006};
    // Nine slots let count be indexed directly by the 1-based top position 1 to 8.
    std::vector<int32_t> count(9, 0);
    for (int32_t t = 1; t <= 8; ++t) {
        want.insert(want.end(), {static_cast<uint16_t>(tops[t - 1]), static_cast<uint16_t>(t), 0});
        for (const SubPopup& s : kSubPopups)
            if (s.top == t)
                want.insert(want.end(), {static_cast<uint16_t>(s.id), static_cast<uint16_t>(t),
                                         static_cast<uint16_t>(++count[static_cast<std::size_t>(t)]), 0});
    }
    want.push_back(0);
    EXPECT_EQ(model().mainWindow().popupTable, want);
}

// ---- the dialog catalogue -----------------------------------------------------

struct Catalogued {
    // Each dialog's title, size and the ids of its report field and its compute and close buttons.
    int32_t id;
    const char* title;
    int32_t width, height;
    int32_t report;    // 0: none
    int32_t compute;
    int32_t close;     // 0: none
};
// One row per shipped dialog, ids 101 to 155 in order, which the size check below relies on.
const Catalogued kCatalogue[] = {
    {101, "ZUN-205矩形、圆形截面柱双向偏心压（拉）计算", 425, 286, 1050, 1, 2},
    {102, "ZUN-201矩形、圆形截面柱轴心受压（拉）计算", 365, 320, 1028, 1027, 1105},
    {103, "ZUN-301九度的一级抗震框架节点计算", 498, 374, 1050, 1048, 2},
    {104, "ZUN-401按单向梁实配钢筋计算柱配筋", 573, 321, 0, 1081, 2},
    {105, "ZUN-101单筋矩形截面梁正截面配筋计算", 470, 300, 1028, 1104, 1105},
    {106, "ZUN-109梁受剪承载力计算", 509, 300, 1028, 1104, 1105},
    {107, "ZUN-112深受弯构件正、斜截面配筋计算", 468, 330, 1050, 1104, 1105},
    {108, "WOJ-401矩形截面受扭计算", 514, 370, 1053, 1106, 1105},
    {109, "WOJ-501板冲切计算", 582, 330, 1050, 1106, 1105},
    {110, "ZUN-705矩形柱阶梯形基础冲切承载力计算", 450, 300, 1028, 1106, 1105},
    {111, "ZUN-225纤维法算矩形柱M-N曲线", 415, 320, 0, 1, 2},
    {112, "ZUN-114实配钢筋梁及板正截面承载力计算", 452, 355, 1028, 1, 1105},
    {113, "ZUN-801矩形截面受弯构件裂缝宽度计算", 468, 280, 1028, 1, 2},
    {114, "ZUN-805矩形、工形偏压构件裂缝宽度计算", 440, 350, 1028, 1, 2},
    {115, "ZUN-901剪力墙配筋计算", 580, 370, 1028, 1, 2},
    {116, "ZUN-903剪力墙连梁配筋计算", 486, 300, 1050, 1113, 1105},
    {117, "ZUN-115实配纵筋梁斜截面受剪承载力计算", 492, 310, 1028, 1113, 1105},
    {118, "ZUN-203配置螺旋式间接钢筋的圆形截面柱轴心受压承载力计算", 456, 300, 1028, 1027, 1105},
    {119, "ZUN-1001柱牛腿的截面尺寸与受力钢筋计算", 483, 370, 1050, 1114, 2},
    {120, "ZUN-选取牛腿高度h", 205, 80, 0, 1117, 0},
    {121, "ZUN-1101矩形或圆形柱体积配箍率和配箍特征值计算", 454, 320, 1028, 1118, 2},
    {122, "ZUN-1002由锚板和对称配置的直锚筋组成的预埋件", 371, 360, 1028, 1118, 2},
    {123, "ZUN-1102剪力墙边缘构件体积配箍率计算", 525, 375, 1028, 1118, 2},
    {124, "ZUN-1201受弯构件截面疲劳应力验算", 629, 330, 1050, 1, 2},
    {125, "ZUN-804工形或倒T形截面受弯构件裂缝宽度计算", 422, 300, 1028, 1, 2},
    {126, "ZUN-707局部受压承载力计算", 502, 300, 1028, 6, 2},
    {127, "ZUN-1202梁腹有孔洞的梁", 375, 300, 0, 1122, 2},
    {128, "ZUN-206矩形截面柱偏心受压柱承载力复核", 505, 300, 1028, 1123, 2},
    {129, "ZUN-103双筋矩形截面梁正截面配筋计算", 472, 300, 1028, 1104, 1105},
    {130, "ZUN-1401线弹性双向板承载力计算", 503, 360, 1028, 1104, 2},
    {131, "ZUN-501柱受剪承载力计算", 403, 350, 1028, 1, 2},
    {132, "ZUN-906集中对角斜筋或暗撑连梁受剪配筋设计", 486, 300, 1050, 1113, 1105},
    {133, "ZUN-904普通连梁受剪承载力复核", 472, 300, 1050, 1113, 1105},
    {134, "ZUN-905一、二级抗震交叉斜筋配筋连梁受剪承载力复核", 452, 300, 1050, 1113, 1105},
    {135, "ZUN-1402塑性铰线法（极限平衡法）双向板承载力设计", 517, 360, 1028, 1104, 2},
    {136, "ZUN-902剪力墙受剪承载力复核", 590, 300, 1050, 1113, 1105},
    {137, "ZUN-1203梁腹有圆孔的梁", 461, 298, 0, 1122, 2},
    {138, "ZUN-116折梁附加箍筋计算", 489, 280, 1050, 1113, 1105},
    {139, "ZUN-806叠合梁钢筋应力和挠度验算", 456, 300, 1050, 1, 2},
    {140, "ZUN-208对称配筋矩形截面柱单向偏心受压（拉）设计", 370, 300, 1050, 1, 2},
    {141, "ZUN-907剪力墙水平施工缝处抗滑移能力复核", 542, 290, 1028, 1, 2},
    {142, "ZUN-117叠合梁端竖向接缝的受剪承载力复核", 558, 300, 1028, 1104, 1105},
    {143, "ZUN-222预制柱底水平接缝受剪承载力复核", 340, 280, 1028, 1113, 1105},
    {144, "ZUN-118受轴力梁受剪承载力设计", 516, 300, 1028, 1104, 1105},
    {145, "WOJ-301预应力筋矩形垫板锚固局压验算", 426, 270, 1028, 6, 2},
    {146, "WOJ-302预应力筋圆形垫板锚固局压验算", 426, 270, 1028, 6, 2},
    {147, "WOJ 203预应力混凝土受拉构件承载力复核", 464, 280, 1028, 6, 2},
    {148, "WOJ-202后张法预应力轴心受拉构件计算", 522, 300, 1028, 6, 2},
    {149, "WOJ-101先张法预应力混凝土梁(板)计算", 620, 300, 1028, 1104, 2},
    {150, "WOJ-103后张法预应力混凝土梁计算(半跨有一圆弧曲线布筋)", 569, 300, 1028, 1104, 2},
    {151, "ZUN-119无腹筋板类受弯构件的受剪承载力", 384, 300, 1028, 1104, 2},
    {152, "WOJ-102后张法预应力混凝土梁预应力钢筋计算", 540, 300, 1028, 1104, 2},
    {153, "ZUN-212矩形截面柱双向偏心受压（拉）计算", 544, 300, 1050, 1, 2},
    {154, "ZUN-214短或中长圆柱偏心受压设计", 484, 300, 1050, 1, 2},
    {155, "ZUN-216环形截面短或中长柱偏心受压设计", 494, 300, 1050, 1, 2},
};

class ShippedDialogs55 : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // Shipped texts, not overrides from other tests, must be what loads.
        tk::clearResourceOverrides();
    }
};

TEST_F(ShippedDialogs55, TitleSizeFontButtonsStatusReportAndResultLines) {
    ASSERT_EQ(std::size(kCatalogue), 55u);
    for (const Catalogued& c : kCatalogue) {
        SCOPED_TRACE(c.id);
        WDialogLoad(c.id);
        const tk::Dialog* d = model().currentDialog();
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->id, c.id);
        EXPECT_EQ(d->title, c.title);
        EXPECT_EQ(d->width, c.width);
        EXPECT_EQ(d->height, c.height);
        EXPECT_EQ(d->tmpl->fontFace, "MS Sans Serif");
        // Only dialogs 101 and 127 use 10-point text.
        EXPECT_EQ(d->tmpl->fontPoints, c.id == 101 || c.id == 127 ? 10 : 8);

        // A missing field gives nullopt, so EXPECT_FALSE(kindOf(id)) checks that a field is
        // absent.
        auto kindOf = [&](int32_t id) {
            const tk::Field* f = d->field(id);
            return f ? std::optional<FieldKind>(f->kind) : std::nullopt;
        };
        auto textOf = [&](int32_t id) {
            const tk::Field* f = d->field(id);
            // The placeholder makes a missing field fail the text comparison visibly instead of
            // comparing as empty.
            return f ? f->text : std::string("(missing)");
        };
        // A missing field yields nullopt, which matches neither button kind, so it counts as not a
        // push button.
        auto isPush = [&](int32_t id) {
            auto k = kindOf(id);
            return k == FieldKind::PushButton || k == FieldKind::DefaultButton;
        };

        // The one multi-line read-only field is the report field.
        int reports = 0;
        // Exactly one Report field where the catalogue names one, and none where it gives 0.
        for (const tk::Field& f : d->fields) reports += f.kind == FieldKind::Report;
        EXPECT_EQ(reports, c.report ? 1 : 0);
        if (c.report) {
            EXPECT_EQ(kindOf(c.report), FieldKind::Report);
            EXPECT_EQ(textOf(c.report), "等待计算");
        }

        EXPECT_TRUE(isPush(c.compute));
        EXPECT_EQ(textOf(c.compute), c.id == 120 ? "确定" : "计算");
        // Ids 2 and 1105 are the two close buttons in use. Only the catalogued one may be a push
        // button, so dialog 120, with close 0, must have neither.
        for (int32_t close : {2, 1105}) {
            EXPECT_EQ(isPush(close), close == c.close) << close;
            if (close == c.close) {
                EXPECT_EQ(textOf(close), "关闭");
            }
        }

        // Every dialog but 120 has the status line, the panel button and the canvas.
        const int32_t panel = c.id == 104 || c.id == 127 || c.id == 137 ? 1125 : 1124;
        if (c.id == 120) {
            for (int32_t id : {1003, 1025, 1124, 1125}) EXPECT_FALSE(kindOf(id)) << id;
            // Dialog 120 has none of these four fields, so the remaining checks do not apply to
            // it.
            continue;
        }
        EXPECT_EQ(kindOf(1003), FieldKind::Image);
        EXPECT_EQ(kindOf(1025), FieldKind::Edit);
        // These four dialogs start their status line with "String" instead of "等待计算".
        const bool string = c.id == 119 || c.id == 121 || c.id == 122 || c.id == 123;
        EXPECT_EQ(textOf(1025), string ? "String" : "等待计算");
        EXPECT_TRUE(isPush(panel));
        EXPECT_EQ(textOf(panel), "打开简报");
        // The panel id a dialog does not use must be absent, not merely of another kind.
        EXPECT_FALSE(kindOf(panel == 1124 ? 1125 : 1124));

        // The further result lines are single-line texts.
        for (int32_t id : {1026, 1028, 1049, 1050, 1053})
            if (id != c.report && kindOf(id)) {
                EXPECT_EQ(kindOf(id), FieldKind::Edit) << id;
                EXPECT_EQ(textOf(id), "等待计算") << id;
            }
        WDialogUnload();
    }
}

TEST_F(ShippedDialogs55, ResultLinesTheShellAndCalculationsWrite) {
    // Those the error report and the calculations fill in the dialogs a menu
    // command loads, and the library dialogs whose calculations write them.
    struct Want { int32_t dialog; std::vector<int32_t> fields; };
    const Want wants[] = {
        {108, {1025, 1026, 1028, 1049, 1050}}, {109, {1025, 1026, 1028}},
        {124, {1025, 1026, 1028}},             {103, {1025, 1026, 1028}},
        {131, {1025, 1026}},                   {140, {1025, 1026, 1028}},
    };
    for (const Want& w : wants) {
        WDialogLoad(w.dialog);
        for (int32_t f : w.fields) {
            // A missing field stops the test here, since the kind check would dereference it.
            const tk::Field* field = model().currentDialog()->field(f);
            ASSERT_NE(field, nullptr) << w.dialog << " " << f;
            EXPECT_EQ(field->kind, FieldKind::Edit) << w.dialog << " " << f;
        }
        WDialogUnload();
    }
}

TEST_F(ShippedDialogs55, GroupBoxesOfTheLibraryDialogsNameTheirInputs) {
    struct Want { int32_t dialog; std::vector<std::string> boxes; };
    const Want wants[] = {
        {101, {"截面尺寸/mm(输入)", "强度、As、deq(输入)", "荷载/kN,kN·m(输入)", "输出结果"}},
        {111, {"尺寸/mm(输入)", "其他参数(输入)"}},
        {117, {"尺寸/mm(输入)", "强度/MPa(输入)", "纵筋(输入)", "其他输入(剪力/kN)", "板筋(输入)",
               "输出结果"}},
        {123, {"输入(长度/mm)", "类型", "位置", "输出"}},
        {135, {"尺寸/m(输入)", "荷载设计值q(输入)", "固定边每米弯矩(输入)", "强度/MPa(输入)", "输出结果"}},
        {155, {"尺寸/mm(输入)", "内力(输入)", "强度/MPa(输入)", "最小配筋率(输入)", "输出结果"}},
    };
    for (const Want& w : wants) {
        WDialogLoad(w.dialog);
        std::vector<std::string> boxes;
        // Captions are collected in field order, so the comparison checks order as well as text.
        for (const tk::Field& f : model().currentDialog()->fields)
            if (f.kind == FieldKind::GroupBox) boxes.push_back(f.text);
        EXPECT_EQ(boxes, w.boxes) << w.dialog;
        WDialogUnload();
    }
}

// ---- dialog 148 -----------------------------------------------------------------

class ShippedDialog148 : public ToolkitTest {
protected:
    // Every test here starts with shipped dialog 148 loaded, and stops in setup if it fails to
    // load.
    void SetUp() override {
        ToolkitTest::SetUp();
        tk::clearResourceOverrides();
        WDialogLoad(148);
        ASSERT_NE(model().currentDialog(), nullptr);
    }
};

TEST_F(ShippedDialog148, InputFieldsKindsInitialTextsRangesAndFormats) {
    // kMaxInt is the largest int32 and kMaxReal the bound written as 0.34028E+039 in field tables,
    // so ranges ending there limit only from below.
    constexpr double kMaxInt = 2147483647.0, kMaxReal = 0.34028e39;
    struct Input {
        int32_t id;
        FieldKind kind;
        const char* text;   // the resource's initial text
        double lower, upper;
        const char* format;
    };
    const Input inputs[] = {
        {1042, FieldKind::IntegerEdit, "200", 0, kMaxInt, ""},
        {1057, FieldKind::IntegerEdit, "200", 0, kMaxInt, ""},
        {1119, FieldKind::IntegerSpin, "1", 1, 2, ""},
        {1059, FieldKind::IntegerSpin, "50", 0, kMaxInt, ""},
        {1086, FieldKind::IntegerEdit, "8000", 0, kMaxInt, ""},
        // The anchorage slip is held to what an anchorage can have (GB50010
        // Table 10.2.2 lists up to 8 mm): 100 mm once lost more than sigma_con.
        {1089, FieldKind::IntegerSpin, "5", 0, 10, ""},
        {1120, FieldKind::IntegerEdit, "20", 0, 60, ""},
        {1090, FieldKind::IntegerEdit, "30", 10, 80, ""},
        // psi: a control stress past the tendon's strength (psi > 1) is no input
        {1007, FieldKind::RealEdit, "0.70", 0, 1.0, "(F4.2)"},
        {1043, FieldKind::RealEdit, "0.0000", 0, kMaxReal, "(F7.4)"},
        {1046, FieldKind::RealEdit, "0.00", 0, kMaxReal, "(F4.2)"},
        {1015, FieldKind::RealEdit, "0.0", 0, kMaxReal, "(F7.1)"},
        {1017, FieldKind::RealEdit, "0.00", 0, kMaxReal, "(F9.2)"},
        {1019, FieldKind::RealEdit, "0.0", 0, kMaxReal, "(F7.1)"},
        {1021, FieldKind::RealEdit, "0.0", 0, kMaxReal, "(F7.1)"},
        {1023, FieldKind::RealEdit, "50.0", 0, kMaxReal, "(F6.1)"},
    };
    for (const Input& in : inputs) {
        const tk::Field& f = field(in.id);
        EXPECT_EQ(f.kind, in.kind) << in.id;
        EXPECT_EQ(f.text, in.text) << in.id;
        EXPECT_TRUE(f.hasRange) << in.id;
        EXPECT_DOUBLE_EQ(f.lower, in.lower) << in.id;
        EXPECT_DOUBLE_EQ(f.upper, in.upper) << in.id;
        // Formats are compared only for real fields, and the integer rows leave theirs empty.
        if (in.kind == FieldKind::RealEdit) {
            EXPECT_EQ(f.format, in.format) << in.id;
        }
    }
    // These lists carry no entries from the resource.
    for (int32_t list : {1035, 1036, 1037, 1051, 1039}) {
        EXPECT_EQ(field(list).kind, FieldKind::ComboBox) << list;
        EXPECT_TRUE(field(list).entries.empty()) << list;
    }
    EXPECT_EQ(field(1060).kind, FieldKind::CheckBox);
    EXPECT_EQ(field(1060).text, "γo=1.1");
    EXPECT_EQ(field(1060).checked, 0);

    // One relaxation group of two buttons, none set until the routine sets one.
    EXPECT_EQ(field(1112).text, "普通松弛");
    EXPECT_EQ(field(1115).text, "低松弛");
    int32_t index = 0;
    // The group reports -999 while none of its buttons is set.
    WDialogGetRadioButton(1112, index);
    EXPECT_EQ(index, -999);
    WDialogPutRadioButton(1115);
    WDialogGetRadioButton(1112, index);
    // 1115 is the second button of the group that starts at 1112, so the index is 2.
    EXPECT_EQ(index, 2);

    // The duct count takes only 1 or 2 from the program.
    WDialogPutInteger(1119, 3);
    EXPECT_EQ(text(1119), "1");
    WDialogPutInteger(1119, 2);
    EXPECT_EQ(text(1119), "2");

    EXPECT_EQ(field(1025).font.face, "宋体");
    EXPECT_EQ(field(1012).font.points, 8);   // the subscript k of Nk
}

// Each field a handler adjusts must exist with this kind and initial text, or the hiding, clearing
// and relabelling would act on the wrong field or on none.
TEST_F(ShippedDialog148, FieldsTheWoj201And202HandlersHideClearAndRelabel) {
    struct Adjusted { int32_t id; FieldKind kind; const char* text; };
    const Adjusted fields[] = {
        // hidden for 201
        {1059, FieldKind::IntegerSpin, "50"}, {1119, FieldKind::IntegerSpin, "1"},
        {1067, FieldKind::GroupBox, "孔成型方式(输入)"}, {1077, FieldKind::GroupBox, "N/kN(输入)"},
        {1046, FieldKind::RealEdit, "0.00"}, {1019, FieldKind::RealEdit, "0.0"},
        {1021, FieldKind::RealEdit, "0.0"}, {1043, FieldKind::RealEdit, "0.0000"},
        {1039, FieldKind::ComboBox, ""}, {1060, FieldKind::CheckBox, "γo=1.1"},
        // captions cleared for 201
        {1006, FieldKind::Label, "孔D"}, {1004, FieldKind::Label, "摩擦系数k"},
        {1031, FieldKind::Label, "N"}, {1032, FieldKind::Label, "N"},
        {1012, FieldKind::Label, "k"}, {1045, FieldKind::Label, "摩擦系数μ"},
        // hidden for 202, and the label 202 relabels
        {1041, FieldKind::Label, "张拉端间距/m"}, {1023, FieldKind::RealEdit, "50.0"},
        {1030, FieldKind::Label, "筋-设备间温差△t/度"},
    };
    for (const Adjusted& a : fields) {
        EXPECT_EQ(field(a.id).kind, a.kind) << a.id;
        EXPECT_EQ(field(a.id).text, a.text) << a.id;
    }
}

}  // namespace
}  // namespace woj::test
