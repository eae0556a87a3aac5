// The "查看简报" commands: a calculation's brief report from the project
// folder in a child viewer window, which the program waits on.
#include <string>

#include "shell/shell.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace woj {

int32_t KHAVETDATA(const int32_t& NPATH, PathText& PATH, const int32_t& IMSG,
                   std::string_view NAME) {
    PATHANDNAMEF(NPATH, NAME, PATH);
    int32_t INFO[13] = {};
    IOsFileQuery(PATH.str(), INFO);
    if (INFO[0] >= 0) return 1;
    if (IMSG == 1) {
        const Chars<100> MSG(std::string("工作路径中找不到文件 ") + padTo(NAME, 20) + " 请重新选择路径。");
        WMessageBox(0, 3, 1, MSG.trimmed(), "请重新选择路径。");
    }
    return 0;
}

void showInViewer(const ViewerWindow& w, const PathText& PATH) {
    int32_t ICHILD = 0;
    WindowOpenChild2(ICHILD, w.style, -1, -1, w.width, w.height, w.title);
    WEditFile(PATH.trimmed(), w.a, w.b, w.c, w.d);
    int32_t ITYPE = 0;
    int32_t MESSAGE[12] = {};
    // Until the viewer is closed nothing else is served: every other event,
    // the exit command and the main window's close request included, is dropped.
    // A viewer the front end could not keep open ends the wait as well.
    do {
        if (tk::model().viewers().count(ICHILD) == 0) return;
        WEventWait(ITYPE, MESSAGE);
    } while (ITYPE != CloseRequest || (!w.anyWindowCloses && MESSAGE[0] != ICHILD));
    WindowCloseChild(w.anyWindowCloses ? ICHILD : MESSAGE[0]);
}

bool viewReport(int32_t commandId, WojState& s) {
    for (const Descriptor* d : allDescriptors()) {
        const ViewerEntry& v = d->viewer;
        if (v.command == 0 || v.command != commandId || !v.base) continue;
        const std::string base = v.base;
        if (KHAVETDATA(s.NPATH, s.PATH, 1, base + v.tested) == 1) {
            PATHANDNAMEF(s.NPATH, base + v.opened, s.PATH);
            const std::string title = "查看详细结果：" + base + ".out";
            showInViewer({.style = 23, .width = 700, .height = 600, .title = title,
                          .a = 1, .b = 0, .c = 8965, .d = 4, .anyWindowCloses = false},
                         s.PATH);
        } else {
            WMessageBox(0, 3, 1, "工作路径中找不到报告：" + base + ".out！", "请重新选择路径。");
        }
        return true;
    }
    return false;
}

}  // namespace woj
