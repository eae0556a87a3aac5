// The main program: start-up, the project folder and the event loop.
#include "shell/woj.h"

#include "report/report.h"
#include "runtime/files.h"
#include "runtime/units.h"
#include "shell/shell.h"
#include "toolkit/toolkit.h"

namespace woj {

const char* const kWaiting = "等待计算。。。";
const char* const kNoCalculation = "本对话框的计算（待开发），未作计算！";
const char* const kComputing = "计算中。。。";
const char* const kInputError = "输入数据有误，或超出软件能力！";
const char* const kNotSaved = "文件不能写入，本次计算的报告和输入数据均未保存！";
const char* const kFolderBusyBox = "另一个计算正在写入工程文件夹，等候未果，本次计算未进行，请稍后再计算：";
const char* const kFolderBusy = "工程文件夹正被另一计算写入,未计算！";
const char* const kLockRefusedBox = "工程文件夹的锁文件不能作为普通文件打开，本次计算未进行，请删除或改正后再计算：";
const char* const kLockRefused = "锁文件.woj.lock不能打开,未计算！";

// One WojState serves the whole program: a function-local static built on first use, which WOJ
// overwrites with a fresh value at every run.
WojState& wojState() {
    static WojState s;
    return s;
}

// Sets user units so the graphics area spans -10 to 90 across and -10 to 54 up, then writes the
// title at 1.5 scale and two smaller lines below it.
void WOJTITLE() {
    IGrUnits(-10.0, -10.0, 90.0, 54.0);
    IGrClearArea();
    IGrColourN(20);
    IGrTextScale(1.5, 1.5);
    IGrTextLine(40.0, 40.0, std::string(kProductTitlePhrase) + " WOJ");
    IGrColourN(160);
    IGrTextScale(1.0, 1.0);
    IGrTextLine(40.0, 5.0, "http://www.woj-soft.example");
    IGrTextLine(40.0, 1.0, "2024年3月7日");
}

// DSK starts as "z" and becomes "d" only when querying c:\zunpath.txt gives a negative INFO[0];
// either way unit 8 is written to and then closed.
void SETRPATH(std::string& DSK) {
    DSK = "z";
    int32_t INFO[13] = {};
    IOsFileQuery("c:\\zunpath.txt", INFO);
    if (INFO[0] < 0) {
        IOsDirChange("d:\\vezavaz");
        WR(8, " Dsk=", "d");
        DSK = "d";
    } else {
        WR(8, " DSK=", DSK);
    }
    closeUnit(8);
}

void settleProjectFolder(PathText& PATH, int32_t& NPATH) {
    std::string DSK;
    SETRPATH(DSK);
    std::string folder = "D:\\ZORERIR\\";
    if (DSK != "d") {
        int32_t INFO[13] = {};
        IOsFileQuery("c:\\wojpath.txt", INFO);
        if (INFO[0] > 0 && openRead(3, "c:\\wojpath.txt") == IOS_OK) {
            // Unit 3 stays open until the program stops, as it always did.
            std::string line;
            char drive = ' ';
            // An empty record gives line[0] as '\0', which falls to the default case and keeps the
            // D folder.
            if (readRecord(3, line, 1) == IOS_OK) drive = line[0];
            switch (drive) {
            case 'C': case 'c': folder = "C:\\ZORERIR\\"; break;
            case 'E': case 'e': folder = "E:\\ZORERIR\\"; break;
            case 'F': case 'f': folder = "F:\\ZORERIR\\"; break;
            default: break;   // D, d and anything else
            }
        }
    }
    PATH = folder;
    // NPATH is the folder's length: "X:\ZORERIR\" has 11 characters for every drive letter.
    NPATH = 11;
}

namespace {

void startUp(WojState& s) {
    WKitStart();
    WindowOpen2(39, 1000, 650, 30001, std::string("WOJ ") + kProductTitlePhrase + "20240307");
    WKitOption(10, 1);
    IGrSelect(1, 0);
    WOJTITLE();
    // The folder must be settled before finishCommitBeforeReading and the status line read s.PATH.
    settleProjectFolder(s.PATH, s.NPATH);
    // A 计算 killed between its renames left its files half in place: they
    // are made whole before a dialog reads the saved inputs beside them.
    finishCommitBeforeReading(hostPath(s.PATH.trimmed()));
    WKitSwitch("on");
    // Three status fields whose widths sum to 9999: a label, the path and the rest.
    WStatusLayout({600, 5000, 9999 - 600 - 5000});
    WStatusText(1, "工程路径");
    WStatusText(2, s.PATH.str());
    OPENRMENU();
}

int orderlyStop() {
    WKitClose();
    // Closes every unit, unit 3 from settleProjectFolder included.
    closeAllUnits();
    return 0;
}

}  // namespace

int WOJ() {
    WojState& s = wojState();
    // The state, the compute error, the buffer and the typed inputs are reset before start-up, so
    // each call of WOJ starts from nothing.
    s = WojState{};
    computeIERR() = 0;
    computeBuffer().assign(kReportTextLength, ' ');
    forgetTypedInputs();
    startUp(s);
    for (;;) {
        int32_t ITYPE = 0;
        int32_t MESSAGE[12] = {};
        WEventWait(ITYPE, MESSAGE);
        switch (ITYPE) {
        case MenuSelect:
            // A false return from menuCommand is the exit command and ends the loop like a close
            // request.
            if (!menuCommand(MESSAGE[1], s)) return orderlyStop();
            break;
        case PushButton: {
            const int32_t IDBUTTON = MESSAGE[1];
            PROCESSBUTTON(IDBUTTON, s.NPATH, s.PATH, s.IPANEL, s.KEYID, s.JD, s.JZS);
            break;
        }
        case CloseRequest:
            return orderlyStop();
        case FieldChanged:
            fieldEvent(MESSAGE[1], MESSAGE[2], s);
            break;
        default:
            break;
        }
    }
}

int runWoj() { return WOJ(); }

}  // namespace woj
