// Menu dispatch: the "输入及计算" commands that open a calculation's dialog,
// and the greying of the calculation groups while a dialog is open.
#include <initializer_list>
#include <vector>

#include "shell/dialogio.h"
#include "shell/shell.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

struct Caption { int32_t field; const char* text; };

// One "输入及计算" command: the dialog it loads and how it adjusts it.
struct Handler {
    int32_t command, keyid, dialog, height;
    const char* title;          // nullptr: the resource's title stays
    bool titleAfterShow;        // 401 retitles the dialog once it is shown
    int32_t group;              // CLSERMENU's argument
    std::vector<int32_t> hidden;
    std::vector<int32_t> cleared;
    std::vector<Caption> replaced;
};

const std::vector<Handler>& handlers() {
    static const std::vector<Handler> table = {
        {40092, 101, 149, 170, nullptr, false, 15, {}, {}, {}},
        {40024, 102, 152, 135, nullptr, false, 15, {}, {}, {}},
        {40027, 103, 150, 170, nullptr, false, 15, {}, {}, {}},
        {40089, 104, 149, 170, "WOJ-104后张法预应力混凝土矩形梁板裂缝宽度计算", false, 15,
         {1006, 1004, 1089, 1008, 1032, 1119, 1010, 1031, 1007, 1011, 1038, 1015, 1016, 1012,
          1057, 1094, 1096, 1091, 1017, 1021, 1071, 1023, 1085, 1061, 1039, 1048},
         {1022, 1058}, {}},
        {40007, 201, 148, 160, "WOJ-201先张法轴心受拉杆预应力损失计算", false, 15,
         {1059, 1119, 1067, 1077, 1046, 1019, 1021, 1043, 1039, 1060},
         {1006, 1004, 1031, 1032, 1012, 1045}, {}},
        {40119, 202, 148, 160, nullptr, false, 15, {1041, 1023}, {},
         {{1030, "夹片锚具锚口损失d/MPa"}}},
        {40117, 203, 147, 128, nullptr, false, 15, {}, {}, {}},
        {40044, 204, 128, 105, "ZUN-205非对称配筋矩形截面柱单向偏心受拉计算", false, 2,
         {1060, 1017, 1057}, {1006, 1020},
         {{1012, "内力N/kN(输入)"}, {1008, "N拉为正/kN"}, {1004, "M/kN·m"}}},
        {40082, 301, 145, 160, nullptr, false, 7, {}, {}, {}},
        {40009, 302, 146, 160, nullptr, false, 7, {}, {}, {}},
        {40019, 401, 108, 215, "WOJ-401矩形截面受扭配筋计算", true, 6,
         {1086, 1090, 1120, 1052, 1045}, {1047}, {}},
        {40014, 501, 109, 216, "WOJ-501板冲切计算", false, 7, {}, {}, {}},
        {40022, 502, 109, 216, "WOJ-502无腹筋板冲切复核", false, 7,
         {1036, 1037, 1040, 1007, 1013}, {1107, 1108, 1109, 1011, 1004}, {}},
        {40034, 503, 109, 216, "WOJ-503有箍筋板冲切复核", false, 7, {1036, 1040, 1013},
         {1107, 1108, 1004}, {{1011, "箍筋总截面面积Asvu/mm^2"}}},
        {40037, 504, 109, 216, "WOJ-504弯起筋板冲切复核", false, 7, {1037, 1013}, {1109, 1004},
         {{1011, "弯起筋总截面积Asbu/mm^2"}}},
        {40040, 505, 109, 216, "WOJ-505板柱节点冲切计算", false, 7, {1060}, {1018},
         {{1016, "板顶部作用的弯矩设计值M"}}},
        {40064, 801, 113, 134, "ZUN-801矩形截面轴心受拉构件裂缝宽度计算", false, 8, {1057, 1019},
         {1006, 1008, 1055, 1056}, {{1044, "Nq拉为正"}}},
        {40073, 802, 113, 134, "ZUN-802矩形截面偏心受拉构件裂缝宽度计算", false, 8, {}, {},
         {{1044, "Nq拉为正"}}},
        {40067, 803, 113, 134, "ZUN-803矩形截面受弯构件裂缝宽度计算", false, 8, {1019},
         {1008, 1055, 1056}, {{1012, "荷载准永久组合值(输入)"}}},
        {40158, 804, 125, 138, "ZUN-804工形或倒T形截面受弯构件裂缝宽度计算", false, 8, {}, {}, {}},
        {40076, 805, 114, 178, nullptr, false, 8, {}, {}, {}},
        {40041, 807, 114, 178, "WOJ-607受弯构件挠度验算", false, 8, {1059, 1064, 1065, 1060},
         {1032, 1030, 1058, 1071, 1039, 1075}, {}},
        {40318, 1201, 124, 184, nullptr, false, 12, {}, {}, {}},
    };
    return table;
}

// The group popups, and each group's calculation sub-popups, in menu order.
struct Group { int32_t popup; std::vector<int32_t> items; };
const std::vector<Group>& groups() {
    static const std::vector<Group> g = {
        {40284, {40023, 40091, 40026, 40088}},
        {40003, {40004, 40118, 40116, 40043}},
        {40012, {40015, 40005}},
        {40017, {40018}},
        {40010, {40013, 40021, 40033, 40036, 40039}},
        {40030, {40063, 40072, 40066, 40157, 40075, 40031}},
        {40006, {40029}},
    };
    return g;
}

// The dialog routine in fill mode. A saved value that a field cannot take
// (a file from elsewhere, or from before values were checked) makes the file
// damaged: the dialog is opened afresh with the built-in defaults, whose
// routine says so once, so that field, preview and file never disagree.
template <class Open>
void fillChecked(CalcOp fill, WojState& s, Open open) {
    CalcContext c{s.NPATH, s.PATH, s.KEYID, s.IERR, s.JD, s.JZS};
    clearFileFailure();
    beginInputFill(false);
    fill(c);
    const int32_t refused = endInputFill();
    clearFileFailure();
    if (refused == 0) return;
    open();
    beginInputFill(true);
    fill(c);
    endInputFill();
    clearFileFailure();
}

void loadCalculation(const Handler& h) {
    WDialogLoad(h.dialog);
    WDialogSize(-1, h.height);
    if (h.title && !h.titleAfterShow) WDialogTitle(h.title);
    for (int32_t f : h.hidden) WDialogFieldState(f, 3);
    for (int32_t f : h.cleared) WDialogPutString(f, " ");
    for (const Caption& c : h.replaced) WDialogPutString(c.field, c.text);
    WDialogShow(-1, 125, 0, 2);
    CLSERMENU(h.group);
    if (h.title && h.titleAfterShow) WDialogTitle(h.title);
}

void openCalculation(const Handler& h, WojState& s) {
    s.KEYID = h.keyid;
    s.IPANEL = 0;
    loadCalculation(h);
    if (const Calculation* calc = findCalculation(s.KEYID); calc && calc->fill)
        fillChecked(calc->fill, s, [&] { loadCalculation(h); });
}

}  // namespace

void CLSERMENU(const int32_t& KGROUP) {
    for (const Group& g : groups()) WMenuSetState(g.popup, 1, 0);
    // Group 4 (torsion) has no entry here: its number never leaves a popup open.
    static const int32_t kOpenable[] = {1, 2, 3, 5, 6, 7};
    for (int32_t k : kOpenable) {
        if (k != KGROUP) continue;
        const Group& g = groups()[static_cast<std::size_t>(k - 1)];
        WMenuSetState(g.popup, 1, 1);
        // 302's entry is left as it is: OPENRMENU does not enable it either.
        for (int32_t id : g.items)
            if (id != 40005) WMenuSetState(id, 1, 0);
    }
}

void OPENRMENU() {
    // Group 4 and 302's sub-popup are not among them: once greyed they stay so.
    for (const Group& g : groups()) {
        if (g.popup == 40017) continue;
        WMenuSetState(g.popup, 1, 1);
        for (int32_t id : g.items)
            if (id != 40005) WMenuSetState(id, 1, 1);
    }
}

void openLibraryDialog(int32_t dialog, int32_t keyid, WojState& s) {
    s.KEYID = keyid;
    s.IPANEL = 0;
    WDialogLoad(dialog);
    WDialogShow(-1, 125, 0, 2);
    CLSERMENU(0);
    const LibraryButton* b = nullptr;
    for (int32_t button : {1027, 1048, 1104, 1122})
        if (!b) b = findLibraryButton(button, keyid);
    // A number no library button serves (206 on dialog 128) fills as its
    // calculation's menu command would.
    CalcOp fill = b ? b->fill : nullptr;
    if (!b)
        if (const Calculation* calc = findCalculation(keyid)) fill = calc->fill;
    if (fill)
        fillChecked(fill, s, [&] {
            WDialogLoad(dialog);
            WDialogShow(-1, 125, 0, 2);
        });
}

bool menuCommand(int32_t id, WojState& s) {
    if (id == 40001) return false;
    for (const Handler& h : handlers()) {
        if (h.command == id) {
            openCalculation(h, s);
            return true;
        }
    }
    viewReport(id, s);
    return true;
}

}  // namespace woj
