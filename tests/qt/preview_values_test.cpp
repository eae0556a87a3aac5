// What WOJ-202's preview (dialog 148) shows while a person types, on the Qt
// front end with key events into the fields: a preview draws only what the
// compute would take. A text that is no valid number for its field leaves
// it cleared, where it once drew numbers nobody typed (a width of "1.9"
// then Tab drew a 1 mm sliver labelled 1, ".5" one labelled 0, "250.5" a
// section of 250); after 计算 refuses a text the preview is cleared, where
// the refused field's old value stayed drawn (an emptied width too); ducts
// that cannot lie in the section are drawn nowhere. Each state is saved to
// qt-shots as preview-values-*.png to be looked at.
#include <QApplication>
#include <QLineEdit>
#include <functional>
#include <string>
#include <vector>

#include "qtfront/canvas.h"
#include "qtfront/mainwindow.h"
#include "tests/qt/qtsupport.h"
#include "toolkit/model.h"

namespace woj::test::preview_values {
namespace {

constexpr int32_t kMenu202 = 40119, kDialog = 148;
constexpr int32_t kWidth = 1042, kDepth = 1057, kDucts = 1119, kDuct = 1059, kAp = 1017, kN = 1019;

// What a look at the preview found.
struct Look {
    std::string name;
    std::vector<tk::DrawItem> items;   // the program's drawing
    QImage image;                      // the canvas as it is on the screen
    QString status;                    // the result line 1025
};

class PreviewValues : public QtFrontTest {
protected:
    qt::DialogWidget* dialog() const { return fe->dialogWidget(kDialog); }
    void pickMenu() {
        ASSERT_NE(fe->mainWindow(), nullptr);
        fe->mainWindow()->action(kMenu202)->trigger();
    }
    Look look(const std::string& name) {
        Look l{name, {}, {}, {}};
        qt::DialogWidget* d = dialog();
        if (!d) return l;
        if (const tk::DisplayList* list = tk::model().dialogCanvas(kDialog, 1003)) l.items = list->items;
        l.image = d->canvas(1003)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        l.image.save(QString::fromStdString(shotPath("preview-values-" + name + ".png")));
        l.status = qobject_cast<QLineEdit*>(d->widgetOf(1025))->text().trimmed();
        return l;
    }
};

int circles(const Look& l) {
    int n = 0;
    for (const tk::DrawItem& it : l.items) n += it.kind == tk::DrawKind::Circle;
    return n;
}
bool labelled(const Look& l, const char* text) {
    for (const tk::DrawItem& it : l.items)
        if (it.kind == tk::DrawKind::Text && it.text == text) return true;
    return false;
}
// The section's ink (colour 160) on the screen.
int sectionInk(const Look& l) { return pixelsNear(l.image, rgbOf(160), 40); }

void expectCleared(const Look& l) {
    EXPECT_TRUE(l.items.empty()) << l.name << ": " << l.items.size() << " items drawn";
    EXPECT_EQ(sectionInk(l), 0) << l.name << ": a section on the screen";
}
void expectDrawn(const Look& l, const char* label, int ducts) {
    EXPECT_TRUE(labelled(l, label)) << l.name << ": no label " << label;
    EXPECT_EQ(circles(l), ducts) << l.name;
    EXPECT_GT(sectionInk(l), 0) << l.name << ": no section on the screen";
}

// Typed and left with Tab, one after the other in the same dialog (200 x
// 200 with one duct of D 50 to start with).
struct Typed {
    const char* name;
    int32_t field;
    const char* text;
    const char* label;   // a label the preview shows; nullptr: the preview is cleared
    int ducts;
};
const Typed kTyped[] = {
    {"width-250", kWidth, "250", "250", 1},
    {"width-1.9", kWidth, "1.9", nullptr, 0},      // once a 1 mm sliver labelled 1
    {"width-.5", kWidth, ".5", nullptr, 0},        // once labelled 0
    {"width-250.5", kWidth, "250.5", nullptr, 0},  // once a section of 250
    {"width-emptied", kWidth, "", nullptr, 0},
    {"width-9o0", kWidth, "9o0", nullptr, 0},
    {"width-100001", kWidth, "100001", nullptr, 0},   // past 100 m, which 计算 refuses
    {"width-300", kWidth, "300", "300", 1},
    {"depth-1e3", kDepth, "1e3", "1000", 1},       // a whole number written so: taken, and drawn
    {"ducts-1.9", kDucts, "1.9", nullptr, 0},
    {"ducts-3", kDucts, "3", nullptr, 0},          // the field takes 1 or 2
    {"ducts-2", kDucts, "2", "300", 2},
    {"duct-80", kDuct, "80", nullptr, 0},          // 75 - 40 = 35 mm to the faces, less than D/2
    {"duct-75", kDuct, "75", "300", 2},            // 75 - 37.5 = 37.5 = D/2
};

TEST_F(PreviewValues, ATextTheComputeRefusesIsNeverDrawn) {
    BoxAnswerer answer;
    std::vector<Look> seen;
    std::vector<std::function<void()>> steps = {[&] { pickMenu(); }};
    for (const Typed& t : kTyped) {
        steps.push_back([this, &t] { type(kDialog, t.field, t.text, Qt::Key_Tab); });
        steps.push_back([this, &t, &seen] { seen.push_back(look(t.name)); });
    }
    ASSERT_TRUE(runProgram(steps, "202 typed and tabbed"));
    ASSERT_EQ(seen.size(), std::size(kTyped));
    for (std::size_t k = 0; k < seen.size(); ++k) {
        if (kTyped[k].label) expectDrawn(seen[k], kTyped[k].label, kTyped[k].ducts);
        else expectCleared(seen[k]);
    }
    // Moving the focus is no compute: nothing was refused with a box.
    EXPECT_TRUE(answer.boxes.empty());
}

// Typed and computed with Return: the refusal names the field, and the
// preview drawn by the compute before it does not stay.
struct Computed {
    const char* name;
    int32_t field;
    const char* text;
    const char* box;   // the "错误！" box; nullptr: computed, and the preview drawn
};
const Computed kComputed[] = {
    {"computed-300", kWidth, "300", nullptr},
    {"refused-emptied", kWidth, "", "输入的 宽b = （空） 不是有效的数值！"},
    {"computed-again", kWidth, "300", nullptr},
    {"refused-1.9", kWidth, "1.9", "输入的 宽b = 1.9 不是整数，该栏只能输入整数！"},
    {"computed-once-more", kWidth, "300", nullptr},
    {"refused-250.5", kWidth, "250.5", "输入的 宽b = 250.5 不是整数，该栏只能输入整数！"},
};

TEST_F(PreviewValues, AfterARefusedComputeThePreviewIsCleared) {
    BoxAnswerer answer;
    std::vector<Look> seen;
    std::vector<std::size_t> boxesBefore;
    std::vector<std::function<void()>> steps = {[&] { pickMenu(); }};
    for (const Computed& c : kComputed) {
        steps.push_back([this, &c, &answer, &boxesBefore] {
            boxesBefore.push_back(answer.boxes.size());
            type(kDialog, c.field, c.text, Qt::Key_Return);
        });
        steps.push_back([this, &c, &seen] { seen.push_back(look(c.name)); });
    }
    ASSERT_TRUE(runProgram(steps, "202 typed and computed"));
    ASSERT_EQ(seen.size(), std::size(kComputed));
    for (std::size_t k = 0; k < seen.size(); ++k) {
        const Computed& c = kComputed[k];
        std::vector<QString> said;
        for (std::size_t b = boxesBefore[k]; b < (k + 1 < boxesBefore.size() ? boxesBefore[k + 1] : answer.boxes.size());
             ++b)
            said.push_back(answer.boxes[b].text);
        if (c.box) {
            ASSERT_EQ(said.size(), 1u) << c.name;
            EXPECT_EQ(said[0], QString::fromUtf8(c.box)) << c.name;
            EXPECT_EQ(seen[k].status, QString::fromUtf8("输入数据有误，或超出软件能力！")) << c.name;
            expectCleared(seen[k]);
        } else {
            EXPECT_TRUE(said.empty()) << c.name << ": " << (said.empty() ? "" : said[0].toStdString());
            expectDrawn(seen[k], "300", 1);
        }
    }
}

// 250 x 250 with two ducts of D 150 (Ap 200, N 200) once passed every check.
// The ducts stand 62.5 mm from the side faces at the quarter points, where
// GB50010-2010 10.3.7-1 asks their wall D/2 = 75 mm from the faces: refused
// naming the fields, and never drawn. Ducts of D 50 fit and are computed.
TEST_F(PreviewValues, DuctsThatCannotExistAreRefusedAndNotDrawn) {
    BoxAnswerer answer;
    Look typed, refused, fitting, computed;
    const std::vector<std::function<void()>> steps = {
        [&] { pickMenu(); },
        [&] { type(kDialog, kAp, "200", Qt::Key_Tab); },
        [&] { type(kDialog, kN, "200", Qt::Key_Tab); },
        [&] { type(kDialog, kDepth, "250", Qt::Key_Tab); },
        [&] { type(kDialog, kDucts, "2", Qt::Key_Tab); },
        [&] { type(kDialog, kDuct, "150", Qt::Key_Tab); },
        [&] { type(kDialog, kWidth, "250", Qt::Key_Tab); },
        [&] {
            typed = look("ducts-150-typed");
            type(kDialog, kWidth, "250", Qt::Key_Return);
        },
        [&] {
            refused = look("ducts-150-computed");
            type(kDialog, kDuct, "50", Qt::Key_Tab);
        },
        [&] {
            fitting = look("ducts-50-typed");
            type(kDialog, kWidth, "250", Qt::Key_Return);
        },
        [&] { computed = look("ducts-50-computed"); },
    };
    ASSERT_TRUE(runProgram(steps, "202 ducts"));
    expectCleared(typed);
    expectCleared(refused);
    ASSERT_EQ(answer.boxes.size(), 1u);
    EXPECT_EQ(answer.boxes[0].title, QString::fromUtf8("错误！"));
    EXPECT_EQ(answer.boxes[0].text,
              QString::fromUtf8("孔数 = 2、孔D = 150 的孔道在 宽b×高h = 250×250 的截面内放不下：孔壁至构件边缘的净距须不小于 75 mm！"));
    EXPECT_EQ(refused.status, QString::fromUtf8("输入数据有误，或超出软件能力！"));
    expectDrawn(fitting, "250", 2);
    expectDrawn(computed, "250", 2);
    EXPECT_EQ(computed.status, QString::fromUtf8("满足抗裂要求！满足施工阶段混凝土应力要求！"));
}

}  // namespace
}  // namespace woj::test::preview_values
