// The section previews of the tension members (201-204), punching (501-505),
// crack-width (801-805), deflection (807), torsion (401), fatigue (1201)
// and axial column (library button 1027) dialogs draw only a section their
// 计算 takes, as the beam dialogs of 101-104 do. A web typed as 49 mm was
// drawn as a sliver beside the box that refused it; 1201 drew the I and
// inverted-T sections and the flanges narrower than the web that its 计算
// refuses, and 804 and 805 drew flanges narrower than the web or deeper
// than the section. One millimetre inside the limit the section is drawn
// again.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/text.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/params.h"

namespace woj::test::section_previews {
namespace {

struct Case {
    const char* name;
    int32_t command, button;
    std::vector<std::pair<int32_t, const char*>> typed;
    bool drawn;
    const char* box;   // a box 计算 shows about the section (UTF-8), or nullptr
    int32_t library = 0;   // the library dialog opened under `command`'s number instead
};

constexpr const char* kNarrow = "输入的 b 不能小于允许值 50 mm！";
constexpr const char* kShallow = "输入的 h 不能小于允许值 50 mm！";

// b and h of each dialog: 201/202 on dialog 148 (1042, 1057), 203 on 147
// (1090, 1120), 204 on 128 (1086, 1089), the axial column on 102 (1057,
// 1059), 501-505 on 109 (B 1086, L 1089, slab h 1057),
// 801-803 on 113 (1059, 1086), 804 on 125 (1059, 1089; bf 1086, hf 1019), 805 and 807 on 114 (1086,
// 1089; b'f 1021, h'f 1023, bf 1043, hf 1046), 401 on 108 (1089, 1119),
// 1201 on 124 (1090, 1120; b'f 1089, h'f 1023, bf 1119, hf 1046).
const std::vector<Case> kCases = {
    {"Woj201DepthOf49", 40007, 6, {{1057, "49"}}, false, "输入的 高h 不能小于允许值 50 mm！"},
    {"Woj201DepthOf50", 40007, 6, {{1057, "50"}}, true, nullptr},
    {"Woj202WidthOf49", 40119, 6, {{1042, "49"}}, false, "输入的 宽b 不能小于允许值 50 mm！"},
    {"Woj203WebOf49", 40117, 6, {{1090, "49"}}, false, kNarrow},
    {"Woj203WebOf50", 40117, 6, {{1090, "50"}}, true, nullptr},
    {"Calc204WebOf49", 40044, 1123, {{1086, "49"}}, false, kNarrow},
    {"Calc204WebOf50", 40044, 1123, {{1086, "50"}}, true, nullptr},
    {"Lib1027DepthOf49", 202, 1027, {{1057, "300"}, {1059, "49"}}, false, "输入的 h 不能小于允许值 50 mm！", 102},
    {"Lib1027DepthOf50", 202, 1027, {{1057, "300"}, {1059, "50"}}, true, nullptr, 102},
    {"Woj501ShortSideOf49", 40014, 1106, {{1086, "49"}}, false, "短边B不能小于50 mm（圆截面柱填0）！"},
    {"Woj501RoundColumn", 40014, 1106, {{1086, "0"}}, true, nullptr},
    {"Woj501LongSideOf49", 40014, 1106, {{1086, "0"}, {1089, "49"}}, false, "长边L或D不能小于50 mm！"},
    // The slab (a 30 mm as opened) must be deeper than its bars; 505 has no
    // slab in its preview, only the column.
    {"Woj501SlabOf0", 40014, 1106, {{1057, "0"}}, false, "板厚h不能≤0 ！"},
    {"Woj502SlabOf30", 40022, 1106, {{1057, "30"}}, false, "板筋中心至板表面距离a必须小于板厚h ！"},
    {"Woj503SlabOf31", 40034, 1106, {{1057, "31"}}, true, nullptr},
    {"Woj504SlabOf1", 40037, 1106, {{1057, "1"}}, false, "板筋中心至板表面距离a必须小于板厚h ！"},
    {"Woj505SideBOf49", 40040, 1106, {{1086, "49"}}, false, "边长B不得小于50 mm！"},
    {"Woj505SideBOf50", 40040, 1106, {{1086, "50"}}, true, nullptr},
    {"Woj505SideLOf0", 40040, 1106, {{1089, "0"}}, false, "边长L不得小于50 mm！"},
    {"Zun801WebOf49", 40064, 1, {{1059, "49"}}, false, kNarrow},
    {"Zun801WebOf50", 40064, 1, {{1059, "50"}}, true, nullptr},
    {"Zun802DepthOf49", 40073, 1, {{1086, "49"}}, false, kShallow},
    {"Zun803WebOf0", 40067, 1, {{1059, "0"}}, false, kNarrow},
    {"Zun804WebOf49", 40158, 1, {{1059, "49"}}, false, kNarrow},
    {"Zun804WebOf50", 40158, 1, {{1059, "50"}}, true, nullptr},
    {"Zun804FlangeNarrowerThanTheWeb", 40158, 1, {{1086, "100"}}, false, "bf不应小于b！"},
    {"Zun804FlangeDeeperThanTheSection", 40158, 1, {{1019, "700"}}, false, "hf不能大于h！"},
    {"Zun805WebOf49", 40076, 1, {{1086, "49"}}, false, kNarrow},
    {"Zun805TopFlangeNarrowerThanTheWeb", 40076, 1, {{1021, "200"}, {1023, "100"}}, false,
     "翼缘宽度b'f不得小于腹板宽度b！"},
    {"Zun805FlangesAsDeepAsTheSection", 40076, 1, {{1021, "600"}, {1023, "300"}, {1043, "600"}, {1046, "200"}},
     false, "翼缘总厚度h'f+hf不得大于截面高度h！"},
    {"Zun805FlangesOneMillimetreShallower", 40076, 1,
     {{1021, "600"}, {1023, "300"}, {1043, "600"}, {1046, "199"}}, true, nullptr},
    {"Zun805WebOf50", 40076, 1, {{1086, "50"}}, true, nullptr},
    {"Woj807DepthOf0", 40041, 1, {{1089, "0"}}, false, kShallow},
    {"Woj401WebOf49", 40019, 1106, {{1089, "49"}}, false, kNarrow},
    {"Woj401WebOf50", 40019, 1106, {{1089, "50"}}, true, nullptr},
    {"Zun1201WebOf49", 40318, 1, {{1090, "49"}}, false, kNarrow},
    {"Zun1201TSection", 40318, 1, {{1089, "1200"}, {1023, "150"}}, true, nullptr},
    {"Zun1201TopFlangeNarrowerThanTheWeb", 40318, 1, {{1089, "399"}, {1023, "150"}}, false, "b'f不应小于b！"},
    {"Zun1201TopFlangeAsDeepAsTheSection", 40318, 1, {{1089, "1200"}, {1023, "800"}}, false, "h’f不能大于h！"},
    {"Zun1201BottomFlange", 40318, 1, {{1119, "1200"}, {1046, "150"}}, false, nullptr},
};

class SectionPreview : public ShellTest, public ::testing::WithParamInterface<Case> {};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

TEST_P(SectionPreview, IsDrawnOnlyWhereComputeTakesIt) {
    const Case& c = GetParam();
    auto boxesBefore = std::make_shared<std::size_t>();
    then([c](tk::Model& m) {
        if (c.library) openLibraryDialog(c.library, c.command, wojState());
        else m.forceMenu(c.command);
    });
    then([this, c, boxesBefore](tk::Model& m) {
        ASSERT_NE(m.currentDialog(), nullptr);
        // A library dialog draws its section only when 计算 has read it.
        if (!c.library) {
            EXPECT_FALSE(previewDrawing(m).empty()) << "the dialog opens on a section it takes";
        }
        std::vector<Action> plan;
        for (const auto& [field, text] : c.typed)
            plan.push_back([field, text](tk::Model& m) { m.userEdit(field, text); });
        plan.push_back([this, c, boxesBefore](tk::Model& m) {
            if (!c.library) {
                EXPECT_EQ(previewDrawing(m).empty(), !c.drawn) << "after the sizes were typed";
            }
            *boxesBefore = boxes().size();
            m.userPress(c.button);
        });
        plan.push_back([this, c, boxesBefore](tk::Model& m) {
            EXPECT_EQ(previewDrawing(m).empty(), !c.drawn) << "after the compute";
            const std::vector<std::string> all = boxes();
            const std::vector<std::string> shown(all.begin() + static_cast<std::ptrdiff_t>(*boxesBefore), all.end());
            std::string said;
            for (const std::string& b : shown) said += gbkToUtf8(b) + "\n";
            if (c.box) {
                EXPECT_NE(std::find(shown.begin(), shown.end(), std::string("错误！ | ") + c.box), shown.end())
                    << "the compute did not refuse the section; it said:\n" << said;
            }
            if (!c.drawn) {
                EXPECT_EQ(fieldText(1025), "输入数据有误，或超出软件能力！") << said;
            }
            m.userCloseDialog();
        });
        next(std::move(plan));
    });
    runPlan();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, SectionPreview, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return caseName(i.param.name); });

}  // namespace
}  // namespace woj::test::section_previews
