#include "shell/dialogio.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

#include "report/givenvalue.h"
#include "runtime/files.h"
#include "shell/shell.h"
#include "toolkit/model.h"
#include "toolkit/toolkit.h"

namespace woj {

namespace {

struct PendingSave {
    std::string path;
    std::vector<std::string> records;
};

struct ReadState {
    bool reading = false;     // between beginInputRead and endInputRead
    int32_t refused = 0;
    std::optional<PendingSave> pending;
    // This 计算's saved inputs are written and wait in the compute road's
    // file set (settleInputSave).
    bool written = false;
    std::map<int32_t, std::pair<std::string, std::string>> rangeWords;   // under, over
    bool ignoreSaved = false;  // the fill after a refused put
    bool previewRefused = false;   // between beginPreviewRead and endPreviewRead
};

ReadState& state() {
    static ReadState s;
    return s;
}

// The values of a record as the free-form reader sees them.
std::vector<std::string> tokens(std::string_view rec) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < rec.size()) {
        if (rec[i] == ' ' || rec[i] == ',' || rec[i] == '\t') {
            ++i;
            continue;
        }
        std::size_t stop = rec.find_first_of(" ,\t", i);
        if (stop == std::string_view::npos) stop = rec.size();
        out.emplace_back(rec.substr(i, stop - i));
        i = stop;
    }
    return out;
}

// True when `token` reads back as `v`, as the saved-input reader would read it.
bool readsBackAs(const std::string& token, const Value& v) {
    if (token.find('*') != std::string::npos) return false;
    char* end = nullptr;
    if (const int32_t* i = std::get_if<int32_t>(&v)) {
        long long x = std::strtoll(token.c_str(), &end, 10);
        return *end == '\0' && x == *i;
    }
    if (const double* r = std::get_if<double>(&v)) {
        float x = std::strtof(token.c_str(), &end);
        return *end == '\0' && std::isfinite(x) && x == static_cast<float>(*r);
    }
    return false;
}

// A value in full: an integer as it is, a real with the fewest decimals,
// one at the least, that give the same single-precision value back.
std::string fullValue(const Value& v) {
    if (const int32_t* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
    if (const double* r = std::get_if<double>(&v)) {
        const float f = static_cast<float>(*r);
        const int places = std::fabs(f) < 1.0e9f ? placesGivingBack(f, 1, 9) : -1;
        char buf[64];
        // A tie at those places rounds to even, as saved files have it
        // (37236.5625 is 37236.562; the reports' F fields give 37236.563).
        if (places >= 0) std::snprintf(buf, sizeof buf, "%.*f", places, double(f));
        else std::snprintf(buf, sizeof buf, "%.9G", double(f));
        return buf;
    }
    return std::get<std::string>(v);
}

// The value records of a saved-input file as the format writes them, except
// that a value the format would round or print as asterisks is written in
// full in its place (in its field's width when it fits there).
std::vector<std::string> savedRecords(std::string_view format, const std::vector<Value>& values) {
    std::vector<std::string> recs = formatValues(format, values);
    std::size_t k = 0;
    for (std::string& r : recs) {
        std::string out;
        std::size_t i = 0, from = 0;
        while (i < r.size()) {
            if (r[i] == ' ' || r[i] == ',' || r[i] == '\t') {
                ++i;
                continue;
            }
            std::size_t stop = r.find_first_of(" ,\t", i);
            if (stop == std::string::npos) stop = r.size();
            const std::string tok = r.substr(i, stop - i);
            if (k < values.size() && !readsBackAs(tok, values[k])) {
                // The field: the token and the blanks that right-justify it.
                std::size_t start = i;
                while (start > from && r[start - 1] == ' ') --start;
                std::string full = fullValue(values[k]);
                const std::size_t width = stop - start;
                if (full.size() < width) full.insert(0, width - full.size(), ' ');
                out += r.substr(from, start - from) + full;
                from = stop;
            }
            ++k;
            i = stop;
        }
        out += r.substr(from);
        r = std::move(out);
    }
    return recs;
}

std::string limitText(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, v == std::trunc(v) && std::fabs(v) < 1.0e12 ? "%.0f" : "%.6g", v);
    return buf;
}

// The "错误！" text of a refused read, naming the field as the dialog labels it.
std::string refusalText(const tk::RefusedRead& r) {
    using Why = tk::RefusedRead::Why;
    const std::string name = tk::model().fieldName(r.field);
    const std::string typed = r.text.empty() ? std::string("（空）") : r.text;
    switch (r.why) {
    case Why::NotANumber:
        return "输入的 " + name + " = " + typed + " 不是有效的数值！";
    case Why::NotWhole:
        return "输入的 " + name + " = " + typed + " 不是整数，该栏只能输入整数！";
    case Why::OutOfRange: {
        // A bound the template declares is always named; a physical limit
        // only when the value crossed it.
        const auto words = state().rangeWords.find(r.field);
        if (words != state().rangeWords.end()) {
            const std::string& said = r.value < r.lower ? words->second.first : words->second.second;
            if (!said.empty()) return "输入的 " + name + " = " + typed + "，" + said + "！";
        }
        const bool low = r.lower > -1.0e30 && r.lower > -2147483647.0 && (!r.lowerImposed || r.value < r.lower);
        const bool high = r.upper < 1.0e30 && r.upper < 2147483647.0 && (!r.upperImposed || r.value > r.upper);
        std::string rule = low && high ? "应在 " + limitText(r.lower) + " ~ " + limitText(r.upper) + " 之间"
                           : low       ? "不能小于 " + limitText(r.lower)
                           : high      ? "不能大于 " + limitText(r.upper)
                                       : "超出允许范围";
        return "输入的 " + name + " = " + typed + "，" + name + " " + rule + "！";
    }
    case Why::NotShown:
    case Why::ShownAsZero:
        break;
    }
    std::string fmt = r.format;
    if (fmt.size() > 2 && fmt.front() == '(' && fmt.back() == ')') fmt = fmt.substr(1, fmt.size() - 2);
    if (r.why == Why::ShownAsZero) return "输入的 " + name + " = " + typed + " 太接近 0，该栏（" + fmt + "）只能显示为 0！";
    return "输入的 " + name + " = " + typed + " 超出该栏（" + fmt + "）能显示的范围！";
}

// False, after its box, when the file could not be written.
bool writeNow(const PendingSave& s) {
    if (const int st = openWrite(5, s.path); st != IOS_OK) {
        if (st == IOS_ERR_BUSY)
            reportFileFailure(folderOf(s.path), kFolderBusyBox);
        else if (st == IOS_ERR_LOCK)
            reportFileFailure(lockFileOf(s.path), kLockRefusedBox);
        else
            reportFileFailure(s.path);
        return false;
    }
    writeRecords(5, s.records);
    if (closeUnit(5) != IOS_OK) {
        takeWriteFailures();   // told here, by name
        reportWriteFailure(s.path);
        return false;
    }
    return true;
}

}  // namespace

std::string savedInputPath(const int32_t& NPATH, std::string_view NAME, PathText& PATH, int32_t& size) {
    PATHANDNAMEF(NPATH, NAME, PATH);
    std::string path = PATH.trimmed();
    int32_t info[12] = {};
    IOsFileQuery(path, info);
    size = info[0];
    return path;
}

bool readSavedInputs(const std::string& path, std::vector<FreeTarget> targets) {
    if (state().ignoreSaved) return false;
    if (openRead(5, path) != IOS_OK) return false;
    // Strict: a value more or fewer than the routine writes shifts every
    // value after it into the wrong variable.
    const int st = readFreeStrict(5, std::move(targets));
    closeUnit(5);
    return st == IOS_OK;
}

std::vector<std::size_t> recordLayout(std::string_view format, const std::vector<Value>& values) {
    std::vector<std::size_t> counts;
    try {
        for (const std::string& r : formatValues(format, values)) counts.push_back(tokens(r).size());
    } catch (const FormatError&) {
        return {};
    }
    return counts;
}

bool readSavedInputs(const std::string& path, std::string_view format, std::vector<FreeTarget> targets) {
    if (state().ignoreSaved) return false;
    // The layout: how many values each record of `format` holds.
    std::vector<Value> probe;
    probe.reserve(targets.size());
    for (const FreeTarget& t : targets) {
        if (t.i) probe.emplace_back(*t.i);
        else probe.emplace_back(double(*t.r));
    }
    const std::vector<std::size_t> counts = recordLayout(format, probe);
    if (counts.empty()) return false;
    if (openRead(5, path) != IOS_OK) return false;
    std::size_t k = 0;
    bool ok = true;
    for (std::size_t n : counts) {
        if (k + n > targets.size()) {
            ok = false;
            break;
        }
        std::vector<FreeTarget> part(targets.begin() + static_cast<std::ptrdiff_t>(k),
                                     targets.begin() + static_cast<std::ptrdiff_t>(k + n));
        k += n;
        if (readFreeRecord(5, std::move(part)) != IOS_OK) {
            ok = false;
            break;
        }
    }
    closeUnit(5);
    return ok && k == targets.size();
}

void warnDamagedInputs(const std::string& path) {
    WMessageBox(0, 3, 1, "输入数据文件" + path + "不完整或有误，已改用缺省数据！", "警告！");
}

void writeSavedInputs(const std::string& path, std::string_view format, const std::vector<Value>& values,
                      const std::vector<std::string_view>& lines) {
    PendingSave save{path, {}};
    try {
        save.records = savedRecords(format, values);
    } catch (const FormatError&) {
        return;   // a malformed format writes nothing, as WRF
    }
    for (std::string_view line : lines) save.records.emplace_back(line);
    if (state().reading)
        state().pending = std::move(save);
    else
        writeNow(save);
}

void beginInputRead() {
    ReadState& s = state();
    s.reading = true;
    s.refused = 0;
    s.pending.reset();
    s.written = false;
    s.rangeWords.clear();
    tk::model().setReadCheck(
        [](const tk::RefusedRead& r) {
            ++state().refused;
            WMessageBox(0, 3, 1, refusalText(r), "错误！");
        },
        tk::ReadLimits{kWholeInputMaximum, kRealInputMaximum});
}

int32_t endInputRead(bool checksPassed) {
    ReadState& s = state();
    tk::model().setReadCheck({});
    s.reading = false;
    s.rangeWords.clear();
    // A refused text left its variable as it was: the file would pair it
    // with what was typed elsewhere, inputs no 计算 took.
    if (checksPassed && s.refused == 0 && s.pending) s.written = writeNow(*s.pending);
    s.pending.reset();
    return s.refused;
}

void rangeRefusalWords(int32_t field, std::string_view under, std::string_view over) {
    if (state().reading) state().rangeWords[field] = {std::string(under), std::string(over)};
}

bool settleInputSave(bool inPlace) { return std::exchange(state().written, false) && inPlace; }

void beginPreviewRead() {
    state().previewRefused = false;
    tk::model().setReadCheck([](const tk::RefusedRead&) { state().previewRefused = true; },
                             tk::ReadLimits{kWholeInputMaximum, kRealInputMaximum});
}

bool endPreviewRead() {
    tk::model().setReadCheck({});
    const bool refused = state().previewRefused;
    state().previewRefused = false;
    return refused;
}

void clearPreview() {
    IGrSelect(3, 1003);
    IGrClearArea();
}

bool previewSizesTaken(std::initializer_list<int32_t> sizes) {
    for (int32_t s : sizes)
        if (s < kLeastSectionSize) {
            clearPreview();
            return false;
        }
    return true;
}

bool previewSectionTaken(int32_t IB, int32_t IH, Flange top, Flange bottom, FlangeRefusals refusals) {
    if (!previewSizesTaken({IB, IH})) return false;
    if (!sectionForm(IB, IH, top, bottom, refusals).refused()) return true;
    clearPreview();
    return false;
}

bool checkFlangesGiven(Flange top, Flange bottom, int32_t& IERR, InputTally tally) {
    bool half = false;
    for (const auto& [flange, message] : {std::pair{top, "b'f与h'f应同为0或同＞0！"},
                                          std::pair{bottom, "bf与hf应同为0或同＞0！"}}) {
        if (!checkInput(flangeHalfGiven(flange), message, IERR, tally)) continue;
        half = true;
        if (tally != InputTally::Warn) WDialogPutString(1025, kWaiting);
    }
    return half;
}

void reportWriteFailure(std::string_view path) {
    reportFileFailure(path, "文件不能写入，原有内容未改动：");
}

void beginInputFill(bool ignoreSavedInputs) {
    state().ignoreSaved = ignoreSavedInputs;
    tk::model().setFillMode(true);
}

int32_t endInputFill() {
    state().ignoreSaved = false;
    const int32_t n = tk::model().refusedFillPuts();
    tk::model().setFillMode(false);
    return n;
}

void inputError(std::string_view text) {
    // After a refused value the routine's own checks see the variable as it
    // was before, not what was typed: their boxes would only mislead, and
    // they come again on the next compute once the value is mended.
    if (state().reading && state().refused > 0) return;
    WMessageBox(0, 3, 1, text, "错误！");
}

bool checkInput(bool failed, std::string_view message, int32_t& IERR, InputTally tally) {
    if (!failed) return false;
    if (!message.empty()) inputError(message);
    if (tally == InputTally::SetOne) IERR = 1;
    else if (tally == InputTally::AddOne) ++IERR;
    return true;
}

bool checkSteelInSection(int32_t IH, std::initializer_list<SteelDepth> depths, int32_t& IERR, InputTally tally) {
    if (IH < 50) return false;
    std::string past;
    for (const SteelDepth& d : depths)
        if (!(d.depth < IH)) past += (past.empty() ? "" : "、") + std::string(d.caption);
    return checkInput(!past.empty(), "钢筋中心至混凝土近边距离" + past + "必须小于截面高 h ！", IERR, tally);
}

bool checkCoverCore(int32_t IC, std::string_view caption, int32_t IB, int32_t IH, int32_t& IERR, InputTally tally) {
    const bool none = IC != 0 && IB >= 50 && IH >= 50 && (2.0 * IC >= IB || 2.0 * IC >= IH);
    return checkInput(none, "保护层厚度" + std::string(caption) + "过大，截面核心不存在 ！", IERR, tally);
}

}  // namespace woj
