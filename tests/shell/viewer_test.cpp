// "查看简报": the brief report in a child viewer the program waits on, and the
// two message boxes of a missing report.
#include "tests/shell/shell_fixture.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

// The model is driven through queued steps: the first picks the command, and the second, which
// comes after it, finds that no viewer was opened.
TEST_F(ShellTest, MissingReportGivesTwoBoxesAndNothingElse) {
    step([](tk::Model& m) { EXPECT_TRUE(m.userMenu(40011)); });
    step([](tk::Model& m) { EXPECT_TRUE(m.viewers().empty()); });
    EXPECT_EQ(run(), 0);
    // The two boxes must appear in this order, and there must be no third.
    EXPECT_EQ(boxes(), (std::vector<std::string>{
                           "请重新选择路径。 | 工作路径中找不到文件 PC筋圆形局压计算.out 请重新选择路径。",
                           "请重新选择路径。 | 工作路径中找不到报告：PC筋圆形局压计算.out！"}));
    // Every recorded message is checked, so a box shown with other buttons or another icon fails
    // here, even if its text matches.
    for (const auto& msg : front.messages()) {
        EXPECT_EQ(msg.buttons, 0);
        EXPECT_EQ(msg.icon, 3);
    }
    // A missing report must not create the working folder under the sandbox's drive root.
    EXPECT_FALSE(std::filesystem::exists(box.drives() / "d" / "ZORERIR"));
}

// Each case writes the report with one casing of the extension on disk. The title always shows
// ".out", while the viewer must open the file as it was written.
TEST_F(ShellTest, ReportIsFoundWhateverTheCaseOfItsExtension) {
    struct Case { int32_t command; const char* written; const char* title; };
    const Case cases[] = {
        {40083, "PC筋矩形局压计算.OUT", "查看详细结果：PC筋矩形局压计算.out"},   // tested as ".out"
        {40025, "先张法PC梁板复核.out", "查看详细结果：先张法PC梁板复核.out"},   // tested as ".OUT"
        {40045, "单偏拉非对称筋柱.OUT", "查看详细结果：单偏拉非对称筋柱.out"},   // opened as ".out"
        {40020, "矩形截面受扭设计.OUT", "查看详细结果：矩形截面受扭设计.out"},
    };
    for (const Case& c : cases) {
        Sandbox::write(box.host(std::string("D:\\ZORERIR\\") + c.written), "");   // empty counts as present
        event(MenuSelect, c.command);
        step([c](tk::Model& m) {
            const tk::Viewer* v = m.topViewer();
            ASSERT_NE(v, nullptr) << c.command;
            EXPECT_EQ(v->title, c.title);
            EXPECT_EQ(v->title.size(), 34u);
            EXPECT_EQ(v->style, 23);
            // Host paths are compared so that the viewer gets the file's own ".OUT" or ".out"
            // spelling, not the title's.
            EXPECT_EQ(hostPath(v->path), hostPath(std::string("D:\\ZORERIR\\") + c.written));
            // Closing the viewer lets the next step run, and that step checks the viewer is gone
            // before the next case writes its file.
            m.userClose();
        });
        step([](tk::Model& m) { EXPECT_EQ(m.topViewer(), nullptr); });
    }
    EXPECT_EQ(run(), 0);
    // No message box may appear, because each report was found despite its extension's case.
    EXPECT_TRUE(front.messages().empty());
}

TEST_F(ShellTest, WhileTheViewerIsOpenNothingElseIsServed) {
    Sandbox::write(box.host("D:\\ZORERIR\\PC筋矩形局压计算.OUT"), " report\r\n");
    step([](tk::Model& m) { EXPECT_TRUE(m.userMenu(40083)); });
    int32_t viewer = 0;
    step([&](tk::Model& m) {
        // The handle is kept because, after the other events are dropped, only closing this window
        // ends the viewer.
        viewer = m.topViewer()->handle;
        m.queueEvent({MenuSelect, {0, 40001}});
        m.queueEvent({MenuSelect, {0, 40092}});
        m.userCloseWindow(tk::MainWindowHandle);
    });
    bool served = false;
    step([&](tk::Model& m) {
        // All three were taken and dropped: the viewer is still open.
        EXPECT_TRUE(m.pendingEvents().empty());
        EXPECT_NE(m.topViewer(), nullptr);
        m.userCloseWindow(viewer);
    });
    step([&](tk::Model& m) {
        served = true;
        EXPECT_EQ(m.topViewer(), nullptr);
        EXPECT_EQ(m.currentDialog(), nullptr);   // 40092 was not carried out later
    });
    EXPECT_EQ(run(), 0);
    // Reaching the last step shows the program kept running after the viewer closed, so the
    // dropped main-window close had no later effect.
    EXPECT_TRUE(served);
}

TEST_F(ShellTest, ExistenceTestLeavesTheNameInThePath) {
    step([](tk::Model& m) {
        PathText PATH("D:\\ZORERIR\\");
        Sandbox::write(hostPath("D:\\ZORERIR\\板冲切承载力计算.OUT"), "x");
        // The file on disk ends in ".OUT", yet it is found, and PATH is left as the folder
        // followed by the name as passed.
        EXPECT_EQ(KHAVETDATA(11, PATH, 1, "板冲切承载力计算.out"), 1);
        EXPECT_EQ(PATH.trimmed(), "D:\\ZORERIR\\板冲切承载力计算.out");
        EXPECT_EQ(KHAVETDATA(11, PATH, 0, "无腹筋板冲切复核.out"), 0);   // no box asked for
        m.userClose();
    });
    EXPECT_EQ(run(), 0);
    // Neither call showed a box: the first found its file, and the second asked for none.
    EXPECT_TRUE(front.messages().empty());
}

}  // namespace
}  // namespace woj::test

namespace woj::test {
namespace {

// These are globals because the figure hook is a plain function; they hold the preview sizes it
// was drawn with.
int32_t gIE = 0, gILH = 0, gIB = 0;
void recordOpening(CalcContext&, const PreviewSizes& s) {
    gIE = s.get("IE", 0);
    gILH = s.get("ILH", 0);
    gIB = s.get("IB", -1);   // not read: the figure keeps its own
}

TEST_F(ShellTest, WebOpeningReportButtonShowsTheReportThenRedrawsTheOpening) {
    stub({.KEYID = 1202, .figure = recordOpening});
    // They are reset because the globals outlive each test.
    gIE = gILH = gIB = 0;
    tk::overrideResource("dialogs/127.dlg",
                         calcDialog(127, u8"ZUN-1202梁腹有孔洞的梁", 300, 1122, 2, 1028,
                                    u8"INTEGEREDIT 1059 \"\" 4 110 40 12\n"
                                    u8"INTEGEREDIT 1089 \"\" 50 110 40 12\n"));
    Sandbox::write(box.host("D:\\ZORERIR\\梁腹矩形孔边配筋.OUT"), " r\r\n");
    step([](tk::Model& m) {
        WDialogLoad(127);
        m.putInteger(1059, 40);
        m.putInteger(1089, 600);
        WojState& s = wojState();
        int32_t KEYID = 1202;
        PROCESSBUTTON(1125, s.NPATH, s.PATH, s.IPANEL, KEYID, s.JD, s.JZS);
        // The report is not shown during the button call; the viewer comes up only after this step
        // ends.
        EXPECT_EQ(m.topViewer(), nullptr);
        m.userClose();
    });
    // Runs while the report is shown: any close request ends the viewer.
    step([](tk::Model& m) {
        ASSERT_NE(m.topViewer(), nullptr);
        EXPECT_EQ(m.topViewer()->title, "查看简报：");
        EXPECT_EQ(m.topViewer()->width, 700);
        m.userCloseWindow(tk::MainWindowHandle);
    });
    EXPECT_EQ(run(), 0);
    // 40 and 600 are the values put into fields 1059 and 1089; gIB keeps the -1 default because no
    // IB size is handed over.
    EXPECT_EQ(gIE, 40);
    EXPECT_EQ(gILH, 600);
    EXPECT_EQ(gIB, -1);
}

}  // namespace
}  // namespace woj::test
