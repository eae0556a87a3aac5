// The compute road (PROCESSBUTTON): from the compute button through the
// dialog routine, the report files and the calculation to the brief report
// shown in the dialog; and the dialog's other buttons (report panel, close).
#include <string>
#include <vector>

#include "report/arguments.h"
#include "runtime/files.h"
#include "runtime/units.h"
#include "shell/dialogio.h"
#include "shell/shell.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

// The compute road of one press: the compute entry of the calculation's
// descriptor, or a library button's files in the files-first order.
struct Row {
    RoadOrder order;
    AfterRead next;
    const char* brief;   // 20 bytes in GBK
    const char* sheet;   // 12-byte field
    int32_t reportField;
};

Row rowOf(const ComputeEntry& e) { return {e.order, e.next, e.brief, e.sheet, e.reportField}; }

// The compute entry of KEYID for this button, or nullptr.
const ComputeEntry* computeEntry(int32_t keyid, int32_t button) {
    const Descriptor* d = findDescriptor(keyid);
    if (!d || d->compute.button == 0 || d->compute.button != button) return nullptr;
    return &d->compute;
}

// A compute button of any calculation dialog: pressed under a KEYID that it
// does not serve, it computes nothing and reaches no library button.
bool isComputeButton(int32_t id) {
    for (const Descriptor* d : allDescriptors())
        if (d->compute.button != 0 && d->compute.button == id) return true;
    return false;
}

// Opens a report file on `unit` in the project folder. On failure the user
// is told which file, the report units already open are closed and false
// is returned: the calculation does not run.
bool openReport(int32_t unit, int32_t NPATH, PathText& PATH, std::string_view name) {
    PATHANDNAMEF(NPATH, name, PATH);
    const int st = openWrite(unit, PATH.trimmed());
    if (st == IOS_OK) return true;
    if (st == IOS_ERR_BUSY)
        WMessageBox(0, 3, 1, kFolderBusyBox + folderOf(PATH.trimmed()), "警告！");
    else if (st == IOS_ERR_LOCK)
        WMessageBox(0, 3, 1, kLockRefusedBox + lockFileOf(PATH.trimmed()), "警告！");
    else
        fileWarning(PATH.trimmed());
    // Nothing was written: the earlier reports stay as they were.
    discardUnit(9);
    discardUnit(8);
    return false;
}

bool openReports(const Row& r, int32_t NPATH, PathText& PATH) {
    return openReport(8, NPATH, PATH, r.brief) && openReport(9, NPATH, PATH, r.sheet);
}

// A press whose files could not all be opened or written replaced none of
// them: its result fields say so, rather than show a result that no report
// holds beside the reports of the last one (or the last one's result).
void showNotSaved(int32_t reportField) {
    const char* said = fileSetFolderBusy() ? kFolderBusy : fileSetLockRefused() ? kLockRefused : kNotSaved;
    for (int32_t f : kOtherResultFields) WDialogPutString(f, " ");
    WDialogPutString(1025, said);
    WDialogPutString(reportField, said);
}

// Read mode of the dialog routine; false when its saved-input file failed.
// `refused`: how many texts the read refused.
bool readInputs(const Calculation& calc, CalcContext& c, int32_t& refused) {
    clearFileFailure();
    beginInputRead();
    calc.read(c);
    // Inputs that failed a check or a read are not saved: the file keeps the
    // last ones a 计算 took.
    refused = endInputRead(c.IERR == 0);
    c.IERR += refused;
    if (!fileFailureReported()) return true;
    clearFileFailure();
    discardUnit(9);
    discardUnit(8);
    return false;
}

// A "警告！" box for each file that could not be written, saying what it
// holds now.
void boxFailedWrites(const std::vector<WriteFailure>& failed) {
    for (const WriteFailure& f : failed)
        WMessageBox(0, 3, 1,
                    (f.unchanged ? "文件不能写入，原有内容未改动：" : "文件不能恢复为本次计算前的内容：") + f.name,
                    "警告！");
}

// What a press's files hold once its set has ended: all of them this
// press's content, or none of them; or, where a rename failed and a report
// already renamed could not be put back, that report this press's content
// and every other file what it held (the saved inputs go last: never theirs).
struct Placed {
    bool all = false;
    bool brief = false, sheet = false;   // holds this press's content
    bool earlierBrief = true, earlierSheet = true;   // one of them not this press's is there
};

// Ends this press's file set: with every file written (none in `failed`,
// the failures the caller took already, nor in the log), all are put in
// place together; else (and when putting them in place failed) none is, and
// each file that failed has its box.
Placed putFilesInPlace(std::vector<WriteFailure> failed = {}) {
    for (WriteFailure& f : takeWriteFailures()) failed.push_back(std::move(f));
    if (failed.empty() && commitFileSet()) return {.all = true};
    rollBackFileSet();
    for (WriteFailure& f : takeWriteFailures()) failed.push_back(std::move(f));
    boxFailedWrites(failed);
    Placed p;
    for (const WriteFailure& f : failed) {
        if (f.unchanged) continue;
        if (f.unit == 8) p.brief = true;
        if (f.unit == 9) p.sheet = true;
    }
    return p;
}

// The result line of a press whose files were not all put in place: the
// saved inputs never were, which report, if any, holds this press's content,
// and whether the other holds an earlier one or none is there (a first 计算).
const char* notPlacedText(const Placed& p) {
    if (p.brief && p.sheet) return "文件不能写入，输入数据未保存；简报和计算书为本次结果！";
    if (p.brief)
        return p.earlierSheet ? "文件不能写入，输入数据未保存；简报为本次结果，计算书为原有内容！"
                              : "文件不能写入，输入数据未保存；简报为本次结果，无原有计算书！";
    if (p.sheet)
        return p.earlierBrief ? "文件不能写入，输入数据未保存；计算书为本次结果，简报为原有内容！"
                              : "文件不能写入，输入数据未保存；计算书为本次结果，无原有简报！";
    return kNotSaved;
}

// Whether the project folder holds the report `name` (PATH left as it was).
bool reportThere(int32_t NPATH, const PathText& PATH, std::string_view name) {
    PathText path = PATH;
    PATHANDNAMEF(NPATH, name, path);
    int32_t info[12] = {};
    IOsFileQuery(path.trimmed(), info);
    return info[0] >= 0;
}

void readBack(const Row& r, int32_t NPATH, PathText& PATH) {
    PATHANDNAMEF(NPATH, r.brief, PATH);
    if (RDPUTSTR(PATH, computeBuffer())) WDialogPutString(r.reportField, computeBuffer());
}

// Ends the press's file set (putFilesInPlace); where its files are not all in
// place, the result fields say what the project folder holds instead of a
// result no report holds: the report field the brief report there when it is
// this press's, else the same words. True when they are all in place.
bool settleFiles(const Row& r, int32_t NPATH, PathText& PATH, std::vector<WriteFailure> failed) {
    Placed p = putFilesInPlace(std::move(failed));
    if (p.all) return true;
    p.earlierBrief = p.brief || reportThere(NPATH, PATH, r.brief);
    p.earlierSheet = p.sheet || reportThere(NPATH, PATH, r.sheet);
    for (int32_t f : kOtherResultFields) WDialogPutString(f, " ");
    WDialogPutString(1025, notPlacedText(p));
    if (p.brief)
        readBack(r, NPATH, PATH);
    else
        WDialogPutString(r.reportField, notPlacedText(p));
    return false;
}

void afterRead(const Row& r, const Calculation& calc, CalcContext& c, int32_t refused) {
    if (r.next == AfterRead::ShowAgain) {
        WDialogShow(-1, 125, 0, 2);
    } else if (r.next == AfterRead::Redraw && calc.redraw) {
        IGrSelect(3, 1003);
        calc.redraw(c);
    }
    // A refused text left its variable as it was: the preview just drawn
    // mixes it with what was typed elsewhere, a state nobody entered.
    if (refused > 0) clearPreview();
}

// The error report in place of both reports (units 8 and 9 open). Its
// message stands in the result fields even where the reports cannot be
// written: the inputs were refused all the same.
void errorReport(int32_t KEYID) {
    ERRDEALW(KEYID);
    static_cast<void>(putFilesInPlace());
}

// True when the brief report just written shows a number that is not one
// (NaN or an infinity) on any line, or when the result line shows asterisks:
// result texts grow a field too narrow for a finite value, so asterisks there
// are a whole number made of a real that was not one. The brief is read as
// this press wrote it, before it is in place.
bool resultShowsNoNumber(const Row& r, int32_t NPATH, PathText& PATH) {
    auto nonFinite = [](const std::string& line) { return !nonNumberSpelling(line).empty(); };
    std::string result;
    WDialogGetString(1025, result);
    if (nonFinite(result) || result.find("**") != std::string::npos) return true;
    PATHANDNAMEF(NPATH, r.brief, PATH);
    if (openRead(6, PATH.trimmed()) != IOS_OK) return false;
    bool bad = false;
    std::string line;
    while (!bad && readRecord(6, line, 4096) == IOS_OK) bad = nonFinite(line);
    closeUnit(6);
    return bad;
}

// A result that is not a finite number is no result: no verdict may stand
// on it. Nothing this press wrote is put in place (the saved inputs stay as
// they were); both reports are replaced by the error report instead.
bool refuseNonFinite(const Row& r, int32_t KEYID, int32_t NPATH, PathText& PATH) {
    if (!resultShowsNoNumber(r, NPATH, PATH)) return false;
    rollBackFileSet();
    WMessageBox(0, 3, 1, "计算结果中出现非有限数值（NaN、无穷大或超出输出宽度），输入超出本计算的适用范围！", "错误！");
    beginFileSet();
    if (openReports(r, NPATH, PATH)) errorReport(KEYID);
    return true;
}

// A calculation's files, both reports written and closed and the saved
// inputs written: put in place together when every one was written whole and
// the result is a number, then the brief read back from its place. True when
// they stand (and with them the inputs).
bool calculate(const Row& r, const CalcOp& op, CalcContext& c) {
    op(c);
    // A calculation closes both units itself; one that did not must not
    // leave its report unfinished for the read-back.
    closeUnit(9);
    closeUnit(8);
    std::vector<WriteFailure> failed = takeWriteFailures();
    // A report written in part is no report: nothing is checked in it.
    if (failed.empty() && refuseNonFinite(r, c.KEYID, c.NPATH, c.PATH)) return false;
    if (!settleFiles(r, c.NPATH, c.PATH, std::move(failed))) return false;
    readBack(r, c.NPATH, c.PATH);
    return true;
}

// The road of one press from the read on, in a file set the caller opened;
// true when its files, the saved inputs among them, stand in place.
bool computeRoad(const Row& r, const Calculation& calc, CalcContext& c) {
    int32_t refused = 0;
    if (r.order == RoadOrder::DialogFirst) {
        if (!readInputs(calc, c, refused)) {
            showNotSaved(r.reportField);
            return false;
        }
        afterRead(r, calc, c, refused);
        if (!openReports(r, c.NPATH, c.PATH)) {
            showNotSaved(r.reportField);
            return false;
        }
        if (c.IERR > 0) {
            errorReport(c.KEYID);
            return false;
        }
        WDialogPutString(1025, kComputing);
        return calculate(r, calc.calculate, c);
    }
    if (!openReports(r, c.NPATH, c.PATH)) {
        showNotSaved(r.reportField);
        return false;
    }
    WDialogPutString(1025, kComputing);
    if (!readInputs(calc, c, refused)) {
        // Nothing is computing: the status must not say so.
        showNotSaved(r.reportField);
        return false;
    }
    afterRead(r, calc, c, refused);
    if (c.IERR > 0) {
        errorReport(c.KEYID);
        return false;
    }
    return calculate(r, calc.calculate, c);
}

// The end of a press that read the dialog: whether this 计算's inputs now
// stand in the saved-input file.
void settleInputs(bool inPlace, int32_t IERR) {
    if (settleInputSave(inPlace) && IERR == 0) typedInputsSaved();
}

// One press of a compute button: its reports and its saved inputs are one
// file set, replacing the earlier files together or not at all.
void compute(const Row& r, int32_t& NPATH, PathText& PATH, int32_t& KEYID, int32_t& JD,
             int32_t& JZS) {
    const Calculation* calc = findCalculation(KEYID);
    if (!calc || !calc->read || !calc->calculate) return;   // not built yet: nothing to compute
    int32_t& IERR = computeIERR();
    CalcContext c{NPATH, PATH, KEYID, IERR, JD, JZS};
    takeWriteFailures();   // only this press's files count
    FileSet files;
    const bool inPlace = computeRoad(r, *calc, c);
    settleInputs(inPlace, IERR);
}

// A section the calculation's descriptor refuses: say so and stop.
// The section is the one the last read took, not what the fields hold now;
// a library button that reads its own dialog names its section itself, so
// that another dialog's last read never decides for it.
bool sectionRefused(int32_t KEYID, SectionOp own = nullptr) {
    const Descriptor* d = findDescriptor(KEYID);
    if (!d || !d->compute.refuseSection) return false;
    int32_t IB = 0, IH = 0;
    if (own)
        own(IB, IH);
    else if (const Calculation* calc = findCalculation(KEYID); calc && calc->lastSection)
        calc->lastSection(IB, IH);
    const char* warning = d->compute.refuseSection(IB, IH);
    if (!warning) return false;
    WMessageBox(0, 3, 1, warning, "警告！");
    return true;
}

bool sectionButton(int32_t KEYID, int32_t IDBUTTON) {
    const Descriptor* d = findDescriptor(KEYID);
    if (!d) return false;
    for (int32_t b : d->compute.sectionButtons)
        if (b == IDBUTTON) return true;
    return false;
}

void reportPanel(int32_t& IPANEL, int32_t KEYID) {
    WR(777, " KEYID=", Iw(9, KEYID));
    const PanelHeights h = panelHeights(KEYID);
    if (IPANEL == 0) {
        WDialogSize(-1, h.expanded);
        WDialogPutString(1124, "关闭简报");
    } else {
        if (h.compact > 0) WDialogSize(-1, h.compact);
        WDialogPutString(1124, "打开简报");
    }
    IPANEL = 1 - IPANEL;
}

void closeDialog() {
    WDialogHide();
    WDialogUnload();
    OPENRMENU();
    IGrSelect(1, 0);
    IGrClearArea();
    WOJTITLE();
}

// A library button that shows its brief report (1125 of the web-opening
// dialogs), then redraws the calculation's own figure from the sizes it reads.
void libraryViewer(const LibraryButton& b, int32_t& NPATH, PathText& PATH, int32_t& KEYID, int32_t& JD,
                   int32_t& JZS) {
    PATHANDNAMEF(NPATH, b.brief, PATH);
    showInViewer({.style = 39, .width = 700, .height = 600, .title = "查看简报：",
                  .a = 2, .b = 0, .c = 4, .d = 4, .anyWindowCloses = true},
                 PATH);
    PreviewSizes p;
    beginPreviewRead();
    b.viewerSizes(p);
    if (const Calculation* calc = findCalculation(KEYID); calc && calc->figure) {
        CalcContext c{NPATH, PATH, KEYID, computeIERR(), JD, JZS};
        IGrSelect(3, 1003);
        calc->figure(c, p);
    }
    if (endPreviewRead()) clearPreview();
}

// A library dialog's compute button: its files first, then its dialog
// routine (if it has one) and its calculation, as the files-first road, all
// in one file set.
void libraryCompute(const LibraryButton& b, int32_t& NPATH, PathText& PATH, int32_t& KEYID,
                    int32_t& JD, int32_t& JZS) {
    const Row r{RoadOrder::FilesFirst, AfterRead::Nothing, b.brief, b.sheet, b.reportField};
    takeWriteFailures();
    FileSet files;
    if (!openReports(r, NPATH, PATH)) {
        showNotSaved(r.reportField);
        return;
    }
    WDialogPutString(1025, kComputing);
    int32_t& IERR = computeIERR();
    IERR = 0;
    CalcContext c{NPATH, PATH, KEYID, IERR, JD, JZS};
    if (b.read) {
        Calculation calc;
        calc.read = b.read;
        int32_t refused = 0;
        if (!readInputs(calc, c, refused)) {
            showNotSaved(r.reportField);
            return;
        }
        if (refused > 0) clearPreview();
    }
    if (IERR > 0) {
        errorReport(KEYID);
        settleInputs(false, IERR);
        return;
    }
    const bool inPlace = calculate(r, b.calculate, c);
    settleInputs(inPlace, IERR);
}

}  // namespace

int32_t& computeIERR() {
    static int32_t IERR = 0;
    return IERR;
}

ReportText& computeBuffer() {
    static ReportText BUF(kReportTextLength, ' ');
    return BUF;
}

PanelHeights panelHeights(int32_t K) {
    if (const Descriptor* d = findDescriptor(K); d && d->panel.expanded > 0) return d->panel;
    return K > 2000 ? PanelHeights{370, 215} : PanelHeights{300, 0};
}

std::string lockFileOf(std::string_view pathGbk) { return folderOf(pathGbk) + kFolderLockName; }

std::string folderOf(std::string_view pathGbk) {
    // Character by character: a GBK character's second byte may be a
    // backslash.
    std::size_t end = 0;
    for (std::size_t i = 0; i < pathGbk.size(); ++i) {
        if (static_cast<unsigned char>(pathGbk[i]) >= 0x81)
            ++i;
        else if (pathGbk[i] == '\\')
            end = i + 1;
    }
    return std::string(pathGbk.substr(0, end));
}

void fileWarning(std::string_view pathGbk) {
    WMessageBox(0, 3, 1, std::string("文件不能打开：") + std::string(pathGbk), "警告！");
}

bool RDPUTSTR(const PathText& PATH, ReportText& BUF) {
    constexpr std::size_t kLine = 120;
    BUF.clear();
    const bool opened = openRead(6, PATH.trimmed()) == IOS_OK;
    if (opened) {
        std::string line;
        while (readWholeRecord(6, line) == IOS_OK) {
            if (line.size() < kLine) line.resize(kLine, ' ');
            BUF += line;
            BUF += "\r\n";
        }
        closeUnit(6);
    }
    if (BUF.size() < kReportTextLength) BUF.resize(kReportTextLength, ' ');
    if (!opened) fileWarning(PATH.trimmed());
    return opened;
}

void PROCESSBUTTON(const int32_t& IDBUTTON, int32_t& NPATH, PathText& PATH, int32_t& IPANEL,
                   int32_t& KEYID, int32_t& JD, int32_t& JZS) {
    if (isComputeButton(IDBUTTON)) {
        if (sectionButton(KEYID, IDBUTTON) && sectionRefused(KEYID)) return;
        if (const ComputeEntry* e = computeEntry(KEYID, IDBUTTON)) compute(rowOf(*e), NPATH, PATH, KEYID, JD, JZS);
        return;
    }
    switch (IDBUTTON) {
    case 1124:
        reportPanel(IPANEL, KEYID);
        break;
    case 2:
    case 1105:
        keepTypedInputs(KEYID);
        closeDialog();
        break;
    default:
        // The buttons of the library dialogs, as their calculations register
        // them (1027, 1048 and 1125); 1122 has no calculation.
        if (const LibraryButton* b = findLibraryButton(IDBUTTON, KEYID); b && b->dialog != 0 &&
                                                                          b->dialog != tk::model().currentDialogId()) {
            WDialogPutString(1025, kNoCalculation);
        } else if (b && b->viewerSizes) {
            libraryViewer(*b, NPATH, PATH, KEYID, JD, JZS);
        } else if (b && b->calculate) {
            if (sectionRefused(KEYID, b->section)) return;
            libraryCompute(*b, NPATH, PATH, KEYID, JD, JZS);
        }
        break;
    }
}

}  // namespace woj
