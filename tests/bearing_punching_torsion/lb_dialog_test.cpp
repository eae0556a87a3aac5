// WOJ-301 and WOJ-302 through the shell: every check of the dialog routine
// speaks of the fields by the captions its dialog shows (302 has no "b", its
// width is "底宽h"; neither dialog has "箍筋间距"), and the preview draws only
// an anchorage end that 计算 would take: plates, ducts or a mesh it refuses
// leave the preview empty, as the sizes are typed and after 计算.
#include <cstdint>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "runtime/text.h"
#include "tests/shell/shell_fixture.h"

namespace woj::test {
namespace {

struct Edit {
    int32_t field;
    const char* text;
};

struct Case {
    const char* name;
    int32_t menu, dialog;
    std::vector<Edit> edits;            // typed over the defaults
    std::vector<const char*> boxes;     // the "错误！" boxes 计算 shows, in order
    std::vector<const char*> captions;  // the captions those boxes name
    bool drawn;                         // the preview shows the end
};

// The defaults: 301 b1 = h1 = 200, h2 300, two holes of 50, mesh 200 x 300;
// 302 one plate of 200 in 200 x 300, one hole of 50, the same mesh. C30 is
// chosen in every case, so that the grade's warning stays out of the boxes.
const Case kCases[] = {
    {"301 b1 40", 40082, 145, {{1090, "40"}}, {"输入的 b1 不能小于允许值 50 mm！", "横向筋长不得大于b1 ！"}, {"b1", "横向筋长"}, false},
    {"301 h1 49", 40082, 145, {{1120, "49"}}, {"输入的 h1 不能小于允许值 50 mm！"}, {"h1"}, false},
    {"301 h2 150", 40082, 145, {{1121, "150"}}, {"底高h2不能小于h1 ！", "竖向筋长不得大于底高h2 ！"},
     {"h1", "底高h2", "竖向筋长"}, false},
    {"301 holes of 180", 40082, 145, {{1060, "180"}}, {"预应力筋孔直径过大：扣除孔道后的局部受压净面积必须大于零！"},
     {"预应力筋孔直径"}, false},
    {"301 mesh 300 wide", 40082, 145, {{1089, "300"}}, {"横向筋长不得大于b1 ！"}, {"横向筋长", "b1"}, false},
    {"301 mesh 400 high", 40082, 145, {{1086, "400"}}, {"竖向筋长不得大于底高h2 ！"}, {"竖向筋长", "底高h2"}, false},
    {"301 spacing 0", 40082, 145, {{1119, "0"}}, {"钢筋间距不能是 0 ！"}, {"钢筋间距"}, true},
    // The bars (6.5 mm as opened) cannot lie closer than their diameter;
    // one millimetre more is a mesh, warned of as outside 6.6.3's range.
    {"301 spacing 6 under 6.5 mm bars", 40082, 145, {{1119, "6"}},
     {"钢筋间距 = 6 小于钢筋直径 = 6.5，网片钢筋相互重叠，不能成立 ！"}, {"钢筋间距", "钢筋直径"}, true},
    {"301 spacing 7 over 6.5 mm bars", 40082, 145, {{1119, "7"}}, {"钢筋间距宜在30~80mm之间（规范6.6.3条）！"},
     {"钢筋间距"}, true},
    {"301 as opened", 40082, 145, {}, {}, {}, true},
    {"302 D 40", 40009, 146, {{1090, "40"}}, {"输入的圆形局压面积的直径不能小于允许值 50 mm！"}, {"圆形局压面积的直径"}, false},
    {"302 h 40", 40009, 146, {{1120, "40"}}, {"输入的底宽h不能小于允许值 50 mm！", "横向筋长不得大于底宽h ！"},
     {"底宽h", "横向筋长"}, false},
    {"302 h2 150", 40009, 146, {{1121, "150"}}, {"底高h2不能小于底宽h ！", "竖向筋长不得大于底高h2 ！"},
     {"底高h2", "底宽h", "竖向筋长"}, false},
    {"302 D 250", 40009, 146, {{1090, "250"}}, {"圆形局压面积的直径不得大于底宽h ！"}, {"圆形局压面积的直径", "底宽h"}, false},
    {"302 two plates of 190", 40009, 146, {{1059, "2"}, {1090, "190"}},
     {"预应力筋孔个数 = 2、圆形局压面积的直径 = 190 的两块圆形垫板在 底宽h×底高h2 = 200×300 的面积内放不下 ！"},
     {"预应力筋孔个数", "圆形局压面积的直径", "底宽h", "底高h2"}, false},
    {"302 two plates of 190 stacked in 200 x 400", 40009, 146, {{1059, "2"}, {1090, "190"}, {1121, "400"}}, {}, {},
     true},
    {"302 a hole of 200", 40009, 146, {{1060, "200"}}, {"预应力筋孔直径过大：扣除孔道后的局部受压净面积必须大于零！"},
     {"预应力筋孔直径"}, false},
    {"302 mesh 300 wide", 40009, 146, {{1089, "300"}}, {"横向筋长不得大于底宽h ！"}, {"横向筋长", "底宽h"}, false},
    {"302 mesh 400 high", 40009, 146, {{1086, "400"}}, {"竖向筋长不得大于底高h2 ！"}, {"竖向筋长", "底高h2"}, false},
    {"302 spacing 0", 40009, 146, {{1119, "0"}}, {"钢筋间距不能是 0 ！"}, {"钢筋间距"}, true},
    {"302 spacing 6 under 6.5 mm bars", 40009, 146, {{1119, "6"}},
     {"钢筋间距 = 6 小于钢筋直径 = 6.5，网片钢筋相互重叠，不能成立 ！"}, {"钢筋间距", "钢筋直径"}, true},
    {"302 as opened", 40009, 146, {}, {}, {}, true},
};

// The captions a dialog shows, as UTF-8 (the texts here are GBK, as the
// program's; they are compared as UTF-8).
std::vector<std::string> captions(const tk::Dialog& d) {
    std::vector<std::string> out;
    for (const tk::Field& f : d.fields)
        if (f.kind == tk::FieldKind::Label && f.state != tk::FieldState::Hidden)
            out.push_back(gbkToUtf8(trimRight(std::string(f.text))));
    return out;
}

// The symbols (Latin words such as b1, h2) in a text.
std::set<std::string> symbols(const std::string& utf8) {
    static const std::regex word("[A-Za-z][A-Za-z0-9]*");
    std::set<std::string> out;
    for (std::sregex_iterator it(utf8.begin(), utf8.end(), word), end; it != end; ++it) out.insert(it->str());
    return out;
}

std::size_t canvasItems(int32_t dialog) {
    const tk::DisplayList* c = tk::model().dialogCanvas(dialog);
    return c ? c->items.size() : 0;
}

class LocalBearingDialogs : public ShellTest {};

TEST_F(LocalBearingDialogs, ChecksNameCaptionsAndThePreviewShowsOnlyWhatIsTaken) {
    struct Seen {
        std::size_t boxesBefore = 0, boxesAfter = 0;
        std::size_t typed = 0, computed = 0;   // preview items after typing, after 计算
        std::vector<std::string> captions;
    };
    std::vector<Seen> seen(std::size(kCases));
    for (std::size_t k = 0; k < std::size(kCases); ++k) {
        const Case& c = kCases[k];
        Seen& s = seen[k];
        // Each case opens on the defaults: the inputs the case before saved
        // go, and what it typed.
        step([this, &c](tk::Model& m) {
            std::filesystem::remove(box.host(c.menu == 40082 ? "D:\\ZORERIR\\woj-0301.TXT" : "D:\\ZORERIR\\woj-0302.TXT"));
            forgetTypedInputs();
            EXPECT_TRUE(m.userMenu(c.menu)) << c.name;
        });
        step([](tk::Model& m) { EXPECT_TRUE(m.userChooseList(1035, 3)); });
        for (const Edit& e : c.edits)
            step([e](tk::Model& m) { EXPECT_TRUE(m.userEdit(e.field, utf8ToGbk(e.text))); });
        step([this, &c, &s](tk::Model& m) {
            s.typed = canvasItems(c.dialog);
            s.boxesBefore = front.messages().size();
            EXPECT_TRUE(m.userPress(6));
        });
        step([this, &c, &s](tk::Model& m) {
            s.computed = canvasItems(c.dialog);
            s.boxesAfter = front.messages().size();
            if (const tk::Dialog* d = m.currentDialog()) s.captions = captions(*d);
            EXPECT_TRUE(m.userPress(2));
        });
    }
    EXPECT_EQ(run(), 0);

    const auto& messages = front.messages();
    for (std::size_t k = 0; k < std::size(kCases); ++k) {
        const Case& c = kCases[k];
        const Seen& s = seen[k];
        SCOPED_TRACE(c.name);
        std::vector<std::string> said;
        for (std::size_t b = s.boxesBefore; b < s.boxesAfter && b < messages.size(); ++b)
            said.push_back(gbkToUtf8(messages[b].text));
        std::vector<std::string> expected;
        for (const char* b : c.boxes) expected.push_back(gbkToUtf8(b));
        // The opened spacing, 100 mm, lies outside the 30 to 80 mm of
        // GB50010-2010 6.6.3: every compute that reads it warns of it last.
        bool spacingTyped = false;
        for (const Edit& e : c.edits) spacingTyped |= e.field == 1119;
        if (!spacingTyped) expected.push_back(gbkToUtf8("钢筋间距宜在30~80mm之间（规范6.6.3条）！"));
        EXPECT_EQ(said, expected);
        // Every symbol a box names is a symbol of a caption, every name the
        // case lists is (part of) a caption and is said.
        std::set<std::string> shown;
        for (const std::string& cap : s.captions)
            for (const std::string& w : symbols(cap)) shown.insert(w);
        for (const std::string& text : said)
            for (const std::string& w : symbols(text)) EXPECT_TRUE(shown.count(w)) << "\"" << w << "\" in " << text;
        for (const char* gbkName : c.captions) {
            const std::string name = gbkToUtf8(gbkName);
            bool captioned = false;
            for (const std::string& cap : s.captions) captioned |= cap.find(name) != std::string::npos;
            EXPECT_TRUE(captioned) << name << " is no caption";
            bool named = false;
            for (const std::string& text : said) named |= text.find(name) != std::string::npos;
            EXPECT_TRUE(named) << name << " is not said";
        }
        EXPECT_EQ(s.typed > 0, c.drawn) << "as typed: " << s.typed << " items";
        EXPECT_EQ(s.computed > 0, c.drawn) << "after 计算: " << s.computed << " items";
    }
}

}  // namespace
}  // namespace woj::test
