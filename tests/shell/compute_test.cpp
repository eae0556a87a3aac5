// The compute road with stand-in calculations: both orders, input errors,
// files that cannot be opened, the section check and the inert buttons.
#include "runtime/units.h"
#include "shell/dialogio.h"
#include "tests/shell/shell_fixture.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

// What the stand-in calculation saw and does.
struct StubLog {
    std::vector<std::string> calls;
    int32_t ierr = 0;
    bool savedFails = false;
    // After closing both reports the calculation puts a folder where this
    // report's file goes: it cannot be put in place.
    std::string folderAt;
    int32_t presses = 0;
    std::vector<std::string> lines;
};
StubLog& stubLog() {
    static StubLog l;
    return l;
}

std::string status() {
    std::string s;
    WDialogGetString(1025, s);
    return s;
}

std::string units89() { return std::string(isOpen(8) ? "8" : "-") + (isOpen(9) ? "9" : "-"); }

void stubFill(CalcContext&) { stubLog().calls.push_back("fill"); }

void stubRead(CalcContext& c) {
    const std::string tail = c.PATH.trimmed().substr(static_cast<std::size_t>(c.NPATH));
    stubLog().calls.push_back("read " + status() + " " + units89() + " " + tail);
    PATHANDNAMEF(c.NPATH, "woj-test.TXT", c.PATH);
    if (stubLog().savedFails) {
        reportFileFailure(c.PATH.trimmed());
        return;
    }
    c.IERR = stubLog().ierr;
}

void stubCalculate(CalcContext& c) {
    stubLog().calls.push_back("calculate " + status() + " " + units89());
    for (const std::string& l : stubLog().lines) WR(8, l);
    WR(9, "sheet");
    WDialogPutString(1025, "result");
    closeUnit(8);
    closeUnit(9);
    if (!stubLog().folderAt.empty()) {
        PATHANDNAMEF(c.NPATH, stubLog().folderAt, c.PATH);
        std::filesystem::remove(hostPath(c.PATH.trimmed()));
        std::filesystem::create_directory(hostPath(c.PATH.trimmed()));
    }
}

void stubRedraw(CalcContext&) { stubLog().calls.push_back("redraw"); }

// A read that saves its inputs: the number of the press.
void savingRead(CalcContext& c) {
    stubRead(c);
    writeSavedInputs(c.PATH.trimmed(), "(I1)", {++stubLog().presses}, {});
}

class ComputeRoad : public ShellTest {
protected:
    ComputeRoad() {
        stubLog() = StubLog{};
        stubLog().lines = {" first line", " second line"};
        for (int32_t k : {101, 801, 301})
            stub({.KEYID = k, .fill = stubFill, .read = stubRead, .calculate = stubCalculate,
                  .redraw = stubRedraw});
    }
    void press(int32_t button) { event(PushButton, button); }
    static std::string reportLine(const std::string& s) { return padTo(s, 120) + "\r\n"; }
};

TEST_F(ComputeRoad, DialogFirstReadsOpensComputesAndReadsBack) {
    event(MenuSelect, 40092);
    press(1104);
    step([](tk::Model&) {
        EXPECT_EQ(stubLog().calls, (std::vector<std::string>{
                                       "fill", "read 等待计算 -- ", "calculate 计算中。。。 89"}));
        EXPECT_EQ(fieldText(1025), "result");
        EXPECT_EQ(fieldText(1028), padTo(reportLine(" first line") + reportLine(" second line"), 6000));
        EXPECT_EQ(dialogHeight(), 170);   // a compute leaves the size alone
        stubLog().lines = {" again"};
    });
    press(1104);
    step([](tk::Model&) {
        EXPECT_EQ(fieldText(1028), padTo(reportLine(" again"), 6000));
        EXPECT_FALSE(isOpen(8) || isOpen(9) || isOpen(6));
    });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(project("先张法PC梁板复核.OUT"), " again\r\n");
    EXPECT_EQ(project("woj101.tex"), "sheet\r\n");
    EXPECT_TRUE(front.messages().empty());
}

TEST_F(ComputeRoad, FilesFirstOpensBothReportsBeforeTheDialogRoutine) {
    event(MenuSelect, 40064);
    press(1);
    EXPECT_EQ(run(), 0);
    // The dialog routine finds "计算中。。。", both units open and the sheet's
    // path in PATH; the compute road then draws its own preview.
    EXPECT_EQ(stubLog().calls, (std::vector<std::string>{"fill", "read 计算中。。。 89 zun0801.tex",
                                                         "redraw", "calculate 计算中。。。 89"}));
    EXPECT_EQ(project("轴拉构件裂缝宽度.OUT"), " first line\r\n second line\r\n");
}

TEST_F(ComputeRoad, InputErrorsWriteTheErrorReportAndKeepTheLastReadBack) {
    event(MenuSelect, 40092);
    press(1104);
    step([](tk::Model&) { stubLog().ierr = 2; });
    press(1104);
    step([](tk::Model&) {
        EXPECT_EQ(stubLog().calls.back().rfind("read result -- ", 0), 0u);
        EXPECT_EQ(fieldText(1025), kInputError);
        EXPECT_EQ(fieldText(1028), kInputError);
        EXPECT_EQ(computeBuffer(),
                  padTo(reportLine(" first line") + reportLine(" second line"), 6000));
        EXPECT_FALSE(isOpen(8) || isOpen(9));
    });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(project("先张法PC梁板复核.OUT"), std::string(kInputError) + "\r\n");
}

TEST_F(ComputeRoad, InputErrorsInTheFilesFirstOrderReplaceBothReports) {
    stubLog().ierr = 1;
    event(MenuSelect, 40064);
    press(1);
    step([](tk::Model&) { EXPECT_EQ(fieldText(1025), kInputError); });
    EXPECT_EQ(run(), 0);
    // "计算中。。。" stood while the dialog routine read; no calculation ran.
    EXPECT_EQ(stubLog().calls, (std::vector<std::string>{"fill", "read 计算中。。。 89 zun0801.tex", "redraw"}));
    EXPECT_EQ(project("轴拉构件裂缝宽度.OUT"), std::string(kInputError) + "\r\n");
    const std::string sheet = project("zun0801.tex");
    EXPECT_NE(sheet.find(std::string(" zun0801.pdf; 轴心受拉构件裂缝宽度计算") + R"(\\[9pt])"), std::string::npos);
}

TEST_F(ComputeRoad, ReportThatCannotBeOpenedIsNamedAndNothingRuns) {
    // A plain file where the project folder should be: nothing can be written there.
    Sandbox::write(box.drives() / "d" / "ZORERIR", "not a folder");
    event(MenuSelect, 40064);
    press(1);
    bool after = false;
    step([&](tk::Model&) {
        after = true;
        EXPECT_FALSE(isOpen(8) || isOpen(9));
        EXPECT_EQ(fieldText(1025), kNotSaved);
    });
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(after);
    EXPECT_EQ(stubLog().calls, std::vector<std::string>{"fill"});
    EXPECT_EQ(boxes(), std::vector<std::string>{"警告！ | 文件不能打开：D:\\ZORERIR\\轴拉构件裂缝宽度.OUT"});
}

TEST_F(ComputeRoad, SavedInputThatCannotBeWrittenSkipsTheCalculation) {
    stubLog().savedFails = true;
    event(MenuSelect, 40064);
    press(1);
    step([](tk::Model&) {
        EXPECT_FALSE(isOpen(8) || isOpen(9));
        // The files-first order had said "计算中。。。": no calculation runs now.
        EXPECT_EQ(fieldText(1025), kNotSaved);
        EXPECT_EQ(fieldText(1028), kNotSaved);
    });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(stubLog().calls.size(), 2u);   // fill and read only
    EXPECT_EQ(boxes(), std::vector<std::string>{"警告！ | 文件不能打开：D:\\ZORERIR\\woj-test.TXT"});
}

// Both reports written whole, the sheet's file turns out not to take them
// when they are put in place (renamed second, after the brief): the brief
// already in place is put back, the new saved inputs never replace the old,
// no temporary file is left, and the result line says nothing was saved.
TEST_F(ComputeRoad, AReportThatCannotBePutInPlaceLeavesEveryFileAsItWas) {
    stub({.KEYID = 101, .fill = stubFill, .read = savingRead, .calculate = stubCalculate, .redraw = stubRedraw});
    event(MenuSelect, 40092);
    press(1104);
    step([](tk::Model&) {
        stubLog().lines = {" again"};
        stubLog().folderAt = "woj101.tex";
    });
    press(1104);
    step([](tk::Model&) {
        EXPECT_EQ(fieldText(1025), kNotSaved);
        EXPECT_EQ(fieldText(1028), kNotSaved);
        EXPECT_FALSE(isOpen(8) || isOpen(9) || isOpen(5));
    });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(project("先张法PC梁板复核.OUT"), " first line\r\n second line\r\n");
    EXPECT_EQ(project("woj-test.TXT"), "1\r\n");
    EXPECT_TRUE(std::filesystem::is_directory(box.host("D:\\ZORERIR\\woj101.tex")));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(box.host("D:\\ZORERIR"))) ++entries;
    EXPECT_EQ(entries, 3u);
    EXPECT_EQ(boxes(), std::vector<std::string>{"警告！ | 文件不能写入，原有内容未改动：D:\\ZORERIR\\woj101.tex"});
}

TEST_F(ComputeRoad, ButtonsOfOtherDialogsAndUnservedKeysComputeNothing) {
    event(MenuSelect, 40092);
    for (int32_t b : {6, 1106, 1, 1123, 1027, 1048, 1122, 1125, 4711}) press(b);
    event(MenuSelect, 40044);   // 204: button 1027 would have opened files for it
    press(1027);
    step([](tk::Model&) { EXPECT_EQ(fieldText(1025), "等待计算"); });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(stubLog().calls, std::vector<std::string>{"fill"});
    EXPECT_FALSE(std::filesystem::exists(box.drives() / "d" / "ZORERIR"));
    EXPECT_TRUE(front.messages().empty());
}

// 301's compute-time section: what its read mode last took from the fields.
int32_t gReadIB = 0, gReadIH = 0;
void sectionRead(CalcContext& c) {
    WDialogGetInteger(1090, gReadIB);
    WDialogGetInteger(1120, gReadIH);
    stubRead(c);
}
void lastSection(int32_t& IB, int32_t& IH) {
    IB = gReadIB;
    IH = gReadIH;
}

TEST_F(ComputeRoad, WideColumnSectionOf301IsRefusedOnButtons1And1104) {
    gReadIB = gReadIH = 0;
    stub({.KEYID = 301, .fill = stubFill, .read = sectionRead, .calculate = stubCalculate,
          .lastSection = lastSection});
    tk::overrideResource("dialogs/145.dlg",
                         calcDialog(145, u8"WOJ-301预应力筋矩形垫板锚固局压验算", 270, 6, 2, 1028,
                                    u8"INTEGEREDIT 1090 \"\" 4 110 40 12\n"
                                    u8"INTEGEREDIT 1120 \"\" 50 110 40 12\n"));
    step([](tk::Model& m) { EXPECT_TRUE(m.userMenu(40082)); });
    // The check takes the section of the last read, not the fields as they
    // stand: typed but not yet read, 250 x 901 is not refused.
    step([](tk::Model& m) {
        m.userEdit(1090, "250");
        m.userEdit(1120, "901");
    });
    press(1);
    press(6);   // read 250 x 901 and compute
    step([](tk::Model& m) { m.userEdit(1120, "900"); });
    press(1);
    press(1104);
    press(6);   // read 250 x 900 and compute
    press(1);
    EXPECT_EQ(run(), 0);
    const std::string refusal = "警告！ | bc=250mm,hc>900mm的柱暂不能配筋！";
    EXPECT_EQ(boxes(), (std::vector<std::string>{refusal, refusal}));
    // Neither button 1 nor 1104 computes 301: only button 6 did, twice.
    ASSERT_EQ(stubLog().calls.size(), 5u);
    EXPECT_EQ(stubLog().calls[2], "calculate 计算中。。。 89");
    EXPECT_EQ(stubLog().calls[4], "calculate 计算中。。。 89");
}

}  // namespace
}  // namespace woj::test
