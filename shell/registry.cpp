// The calculation registry and the file-name service every dialog routine uses.
#include "shell/registry.h"

#include <map>
#include <string>
#include <utility>

#include "shell/shell.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {
// Function-local, so that registrations from static initialisers of other
// files find it constructed whatever the order of initialisation.
std::map<int32_t, Calculation>& entries() {
    static std::map<int32_t, Calculation> table;
    return table;
}
}  // namespace

void PATHANDNAMEF(const int32_t& NPATH, std::string_view NAME, PathText& PATH) {
    // NPATH + 20 is computed in 64 bits so a huge NPATH cannot overflow. A negative NPATH, or a
    // name slot that would run past the buffer's end, returns with PATH untouched. Example: with
    // size 100, NPATH 80 writes bytes 81..100, while NPATH 81 is refused.
    if (NPATH < 0 || static_cast<int64_t>(NPATH) + 20 > static_cast<int64_t>(PathText::size())) return;
    PATH.setSlice(static_cast<std::size_t>(NPATH) + 1, static_cast<std::size_t>(NPATH) + 20, NAME);
}

void PreviewSizes::put(std::string_view name, int32_t value) {
    // This is a linear search, so a name put twice keeps one entry, updated in place at its first
    // position.
    for (auto& [kept, v] : sizes_)
        if (kept == name) {
            v = value;
            return;
        }
    sizes_.emplace_back(std::string(name), value);
}

int32_t PreviewSizes::get(std::string_view name, int32_t otherwise) const {
    for (const auto& [kept, v] : sizes_)
        if (kept == name) return v;
    return otherwise;
}

bool registerCalculation(const Calculation& c) {
    // operator[] replaces an earlier registration of the same KEYID instead of adding a second
    // one.
    entries()[c.KEYID] = c;
    return true;
}

const Calculation* findCalculation(int32_t KEYID) {
    auto it = entries().find(KEYID);
    return it == entries().end() ? nullptr : &it->second;
}

void unregisterCalculation(int32_t KEYID) {
    // KEYID 0 drops every registration, so no calculation can be dropped alone under number 0.
    if (KEYID == 0) entries().clear();
    else entries().erase(KEYID);
}

namespace {
std::map<int32_t, Descriptor>& descriptors() {
    static std::map<int32_t, Descriptor> table;
    return table;
}
}  // namespace

bool registerDescriptor(const Descriptor& d) {
    Calculation ops = d.ops;
    // The registered operations carry the descriptor's KEYID even when d.ops left its own KEYID at
    // 0.
    ops.KEYID = d.KEYID;
    registerCalculation(ops);
    Descriptor& kept = descriptors()[d.KEYID] = d;
    // The operations are looked up where tests can stand others in.
    kept.ops = Calculation{.KEYID = d.KEYID};
    return true;
}

const Descriptor* findDescriptor(int32_t KEYID) {
    auto it = descriptors().find(KEYID);
    return it == descriptors().end() ? nullptr : &it->second;
}

std::vector<const Descriptor*> allDescriptors() {
    std::vector<const Descriptor*> v;
    v.reserve(descriptors().size());
    // The map yields ascending KEYID order, and its nodes do not move, so the pointers stay valid
    // until that KEYID is re-registered or erased.
    for (const auto& [k, d] : descriptors()) v.push_back(&d);
    return v;
}

int32_t fieldInteger(int32_t field) {
    int32_t v = 0;
    WDialogGetInteger(field, v);
    return v;
}

REAL fieldReal(int32_t field) {
    REAL v = 0.0f;
    WDialogGetReal(field, v);
    return v;
}

namespace {
std::map<std::pair<int32_t, int32_t>, LibraryButton>& buttons() {
    static std::map<std::pair<int32_t, int32_t>, LibraryButton> table;
    return table;
}
}  // namespace

bool registerLibraryButton(const LibraryButton& b) {
    buttons()[{b.button, b.KEYID}] = b;
    return true;
}

const LibraryButton* findLibraryButton(int32_t button, int32_t KEYID) {
    auto it = buttons().find({button, KEYID});
    return it == buttons().end() ? nullptr : &it->second;
}

const LibraryButton* libraryButtonOn(int32_t dialog, int32_t KEYID) {
    // A button registered with dialog 0 ("any dialog") is never returned here, even for dialog 0.
    for (const auto& [key, b] : buttons())
        if (key.second == KEYID && b.dialog != 0 && b.dialog == dialog) return &b;
    return nullptr;
}

const LibraryButton* firstLibraryButton(int32_t KEYID) {
    // Keys sort by button first, so the first match for KEYID is its lowest-numbered button.
    for (const auto& [key, b] : buttons())
        if (key.second == KEYID) return &b;
    return nullptr;
}

namespace {
bool& failureFlag() {
    static bool failed = false;
    return failed;
}
}  // namespace

void reportFileFailure(std::string_view path) {
    // The flag stays set across later successful calls until clearFileFailure.
    failureFlag() = true;
    fileWarning(trimRight(path));
}

void reportFileFailure(std::string_view path, std::string_view what) {
    failureFlag() = true;
    WMessageBox(0, 3, 1, std::string(what) + std::string(trimRight(path)), "警告！");
}

bool fileFailureReported() { return failureFlag(); }
void clearFileFailure() { failureFlag() = false; }

}  // namespace woj
