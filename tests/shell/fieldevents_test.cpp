// Field events: every one redraws the preview from the fields, a focus move
// as well as a value changed in place, in every calculation (before, a focus
// move drew in five of them and a value change in the others); a value
// changed in place also marks the dialog as waiting, and for most
// calculations closes the report panel.
#include "preview/preview.h"
#include "tests/shell/shell_fixture.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

std::u8string_view kSizes =
    u8"INTEGEREDIT 1059 \"\" 4 110 40 12\n"
    u8"INTEGEREDIT 1086 \"\" 50 110 40 12\n"
    u8"INTEGEREDIT 1089 \"\" 4 126 40 12\n"
    u8"INTEGEREDIT 1119 \"\" 50 126 40 12\n"
    u8"INTEGEREDIT 1091 \"\" 4 142 40 12\n"
    u8"INTEGEREDIT 1093 \"\" 50 142 40 12\n"
    u8"REALEDIT 1007 \"\" 4 158 40 12\n"
    u8"REALEDIT 1015 \"\" 50 158 40 12\n"
    u8"INTEGEREDIT 1090 \"\" 4 174 40 12\n"
    u8"INTEGEREDIT 1120 \"\" 50 174 40 12\n"
    u8"INTEGEREDIT 1042 \"\" 100 110 40 12\n"
    u8"INTEGEREDIT 1057 \"\" 100 126 40 12\n"
    u8"EDIT 1049 \"等待计算\" 100 142 40 12\n";

struct Dlg { int32_t command, dialog, height, compute, close, report; };
const Dlg k101{40092, 149, 300, 1104, 2, 1028}, k102{40024, 152, 300, 1104, 2, 1028},
    k103{40027, 150, 300, 1104, 2, 1028}, k104{40089, 149, 300, 1104, 2, 1028},
    k201{40007, 148, 300, 6, 2, 1028}, k202{40119, 148, 300, 6, 2, 1028},
    k203{40117, 147, 280, 6, 2, 1028}, k301{40082, 145, 270, 6, 2, 1028},
    k401{40019, 108, 370, 1106, 1105, 1053}, k501{40014, 109, 330, 1106, 1105, 1050};

class FieldEvents : public ShellTest {
protected:
    // The calculation's dialog with the size fields every row reads, opened.
    void open(const Dlg& d) {
        tk::overrideResource("dialogs/" + std::to_string(d.dialog) + ".dlg",
                             calcDialog(d.dialog, u8"测试", d.height, d.compute, d.close, d.report,
                                        std::u8string(kSizes) +
                                            u8"RADIOBUTTON 1110 \"1\" 150 110 20 10 GROUP\n"
                                            u8"RADIOBUTTON 1111 \"2\" 150 126 20 10\n"));
        event(MenuSelect, d.command);
        step([](tk::Model& m) {
            // Every typable field holds a number: an empty one would clear
            // the preview, as a text the compute refuses does.
            for (int32_t f : {1059, 1086, 1089, 1119, 1091, 1093, 1090, 1120, 1042, 1057}) m.putInteger(f, 400);
            for (int32_t f : {1007, 1015}) m.putReal(f, 400.0);
            m.putString(1025, "old status");
            for (int32_t f : {1026, 1028, 1049, 1050, 1053}) m.putString(f, "old result");
        });
    }
    static uint64_t clears() {
        const tk::DisplayList* c = tk::model().dialogCanvas(tk::model().currentDialogId());
        return c ? c->clears : 0;
    }
};

TEST_F(FieldEvents, FocusMoveRedrawsThePreviewAndChangesNothingElse) {
    for (const Dlg& dlg : {k101, k102, k103, k104, k201, k202, k203, k301, k401}) {
        open(dlg);
        auto before = std::make_shared<uint64_t>();
        step([before](tk::Model& m) {
            *before = clears();
            EXPECT_TRUE(m.userFocus(1026, 1049));
        });
        step([dlg, before](tk::Model& m) {
            SCOPED_TRACE(dlg.command);
            EXPECT_GT(clears(), *before);
            EXPECT_EQ(fieldText(1025), "old status");
            EXPECT_EQ(fieldText(dlg.report), "old result");
            EXPECT_TRUE(m.userPress(dlg.close));
        });
    }
    EXPECT_EQ(run(), 0);
}

TEST_F(FieldEvents, FocusMoveIn202TakesTheDuctCountIntoJzs) {
    open(k202);
    step([](tk::Model& m) {
        m.putInteger(1119, 3);
        EXPECT_TRUE(m.userFocus(1042, 1057));
    });
    step([](tk::Model&) { EXPECT_EQ(wojState().JZS, 3); });
    EXPECT_EQ(run(), 0);
}

// The value-change table: compact height after the change, and whether the
// report panel is closed; the preview is redrawn in every one.
struct Change { const char* name; Dlg dlg; int32_t field; int32_t height; bool panelReset; };

class ValueChange : public FieldEvents, public ::testing::WithParamInterface<Change> {};

// A failing case says which it is, not its bytes.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name << " (menu command " << c.dlg.command << ")"; }

TEST_P(ValueChange, MarksTheDialogAsWaiting) {
    const Change c = GetParam();
    open(c.dlg);
    event(PushButton, 1124);   // the panel is open when the value changes
    auto before = std::make_shared<uint64_t>();
    step([c, before](tk::Model& m) {
        *before = clears();
        EXPECT_TRUE(m.userEdit(c.field, "500"));
    });
    step([c, before](tk::Model&) {
        EXPECT_EQ(fieldText(1025), kWaiting);
        for (int32_t f : {1026, 1028, 1049, 1050, 1053})
            if (fieldText(f) != "(no field)") {
                EXPECT_EQ(trimRight(fieldText(f)), "") << f;
            }
        EXPECT_EQ(dialogHeight(), c.height);
        EXPECT_EQ(wojState().IPANEL, c.panelReset ? 0 : 1);
        EXPECT_EQ(fieldText(1124), c.panelReset ? "打开简报" : "关闭简报");
        EXPECT_GT(clears(), *before);
        EXPECT_TRUE(tk::model().currentDialog()->visible);
    });
    // Where the panel was reset, the next press opens it again visibly.
    if (c.panelReset) {
        event(PushButton, 1124);
        step([c](tk::Model&) { EXPECT_EQ(dialogHeight(), c.dlg.height); });
    }
    EXPECT_EQ(run(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    PerCalculation, ValueChange,
    ::testing::Values(Change{"Woj101", k101, 1059, 300, false},
                      Change{"Woj102", k102, 1059, 135, true},
                      Change{"Woj103", k103, 1059, 300, false},
                      Change{"Woj104", k104, 1059, 300, false},
                      Change{"Woj201", k201, 1042, 300, false},
                      Change{"Woj202", k202, 1042, 300, false},
                      Change{"Woj203", k203, 1090, 128, true},
                      Change{"Woj301", k301, 1090, 160, true},
                      Change{"Woj401", k401, 1089, 215, true}),
    [](const auto& info) { return std::string(info.param.name); });

int32_t gKB = 0, gIB = 0, gIBH = 0;
void recordFigure(CalcContext&, const PreviewSizes& s) {
    gKB = s.get("KB", 0);
    gIB = s.get("IB", 0);
    gIBH = s.get("IBH", 0);
}

TEST_F(FieldEvents, RadioChoiceIn501RedrawsThePunchingFigureWithTheNewChoice) {
    stub({.KEYID = 501, .figure = recordFigure});
    gKB = gIB = gIBH = 0;
    open(k501);
    event(PushButton, 1124);
    step([](tk::Model& m) {
        m.putInteger(1086, 350);
        m.putInteger(1057, 180);
        EXPECT_TRUE(m.userRadio(1111));
    });
    step([](tk::Model&) {
        EXPECT_EQ(fieldText(1025), kWaiting);
        for (int32_t f : {1026, 1028, 1050}) EXPECT_EQ(fieldText(f), " ") << f;
        EXPECT_EQ(dialogHeight(), 216);
        EXPECT_EQ(fieldText(1124), "打开简报");
        EXPECT_EQ(wojState().IPANEL, 0);
        EXPECT_EQ(tk::model().target(), tk::Target::DialogField);
    });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(gKB, 2);
    EXPECT_EQ(gIB, 350);
    EXPECT_EQ(gIBH, 180);
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// The member end as the field event drew it, against FIGLOC drawn directly.
std::vector<std::vector<double>> drawing() {
    std::vector<std::vector<double>> v;
    const tk::DisplayList* c = tk::model().dialogCanvas(tk::model().currentDialogId());
    for (const tk::DrawItem& i : c->items) {
        std::vector<double> row{static_cast<double>(i.kind), i.radius};
        row.insert(row.end(), i.x.begin(), i.x.end());
        row.insert(row.end(), i.y.begin(), i.y.end());
        v.push_back(row);
    }
    return v;
}

TEST_F(FieldEvents, TensionMemberEndShowsTheDuctsOnlyFor202) {
    struct Case { Dlg dlg; int32_t holes, diameter; };
    for (const Case& c : {Case{k201, 1, 30}, Case{k202, 3, 50}}) {
        open(c.dlg);
        step([](tk::Model& m) {
            m.putInteger(1042, 300);
            m.putInteger(1057, 500);
            m.putInteger(1119, 3);    // duct count (hidden for 201)
            m.putInteger(1059, 50);   // duct diameter (hidden for 201)
            EXPECT_TRUE(m.userFocus(1026, 1049));
        });
        step([c](tk::Model& m) {
            const auto shown = drawing();
            IGrSelect(3, 1003);
            FIGLOC(c.dlg.command == k201.command ? 201 : 202, 300, 500, 500, c.holes, c.diameter, 0, 0, 0, 0);
            EXPECT_EQ(shown, drawing()) << c.dlg.command;
            EXPECT_TRUE(m.userPress(2));
        });
    }
    EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace woj::test
