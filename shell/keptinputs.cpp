// What a calculation's dialog showed when it closed outlives the closing for
// the rest of the session: opened again, it shows its fields as they were
// left. The saved-input file cannot give them back by itself: it holds only
// inputs a 计算 took (a refused 计算 saves nothing), and not everything a
// dialog shows even then: the joint of button 1048 has no file at all, a
// radio pair the defaults leave unset is saved as the button the read takes
// for it, and 1027's ratio is written into its field by the calculation.
// Values typed since the last 计算 that saved come back as typed; after a
// clean 计算 a field the fill shows with the same value keeps the fill's
// text, the saved file's digits, as in a new session.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shell/shell.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

// Whether the open dialog holds values its saved inputs do not: changed
// since it opened or since its last clean 计算, or put back from memory.
bool& unsaved() {
    static bool u = false;
    return u;
}

// Set by forgetTypedInputs: the open dialog is not kept when it closes.
bool& forgotten() {
    static bool f = false;
    return f;
}

struct KeptField {
    int32_t id = 0;
    tk::FieldKind kind = tk::FieldKind::Label;
    std::string text;
    std::vector<std::string> entries;
    int32_t selected = 0, checked = 0;
};

// By calculation and dialog: one dialog serves several calculations (149:
// 101 and 104) with other fields hidden and other saved inputs.
struct KeptDialog {
    bool asTyped = false;   // closed holding values no clean 计算 saved
    std::vector<KeptField> fields;
};
std::map<std::pair<int32_t, int32_t>, KeptDialog>& kept() {
    static std::map<std::pair<int32_t, int32_t>, KeptDialog> k;
    return k;
}

// The fields the user types into or picks from, and the edit fields a
// calculation writes a value into (1027's ratio); the result lines and
// reports are the program's and start again at "等待计算".
bool isInput(tk::FieldKind k) {
    using tk::FieldKind;
    return k == FieldKind::IntegerEdit || k == FieldKind::RealEdit || k == FieldKind::IntegerSpin ||
           k == FieldKind::ComboBox || k == FieldKind::CheckBox || k == FieldKind::Radio;
}

// Whether a kept radio button of the same group as `radio` was set.
bool groupKeptSet(const tk::Dialog& d, const std::vector<KeptField>& fields, const tk::Field& radio) {
    for (const KeptField& k : fields) {
        const tk::Field* f = d.field(k.id);
        if (k.kind == tk::FieldKind::Radio && k.checked && f && f->kind == tk::FieldKind::Radio &&
            f->radioGroup == radio.radioGroup)
            return true;
    }
    return false;
}

}  // namespace

void typedInputChanged() { unsaved() = true; }

void typedInputsSaved() { unsaved() = false; }

void keepTypedInputs(int32_t KEYID) {
    const tk::Dialog* d = tk::model().currentDialog();
    if (!d || forgotten()) return;
    KeptDialog k{unsaved(), {}};
    for (const tk::Field& f : d->fields)
        // A field the calculation hides is none of its inputs (801 saves
        // e0 as 0.0 whatever the hidden field holds).
        if (isInput(f.kind) && f.state != tk::FieldState::Hidden)
            k.fields.push_back({f.id, f.kind, f.text, f.entries, f.selected, f.checked});
    kept()[{KEYID, d->id}] = std::move(k);
}

void restoreTypedInputs(int32_t KEYID) {
    unsaved() = false;
    forgotten() = false;
    const tk::Dialog* d = tk::model().currentDialog();
    if (!d) return;
    const auto it = kept().find({KEYID, d->id});
    if (it == kept().end()) return;
    const KeptDialog& kd = it->second;
    unsaved() = kd.asTyped;
    for (const KeptField& k : kd.fields) {
        const tk::Field* f = d->field(k.id);
        if (!f || f->kind != k.kind) continue;
        switch (k.kind) {
        case tk::FieldKind::ComboBox:
            // The same list as filled now, else the fill's choice stands.
            if (f->entries == k.entries && f->selected != k.selected)
                WDialogPutMenu(k.id, k.entries, 0, static_cast<int32_t>(k.entries.size()), k.selected);
            break;
        case tk::FieldKind::CheckBox:
            if (f->checked != k.checked) WDialogPutCheckBox(k.id, k.checked);
            break;
        case tk::FieldKind::Radio:
            if (k.checked && !f->checked) WDialogPutRadioButton(k.id);
            else if (!k.checked && f->checked && !groupKeptSet(*d, kd.fields, *f))
                tk::model().clearRadioGroup(k.id);
            break;
        default:
            if (f->text != k.text && (kd.asTyped || !tk::sameNumberText(f->text, k.text)))
                WDialogPutString(k.id, k.text);
            break;
        }
    }
}

void forgetTypedInputs() {
    kept().clear();
    unsaved() = false;
    forgotten() = true;
}

}  // namespace woj
