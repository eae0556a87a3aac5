// Menu dispatch: the "输入及计算" commands that open a calculation's dialog,
// and the greying of the calculation groups while a dialog is open.
#include <vector>

#include "shell/dialogio.h"
#include "shell/shell.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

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

void loadCalculation(const Descriptor& d) {
    const MenuEntry& m = d.menu;
    WDialogLoad(m.dialog);
    WDialogSize(-1, d.panel.compact);
    if (m.title && !m.titleAfterShow) WDialogTitle(m.title);
    for (int32_t f : m.hidden) WDialogFieldState(f, 3);
    for (int32_t f : m.cleared) WDialogPutString(f, " ");
    for (const Caption& c : m.relabelled) WDialogPutString(c.field, c.text);
    WDialogShow(-1, 125, 0, 2);
    CLSERMENU(m.group);
    if (m.title && m.titleAfterShow) WDialogTitle(m.title);
}

void openCalculation(const Descriptor& d, WojState& s) {
    s.KEYID = d.KEYID;
    s.IPANEL = 0;
    loadCalculation(d);
    if (const Calculation* calc = findCalculation(s.KEYID); calc && calc->fill)
        fillChecked(calc->fill, s, [&] { loadCalculation(d); });
    restoreTypedInputs(s.KEYID);
    // The dialog opens with its preview drawn from the fields as filled,
    // saved inputs or defaults alike, as any field event draws it.
    showPreview(s);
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
    const LibraryButton* b = firstLibraryButton(keyid);
    // A number no library button serves (206 on dialog 128) fills as its
    // calculation's menu command would; a button that reads another dialog
    // (202's on dialog 118) fills nothing.
    CalcOp fill = b ? (b->dialog == 0 || b->dialog == dialog ? b->fill : nullptr) : nullptr;
    if (!b)
        if (const Calculation* calc = findCalculation(keyid)) fill = calc->fill;
    if (fill)
        fillChecked(fill, s, [&] {
            WDialogLoad(dialog);
            WDialogShow(-1, 125, 0, 2);
        });
    restoreTypedInputs(keyid);
    showPreview(s);
}

bool menuCommand(int32_t id, WojState& s) {
    if (id == 40001) return false;
    for (const Descriptor* d : allDescriptors()) {
        if (d->menu.command != 0 && d->menu.command == id) {
            openCalculation(*d, s);
            return true;
        }
    }
    viewReport(id, s);
    return true;
}

}  // namespace woj
