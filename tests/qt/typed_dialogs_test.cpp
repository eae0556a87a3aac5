// The dialogs as a person uses them, typing key by key: 102's flanges as
// the issue typed them (b 200, h 800, b'f 600, h'f 900, bf 400, hf 150), a
// section 计算 refuses, leave the preview empty on the screen, after Tab and
// after 计算, where it drew a section overlapping itself; and 202 with no
// saved inputs keeps A_s, A_p and 宽b, typed and refused, through 关闭 and
// the menu command that opens it again. Each state is kept as a screenshot
// (typed-*.png).
#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <functional>
#include <string>
#include <vector>

#include "qtfront/canvas.h"
#include "qtfront/mainwindow.h"
#include "shell/shell.h"
#include "tests/qt/qtsupport.h"

namespace woj::test {
namespace {

class TypedDialogs : public QtFrontTest {
protected:
    qt::DialogWidget* dialog(int32_t id) { return fe->dialogWidget(id); }

    // The section's ink on the screen, in the colour its preview draws it
    // in (102's flanged section 32, 202's member end 160), and a screenshot
    // of the dialog.
    int sectionInk(int32_t dlg, int32_t colour, const std::string& shot) {
        qt::DialogWidget* d = dialog(dlg);
        if (!d) return -1;
        d->grab().save(QString::fromStdString(shotPath("typed-" + shot + ".png")));
        return pixelsNear(d->canvas(1003)->grab().toImage().convertToFormat(QImage::Format_RGB32), rgbOf(colour), 40);
    }
    QString shown(int32_t dlg, int32_t field) {
        QLineEdit* e = editOf(dialog(dlg)->widgetOf(field));
        return e ? e->text().trimmed() : QString("(none)");
    }
};

TEST_F(TypedDialogs, Woj102OverlappingFlangesAreNeverDrawn) {
    BoxAnswerer answer;
    std::vector<int> ink;
    const std::vector<std::function<void()>> steps = {
        [&] { fe->mainWindow()->action(40024)->trigger(); },
        [&] { ink.push_back(sectionInk(152, 32, "102-opened")); type(152, 1089, "600"); },
        [&] { type(152, 1091, "900"); },
        [&] { type(152, 1119, "400"); },
        [&] { type(152, 1093, "150"); },
        [&] { ink.push_back(sectionInk(152, 32, "102-overlapping")); click(152, 1104); },
        [&] { ink.push_back(sectionInk(152, 32, "102-overlapping-computed")); type(152, 1091, "120"); },
        [&] { ink.push_back(sectionInk(152, 32, "102-flanges-of-120-and-150")); },
    };
    ASSERT_TRUE(runProgram(steps, "102 flanges typed"));
    ASSERT_EQ(ink.size(), 4u);
    EXPECT_GT(ink[0], 0) << "the defaults (no flanges) are drawn";
    EXPECT_EQ(ink[1], 0) << "h'f + hf past h drawn after Tab";
    EXPECT_EQ(ink[2], 0) << "h'f + hf past h drawn after the refused compute";
    EXPECT_GT(ink[3], 0) << "flanges that leave the web its height are drawn";
    bool refused = false;
    for (const BoxAnswerer::Box& b : answer.boxes)
        refused |= b.text == QString::fromUtf8("翼缘厚度h'f+hf须小于截面高度h！");
    EXPECT_TRUE(refused);
}

TEST_F(TypedDialogs, Woj202KeepsWhatWasTypedThroughARefusalAndClose) {
    BoxAnswerer answer;
    QString as, ap, b;
    int ink = -1;
    const std::vector<std::function<void()>> steps = {
        [&] { fe->mainWindow()->action(40119)->trigger(); },
        [&] { type(148, 1015, "615"); },
        [&] { type(148, 1017, "420"); },
        [&] { type(148, 1042, "-250"); },
        [&] { click(148, 6); },
        [&] { click(148, 2); },
        [&] { fe->mainWindow()->action(40119)->trigger(); },
        [&] {
            as = shown(148, 1015);
            ap = shown(148, 1017);
            b = shown(148, 1042);
            ink = sectionInk(148, 160, "202-reopened");
        },
    };
    ASSERT_TRUE(runProgram(steps, "202 typed, refused, closed and opened again"));
    EXPECT_EQ(as, "615");
    EXPECT_EQ(ap, "420");
    EXPECT_EQ(b, "-250");
    EXPECT_EQ(ink, 0) << "a width 计算 refuses is drawn";
    ASSERT_FALSE(answer.boxes.empty());
    EXPECT_TRUE(answer.boxes.front().text.contains(QString::fromUtf8("宽b"))) << answer.boxes.front().text.toStdString();
}

// 104's web typed as 0 (refused: b under 50 mm) is drawn nowhere, where a
// web of 0 mm had stood with its labels; typed as 50 it is drawn again.
// 501's length to deduct, typed beside its caption 长度l, shows whole.
TEST_F(TypedDialogs, Woj104WebOfZeroAndWoj501Length) {
    BoxAnswerer answer;
    std::vector<int> ink;
    QString length;
    const std::vector<std::function<void()>> steps = {
        [&] { fe->mainWindow()->action(40089)->trigger(); },
        [&] { ink.push_back(sectionInk(149, 32, "104-opened")); type(149, 1059, "0"); },
        [&] { ink.push_back(sectionInk(149, 32, "104-web-of-0")); type(149, 1059, "50"); },
        [&] { ink.push_back(sectionInk(149, 32, "104-web-of-50")); click(149, 2); },
        [&] { fe->mainWindow()->action(40014)->trigger(); },
        [&] { type(109, 1059, "1250"); },
        [&] {
            length = shown(109, 1059);
            sectionInk(109, 32, "501-length-typed");
        },
    };
    ASSERT_TRUE(runProgram(steps, "104's web and 501's length typed"));
    ASSERT_EQ(ink.size(), 3u);
    EXPECT_GT(ink[0], 0);
    EXPECT_EQ(ink[1], 0) << "a web of 0 drawn";
    EXPECT_GT(ink[2], 0) << "a web of 50 not drawn";
    EXPECT_EQ(length, "1250");
}

// After an accepted 计算, closed and opened again: the joint of button 1048
// (no saved inputs) shows e0 and eta_j as typed and computes the same limit
// (it came back as e0 0 and eta_j 1.25: 3034 kN where 2022 kN was worked);
// 501 computed from its defaults shows neither radio button set, as it did.
TEST_F(TypedDialogs, ReopenedAfterAnAcceptedComputeAsClosed) {
    BoxAnswerer answer;
    QString e0, etaj, limitBefore, limitAfter;
    bool radio1110 = true, radio1111 = true;
    auto checked = [this](int32_t id) {
        auto* b = qobject_cast<QAbstractButton*>(dialog(109)->widgetOf(id));
        return b && b->isChecked();
    };
    const std::vector<std::function<void()>> steps = {
        [&] { openLibraryDialog(103, 301, wojState()); },
        [&] { type(103, 1020, "100"); },
        [&] { type(103, 1018, "1.0"); },
        [&] { click(103, 1048); },
        [&] {
            limitBefore = shown(103, 1026);
            click(103, 2);
        },
        [&] { openLibraryDialog(103, 301, wojState()); },
        [&] {
            e0 = shown(103, 1020);
            etaj = shown(103, 1018);
            click(103, 1048);
        },
        [&] {
            limitAfter = shown(103, 1026);
            click(103, 2);
        },
        [&] { fe->mainWindow()->action(40014)->trigger(); },
        [&] { click(109, 1106); },
        [&] { click(109, 1105); },
        [&] { fe->mainWindow()->action(40014)->trigger(); },
        [&] {
            radio1110 = checked(1110);
            radio1111 = checked(1111);
            dialog(109)->grab().save(QString::fromStdString(shotPath("typed-501-reopened.png")));
        },
    };
    ASSERT_TRUE(runProgram(steps, "the joint and 501 computed, closed and opened again"));
    EXPECT_EQ(e0, "100");
    EXPECT_EQ(etaj, "1.0");
    EXPECT_TRUE(limitBefore.contains("2022.kN")) << limitBefore.toStdString();
    EXPECT_EQ(limitAfter, limitBefore);
    EXPECT_FALSE(radio1110);
    EXPECT_FALSE(radio1111);
}

}  // namespace
}  // namespace woj::test
