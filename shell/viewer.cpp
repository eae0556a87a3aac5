// The "查看简报" commands: a calculation's brief report from the project
// folder in a child viewer window, which the program waits on.
#include <string>
#include <vector>

#include "shell/shell.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

struct ViewerCommand {
    int32_t command, keyid;
    const char* base;
    const char* tested;   // extension passed to KHAVETDATA
    const char* opened;   // extension of the file shown
};

const std::vector<ViewerCommand>& viewerCommands() {
    static const std::vector<ViewerCommand> table = {
        {40025, 101, "先张法PC梁板复核", ".OUT", ".OUT"},
        {40093, 102, "后张法PC梁板配筋", ".OUT", ".OUT"},
        {40028, 103, "后张法PC梁板复核", ".OUT", ".OUT"},
        {40090, 104, "后张法PC梁板裂缝", ".OUT", ".OUT"},
        {40008, 201, "先张PC轴拉杆损失", ".OUT", ".OUT"},
        {40120, 202, "后张PC轴拉杆复核", ".OUT", ".OUT"},
        {40121, 203, "预应力偏拉杆复核", ".OUT", ".OUT"},
        {40045, 204, "单偏拉非对称筋柱", ".OUT", ".out"},
        {40083, 301, "PC筋矩形局压计算", ".out", ".out"},
        {40011, 302, "PC筋圆形局压计算", ".out", ".out"},
        {40020, 401, "矩形截面受扭设计", ".out", ".out"},
        {40016, 501, "板冲切承载力计算", ".out", ".out"},
        {40032, 502, "无腹筋板冲切复核", ".out", ".out"},
        {40035, 503, "有箍筋板冲切复核", ".out", ".out"},
        {40038, 504, "弯起筋板冲切复核", ".out", ".out"},
        {40051, 505, "板柱节点冲切计算", ".out", ".out"},
        {40065, 801, "轴拉构件裂缝宽度", ".out", ".out"},
        {40074, 802, "偏拉构件裂缝宽度", ".out", ".out"},
        {40068, 803, "受弯构件裂缝宽度", ".out", ".out"},
        {40159, 804, "工形受弯构件裂缝", ".out", ".out"},
        {40077, 805, "偏压构件裂缝宽度", ".out", ".out"},
        {40042, 807, "受弯构件挠度验算", ".out", ".out"},
        {40319, 1201, "受弯构件疲劳验算", ".out", ".out"},
    };
    return table;
}

}  // namespace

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

void showInViewer(int32_t style, int32_t width, int32_t height, std::string_view title,
                  const PathText& PATH, int32_t a, int32_t b, int32_t c, int32_t d,
                  bool anyWindowCloses) {
    int32_t ICHILD = 0;
    WindowOpenChild2(ICHILD, style, -1, -1, width, height, title);
    WEditFile(PATH.trimmed(), a, b, c, d);
    int32_t ITYPE = 0;
    int32_t MESSAGE[12] = {};
    // Until the viewer is closed nothing else is served: every other event,
    // the exit command and the main window's close request included, is dropped.
    // A viewer the front end could not keep open ends the wait as well.
    do {
        if (tk::model().viewers().count(ICHILD) == 0) return;
        WEventWait(ITYPE, MESSAGE);
    } while (ITYPE != CloseRequest || (!anyWindowCloses && MESSAGE[0] != ICHILD));
    WindowCloseChild(anyWindowCloses ? ICHILD : MESSAGE[0]);
}

bool viewReport(int32_t commandId, WojState& s) {
    for (const ViewerCommand& v : viewerCommands()) {
        if (v.command != commandId) continue;
        const std::string base = v.base;
        if (KHAVETDATA(s.NPATH, s.PATH, 1, base + v.tested) == 1) {
            PATHANDNAMEF(s.NPATH, base + v.opened, s.PATH);
            showInViewer(23, 700, 600, "查看详细结果：" + base + ".out", s.PATH, 1, 0, 8965, 4,
                         false);
        } else {
            WMessageBox(0, 3, 1, "工作路径中找不到报告：" + base + ".out！", "请重新选择路径。");
        }
        return true;
    }
    return false;
}

}  // namespace woj
