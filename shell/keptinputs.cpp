// What the user typed into a calculation's dialog outlives its closing for
// the rest of the session. The saved-input file holds only inputs that
// passed their checks (a refused 计算 saves nothing), so without this a
// refused 计算 followed by 关闭 lost every value typed since the last
// clean one, or all of them when none had been saved yet. Values a clean
// 计算 saved and nobody changed since are the saved file's: the dialog
// opens on the file then, as in a new session.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shell/shell.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

struct KeptField {
    int32_t id = 0;
    tk::FieldKind kind = tk::FieldKind::Label;
    std::string text;
    std::vector<std::string> entries;
    int32_t selected = 0, checked = 0;
};

// By calculation and dialog: one dialog serves several calculations (149:
// 101 and 104) with other fields hidden and other saved inputs.
std::map<std::pair<int32_t, int32_t>, std::vector<KeptField>>& kept() {
    static std::map<std::pair<int32_t, int32_t>, std::vector<KeptField>> k;
    return k;
}

// The fields the user types into or picks from; the result and status
// fields are the program's.
bool isInput(tk::FieldKind k) {
    using tk::FieldKind;
    return k == FieldKind::IntegerEdit || k == FieldKind::RealEdit || k == FieldKind::IntegerSpin ||
           k == FieldKind::ComboBox || k == FieldKind::CheckBox || k == FieldKind::Radio;
}

// Whether the open dialog holds values its saved inputs do not: changed
// since it opened or since its last clean 计算, or put back from memory.
bool& unsaved() {
    static bool u = false;
    return u;
}

}  // namespace

void typedInputChanged() { unsaved() = true; }

void typedInputsSaved(int32_t KEYID) {
    unsaved() = false;
    if (const tk::Dialog* d = tk::model().currentDialog()) kept().erase({KEYID, d->id});
}

void keepTypedInputs(int32_t KEYID) {
    const tk::Dialog* d = tk::model().currentDialog();
    if (!d) return;
    if (!unsaved()) {
        kept().erase({KEYID, d->id});
        return;
    }
    std::vector<KeptField> fields;
    for (const tk::Field& f : d->fields)
        if (isInput(f.kind)) fields.push_back({f.id, f.kind, f.text, f.entries, f.selected, f.checked});
    kept()[{KEYID, d->id}] = std::move(fields);
}

void restoreTypedInputs(int32_t KEYID) {
    unsaved() = false;
    const tk::Dialog* d = tk::model().currentDialog();
    if (!d) return;
    const auto it = kept().find({KEYID, d->id});
    if (it == kept().end()) return;
    unsaved() = true;
    for (const KeptField& k : it->second) {
        const tk::Field* f = d->field(k.id);
        if (!f || f->kind != k.kind) continue;
        switch (k.kind) {
        case tk::FieldKind::ComboBox:
            // The same list as filled now, else the fill's choice stands.
            if (f->entries == k.entries && f->selected != k.selected)
                WDialogPutMenu(k.id, k.entries, 0, static_cast<int32_t>(k.entries.size()), k.selected);
            break;
        case tk::FieldKind::CheckBox:
            WDialogPutCheckBox(k.id, k.checked);
            break;
        case tk::FieldKind::Radio:
            if (k.checked) WDialogPutRadioButton(k.id);
            break;
        default:
            WDialogPutString(k.id, k.text);
            break;
        }
    }
}

void forgetTypedInputs() {
    kept().clear();
    unsaved() = false;
}

}  // namespace woj
