// The compute road with stand-in calculations: both orders, input errors,
// files that cannot be opened, the section check and the inert buttons.
#include "runtime/files.h"
#include "runtime/units.h"
#include "runtime/commitrecord.h"
#include "shell/dialogio.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/killed_commit.h"
#include "toolkit/detail.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

namespace fs = std::filesystem;

// What the stand-in calculation saw and does.
struct StubLog {
    std::vector<std::string> calls;
    int32_t ierr = 0;
    bool savedFails = false;
    // After closing both reports the calculation puts a folder where this
    // report's file goes: it cannot be put in place.
    std::string folderAt;
    // ... or removes this report's temporary file: it cannot be put in place,
    // and its file keeps what it held.
    std::string temporaryGone;
    // ... and then the disk is full: a file put in place cannot be put back.
    bool fullDiskAfter = false;
    int32_t presses = 0;
    std::vector<std::string> lines;
    std::string sheet = "sheet";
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
    WR(9, stubLog().sheet);
    WDialogPutString(1025, "result");
    closeUnit(8);
    closeUnit(9);
    if (!stubLog().folderAt.empty()) {
        PATHANDNAMEF(c.NPATH, stubLog().folderAt, c.PATH);
        std::filesystem::remove(hostPath(c.PATH.trimmed()));
        std::filesystem::create_directory(hostPath(c.PATH.trimmed()));
    }
    if (!stubLog().temporaryGone.empty()) {
        PATHANDNAMEF(c.NPATH, stubLog().temporaryGone, c.PATH);
        const fs::path file = hostPath(c.PATH.trimmed());
        for (const auto& e : fs::directory_iterator(file.parent_path()))
            if (e.path().filename().string().rfind(kTemporaryPrefix + file.filename().string(), 0) == 0)
                fs::remove(e.path());
    }
    if (stubLog().fullDiskAfter) setWriteLimitForTest(0);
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

// A rename that fails, and a report renamed before it that cannot be put back
// either (the disk full by then): the result line says what the project
// folder holds (the saved inputs, renamed last, never this 计算's), and the
// report field shows the brief report there when it is this 计算's. Before,
// both said nothing was saved while the new brief report stood on the disk.
struct DoubleFaultCase {
    const char* name;
    std::string folderAt;   // the file whose name a folder takes
    std::string temporaryGone;   // or the file whose temporary is gone
    bool noBriefBefore;     // the first 计算's brief report removed since
    const char* line;       // the result line
    bool briefNew, sheetNew;
    std::vector<std::string> boxes;
};

void PrintTo(const DoubleFaultCase& c, std::ostream* os) { *os << c.name; }

const std::string kBrief101 = "先张法PC梁板复核.OUT";
const std::string kNotWritten = "警告！ | 文件不能写入，原有内容未改动：D:\\ZORERIR\\";
const std::string kNotPutBack = "警告！ | 文件不能恢复为本次计算前的内容：D:\\ZORERIR\\";

class DoubleFault : public ComputeRoad, public ::testing::WithParamInterface<DoubleFaultCase> {};

TEST_P(DoubleFault, TheResultLineSaysWhatTheFolderHolds) {
    const DoubleFaultCase& c = GetParam();
    stub({.KEYID = 101, .fill = stubFill, .read = savingRead, .calculate = stubCalculate, .redraw = stubRedraw});
    event(MenuSelect, 40092);
    press(1104);
    step([&](tk::Model&) {
        if (c.noBriefBefore) std::filesystem::remove(box.host("D:\\ZORERIR\\" + kBrief101));
        stubLog().lines = {" again"};
        stubLog().sheet = "sheet again";
        stubLog().folderAt = c.folderAt;
        stubLog().temporaryGone = c.temporaryGone;
        stubLog().fullDiskAfter = true;
    });
    press(1104);
    step([&](tk::Model&) {
        EXPECT_EQ(fieldText(1025), c.line) << gbkToUtf8(fieldText(1025));
        EXPECT_EQ(fieldText(1028), c.briefNew ? padTo(reportLine(" again"), 6000) : std::string(c.line))
            << gbkToUtf8(fieldText(1028));
        EXPECT_FALSE(isOpen(8) || isOpen(9) || isOpen(5));
    });
    EXPECT_EQ(run(), 0);
    setWriteLimitForTest(-1);
    const fs::path brief = box.host("D:\\ZORERIR\\" + kBrief101);
    if (c.briefNew)
        EXPECT_EQ(project(kBrief101), " again\r\n");
    else if (c.noBriefBefore)
        EXPECT_FALSE(fs::exists(brief));
    else
        EXPECT_EQ(project(kBrief101), " first line\r\n second line\r\n");
    if (c.folderAt != "woj101.tex") EXPECT_EQ(project("woj101.tex"), c.sheetNew ? "sheet again\r\n" : "sheet\r\n");
    if (c.folderAt != "woj-test.TXT") EXPECT_EQ(project("woj-test.TXT"), "1\r\n");
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(box.host("D:\\ZORERIR"))) ++entries;
    EXPECT_EQ(entries, c.noBriefBefore ? 2u : 3u) << "a temporary or the lock file was left";
    EXPECT_EQ(boxes(), c.boxes);
}

// Where the report that is not this 计算's is not there at all (a first
// 计算, or its place taken by a folder), the line says there is none: before,
// it said "原有内容" of a file that did not exist.
INSTANTIATE_TEST_SUITE_P(
    RenameAndPutBackFail, DoubleFault,
    ::testing::Values(
        DoubleFaultCase{"BriefNewSheetEarlier", "", "woj101.tex", false,
                        "文件不能写入，输入数据未保存；简报为本次结果，计算书为原有内容！", true, false,
                        {kNotWritten + "woj101.tex", kNotPutBack + kBrief101}},
        DoubleFaultCase{"BriefNewNoSheet", "woj101.tex", "", false,
                        "文件不能写入，输入数据未保存；简报为本次结果，无原有计算书！", true, false,
                        {kNotWritten + "woj101.tex", kNotPutBack + kBrief101}},
        DoubleFaultCase{"BothNew", "woj-test.TXT", "", false, "文件不能写入，输入数据未保存；简报和计算书为本次结果！", true, true,
                        {kNotWritten + "woj-test.TXT", kNotPutBack + "woj101.tex", kNotPutBack + kBrief101}},
        DoubleFaultCase{"SheetNewNoBrief", "woj-test.TXT", "", true,
                        "文件不能写入，输入数据未保存；计算书为本次结果，无原有简报！", false, true,
                        {kNotWritten + "woj-test.TXT", kNotPutBack + "woj101.tex"}}),
    [](const ::testing::TestParamInfo<DoubleFaultCase>& i) { return std::string(i.param.name); });

// A file of the set that cannot be written (read-only), after others were
// written whole: none replaces its earlier file, no temporary is left, its
// box names it, and the result fields say nothing was saved; an input
// error's error report alike, whose message stays in the result fields.
// The shell sees the failed write before it puts anything in place: with
// that check taken out, the files written whole went in.
TEST_F(ComputeRoad, AFileThatCannotBeWrittenAmidTheSetReplacesNone) {
    stub({.KEYID = 101, .fill = stubFill, .read = savingRead, .calculate = stubCalculate, .redraw = stubRedraw});
    event(MenuSelect, 40092);
    press(1104);
    struct Fault {
        int32_t ierr;
        std::string readOnly;
    };
    const std::vector<Fault> faults = {{0, kBrief101}, {0, "woj101.tex"}, {1, kBrief101}, {1, "woj101.tex"}};
    for (const Fault& f : faults) {
        step([this, f](tk::Model&) {
            stubLog().ierr = f.ierr;
            stubLog().lines = {" again"};
            stubLog().sheet = "sheet again";
            fs::permissions(box.host("D:\\ZORERIR\\" + f.readOnly), fs::perms(0444));
        });
        press(1104);
        step([this, f](tk::Model&) {
            SCOPED_TRACE(gbkToUtf8(f.readOnly) + (f.ierr ? " error report" : " calculation"));
            const char* said = f.ierr ? kInputError : kNotSaved;
            EXPECT_EQ(fieldText(1025), said) << gbkToUtf8(fieldText(1025));
            EXPECT_EQ(fieldText(1028), said) << gbkToUtf8(fieldText(1028));
            EXPECT_EQ(project(kBrief101), " first line\r\n second line\r\n");
            EXPECT_EQ(project("woj101.tex"), "sheet\r\n");
            EXPECT_EQ(project("woj-test.TXT"), "1\r\n");
            std::size_t entries = 0;
            for ([[maybe_unused]] const auto& e : fs::directory_iterator(box.host("D:\\ZORERIR"))) ++entries;
            EXPECT_EQ(entries, 3u);
            fs::permissions(box.host("D:\\ZORERIR\\" + f.readOnly), fs::perms(0644));
        });
    }
    EXPECT_EQ(run(), 0);
    std::vector<std::string> named;
    for (const Fault& f : faults) named.push_back(kNotWritten + f.readOnly);
    EXPECT_EQ(boxes(), named);
}

// The project folder's lock not to be had: another copy of the program
// writing there for the whole wait, or a lock file that cannot be opened as
// one (here a folder by that name; before, that turned the lock off with no
// word, and two copies wrote the folder at once). The first file this 计算
// would write finds it so (the saved inputs in the dialog-first order, the
// brief report in the files-first one); one box says so and names the
// folder or the lock file, nothing is computed or written, and the result
// fields say why. Once the lock can be had, 计算 goes through.
enum class LockFault { HeldByAnother, NotAFile };

class LockNotHad : public ComputeRoad, public ::testing::WithParamInterface<LockFault> {};

TEST_P(LockNotHad, ComputesNothingAndSaysSo) {
    const bool held = GetParam() == LockFault::HeldByAnother;
    setFolderLockWaitForTest(0);
    const fs::path folder = box.host("D:\\ZORERIR");
    fs::create_directories(folder);
    const FolderLock other = held ? lockFolder(folder, 0) : FolderLock{};
    if (held) ASSERT_EQ(other.state, FolderLock::Taken);
    else fs::create_directory(folder / kFolderLockName);
    const char* line = held ? kFolderBusy : kLockRefused;
    stub({.KEYID = 101, .fill = stubFill, .read = savingRead, .calculate = stubCalculate, .redraw = stubRedraw});
    event(MenuSelect, 40092);
    press(1104);
    auto saidWhy = [line](int32_t reportField) {
        return [line, reportField](tk::Model&) {
            EXPECT_EQ(fieldText(1025), line) << gbkToUtf8(fieldText(1025));
            EXPECT_EQ(fieldText(reportField), line) << gbkToUtf8(fieldText(reportField));
            EXPECT_FALSE(isOpen(8) || isOpen(9) || isOpen(5));
        };
    };
    step(saidWhy(1028));
    event(MenuSelect, 40064);
    press(1);
    step(saidWhy(1028));
    step([&](tk::Model&) {
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& e : fs::recursive_directory_iterator(folder)) ++entries;
        EXPECT_EQ(entries, 1u);   // the other's lock file alone, or the folder in its place
        if (held) unlockFolder(folder, other.fd);
        else fs::remove(folder / kFolderLockName);
    });
    press(1);
    step([](tk::Model&) { EXPECT_EQ(fieldText(1025), "result"); });
    EXPECT_EQ(run(), 0);
    // Read (the dialog-first order reads before it writes), never computed
    // until the lock could be had.
    EXPECT_EQ(stubLog().calls, (std::vector<std::string>{"fill", "read 等待计算 -- ", "fill",
                                                         "read 计算中。。。 89 zun0801.tex", "redraw",
                                                         "calculate 计算中。。。 89"}));
    const std::string said = "警告！ | " + (held ? std::string(kFolderBusyBox) + "D:\\ZORERIR\\"
                                                : std::string(kLockRefusedBox) + "D:\\ZORERIR\\.woj.lock");
    EXPECT_EQ(boxes(), (std::vector<std::string>{said, said}));
    EXPECT_EQ(project("轴拉构件裂缝宽度.OUT"), " first line\r\n second line\r\n");
}

INSTANTIATE_TEST_SUITE_P(Lock, LockNotHad, ::testing::Values(LockFault::HeldByAnother, LockFault::NotAFile),
                         [](const ::testing::TestParamInfo<LockFault>& i) {
                             return std::string(i.param == LockFault::HeldByAnother ? "HeldByAnother" : "NotAFile");
                         });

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

// A 计算 killed between the renames that put its files in place (here after
// the first, its brief report): the program's start finishes them before
// anything reads the saved inputs, so that the dialog opens on the inputs
// its reports were worked from. Before, it opened on the old inputs beside
// the new brief report.
TEST_F(ComputeRoad, TheStartFinishesTheFilesOfAComputeKilledBetweenItsRenames) {
    for (const char* n : {"先张法PC梁板复核.OUT", "woj101.tex", "woj-test.TXT"})
        Sandbox::write(box.host(std::string("D:\\ZORERIR\\") + n), "earlier\r\n");
    ASSERT_TRUE(killedAtStep(2, [] {
        beginFileSet();
        for (const auto& [unit, name] : {std::pair{5, "woj-test.TXT"}, {8, "先张法PC梁板复核.OUT"}, {9, "woj101.tex"}}) {
            openWrite(unit, std::string("D:\\ZORERIR\\") + name);
            writeRecord(unit, "new");
            closeUnit(unit);
        }
        commitFileSet();
    }));
    EXPECT_EQ(project("先张法PC梁板复核.OUT"), "new\r\n");
    EXPECT_EQ(project("woj-test.TXT"), "earlier\r\n");
    step([this](tk::Model&) {
        for (const char* n : {"先张法PC梁板复核.OUT", "woj101.tex", "woj-test.TXT"}) EXPECT_EQ(project(n), "new\r\n") << n;
        EXPECT_FALSE(fs::exists(box.host("D:\\ZORERIR") / kCommitRecordName));
    });
    EXPECT_EQ(run(), 0);
}

// How wide a result line shows, in pixels, at the smallest size the desktop
// front draws one (9 px, in one CJK face): a double-byte character (GBK) one
// em, a single-byte one at most 0.6 em.
double shownWidth(std::string_view gbk) {
    double px = 0;
    for (std::size_t i = 0; i < gbk.size(); ++i) {
        const bool wide = static_cast<unsigned char>(gbk[i]) >= 0x81;
        px += wide ? 9.0 : 5.4;
        if (wide) ++i;
    }
    return px;
}

// The room a one-line field gives its text, in pixels: a dialog unit is a
// quarter of the template font's average character width (1.5 px at 8
// points), less the frame and the text margins.
double fieldRoom(const tk::DialogTemplate& t, const tk::ControlTemplate& c) {
    return c.rect.w * 1.5 * t.fontPoints / 8.0 - 8.0;
}

// The result lines of a 计算 that did not run for the project folder's lock
// show whole in every dialog's result line, the narrowest too (801 to 803,
// 804, 201 and 202, 301 and 302). Before, the folder-busy line was cut after
// "…本次计算未进行，报告和" in them.
TEST(ResultLinesOfTheLock, FitTheNarrowestResultFields) {
    int seen = 0;
    for (int32_t id = 101; id <= 155; ++id) {
        const std::optional<std::string> text = tk::detail::resourceText("dialogs/" + std::to_string(id) + ".dlg");
        if (!text) continue;
        const std::optional<tk::DialogTemplate> t = tk::parseDialogTemplate(*text);
        ASSERT_TRUE(t) << id;
        for (const tk::ControlTemplate& c : t->controls) {
            if (c.id != 1025 || c.kind != tk::FieldKind::Edit) continue;
            ++seen;
            for (const char* line : {kFolderBusy, kLockRefused})
                EXPECT_LE(shownWidth(line), fieldRoom(*t, c))
                    << "dialog " << id << " (" << c.rect.w << " units): " << gbkToUtf8(line);
        }
    }
    EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace woj::test
