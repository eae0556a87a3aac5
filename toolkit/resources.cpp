// Reading the resource texts: dialog templates with their field tables, the
// menu and its popup-id table. Every parser skips what it cannot read rather
// than stopping, so one bad line costs one control or one entry, not a dialog.
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <map>

#include "resources/embedded.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "toolkit/detail.h"
#include "toolkit/model.h"

namespace woj::tk {
namespace detail {

namespace {
// The override map lives in a function-local static, created on first use; std::less<> lets find
// take a string_view name without building a std::string.
std::map<std::string, std::string, std::less<>>& overrides() {
    static std::map<std::string, std::string, std::less<>> m;
    return m;
}
// The NUL counts as a blank, so the closing NULs of a resource text are trimmed away like spaces.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\0'; }
}  // namespace

// An override set by overrideResource wins over the embedded file of the same name. Either text is
// converted from UTF-8 to GBK, and a name known to neither gives nullopt.
std::optional<std::string> resourceText(std::string_view name) {
    if (auto it = overrides().find(name); it != overrides().end()) return utf8ToGbk(it->second);
    if (const std::string* s = resourceFile(name)) return utf8ToGbk(*s);
    return std::nullopt;
}

// The pieces are views into text, so text must outlive them. A final newline adds no empty piece:
// "a\r\nb\n" gives {"a", "b"}, while "a\n\nb" keeps the empty middle line.
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        out.push_back(line);
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    return out;
}

std::string_view trimLeft(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    return s;
}

std::string_view trim(std::string_view s) {
    s = trimLeft(s);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

namespace {
// The next token (up to a blank), s advanced past it.
std::string_view takeToken(std::string_view& s) {
    s = trimLeft(s);
    std::size_t n = 0;
    while (n < s.size() && !isBlank(s[n])) ++n;
    std::string_view t = s.substr(0, n);
    s.remove_prefix(n);
    return t;
}
}  // namespace

// The token is read from a copy, and s moves past it only on success, so a failed read leaves s
// for another attempt. For "12 x" the result is 12 and s becomes " x"; for "12x" there is no
// result and s is unchanged.
std::optional<int32_t> takeInt(std::string_view& s) {
    std::string_view rest = s;
    std::string tok(takeToken(rest));
    if (tok.empty()) return std::nullopt;
    char* end = nullptr;
    // strtoll sets errno only on overflow, so a stale value left from earlier would otherwise
    // reject a good number.
    errno = 0;
    long long v = std::strtoll(tok.c_str(), &end, 10);
    // The whole token must be a decimal number that fits 32 bits: "3000000000" is refused here
    // although it fits a long long.
    if (*end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    s = rest;
    return static_cast<int32_t>(v);
}

std::optional<double> parseNumber(std::string_view token) {
    // strtod's own reading (overflow to an infinity, underflow to zero), in
    // the "C" locale whatever the process has chosen.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    std::string t(token);
    // strtod would skip a leading blank itself; refusing one keeps the whole-token rule exact.
    if (t.empty() || isBlank(t.front())) return std::nullopt;
    char* end = nullptr;
    double v = c ? strtod_l(t.c_str(), &end, c) : std::strtod(t.c_str(), &end);
    // The whole token must be consumed: "1.5x" gives nothing rather than 1.5.
    if (end == t.c_str() || *end != '\0') return std::nullopt;
    return v;
}

std::optional<double> takeReal(std::string_view& s) {
    std::string_view rest = s;
    std::optional<double> v = parseNumber(takeToken(rest));
    if (v) s = rest;
    return v;
}

std::string formatNumber(std::string_view format, double value, Overflow o) {
    std::vector<std::string> recs;
    try {
        // A format may yield several records; they are joined and the blanks around the result
        // trimmed.
        recs = formatValues(format, {value}, o);
    } catch (const FormatError&) {
        // A format the formatter rejects is replaced by "(G15.5E2)", so the value is still shown.
        recs = formatValues("(G15.5E2)", {value}, o);
    }
    std::string all;
    for (const std::string& r : recs) all += r;
    return std::string(trim(all));
}

std::string formatInteger(int32_t value) {
    // Eleven places hold any 32-bit value, the widest being -2147483648; the padding is trimmed.
    return std::string(trim(fmtI(11, value)));
}

}  // namespace detail

using namespace detail;

void overrideResource(std::string_view name, std::string_view utf8) {
    // Empty text removes the override rather than storing it, so resourceText falls back to the
    // embedded file.
    if (utf8.empty())
        overrides().erase(std::string(name));
    else
        overrides()[std::string(name)] = std::string(utf8);
}

void clearResourceOverrides() { overrides().clear(); }

// ---- field tables ----------------------------------------------------------

FieldTable parseFieldTable(std::string_view gbk) {
    enum class Section { None, Checks, Menus, Ranges, Fonts, Formats, Names };
    // A header must match one of these exactly after trimming; any other bracketed line is then
    // dropped as a line without an id.
    static const std::pair<std::string_view, Section> names[] = {
        {"[Checks]", Section::Checks}, {"[Menus]", Section::Menus},
        {"[Ranges]", Section::Ranges}, {"[Fonts]", Section::Fonts},
        {"[Formats]", Section::Formats}, {"[Names]", Section::Names}};
    auto headerOf = [&](std::string_view line) -> std::optional<Section> {
        for (const auto& [name, sec] : names)
            if (trim(line) == name) return sec;
        return std::nullopt;
    };
    FieldTable t;
    Section section = Section::None;
    std::vector<std::string_view> ls = lines(gbk);
    // An index loop, because a [Menus] entry consumes the text lines after it by advancing i.
    for (std::size_t i = 0; i < ls.size(); ++i) {
        std::string_view line = trim(ls[i]);
        if (line.empty()) continue;
        if (std::optional<Section> h = headerOf(line)) {
            section = *h;
            continue;
        }
        // Every entry starts with an integer id; entries before the first header are read and then
        // dropped by the None case.
        std::optional<int32_t> id = takeInt(line);
        if (!id) continue;   // not an entry: an unknown header, or a stray line
        switch (section) {
        case Section::None:
            break;
        case Section::Checks:
            if (auto st = takeInt(line)) t.checks.push_back({*id, *st});
            break;
        case Section::Menus: {
            // "id count selected", the selection defaulting to 0; a missing or negative count
            // drops the entry without consuming any text lines.
            std::optional<int32_t> count = takeInt(line);
            std::optional<int32_t> sel = takeInt(line);
            if (!count || *count < 0) break;
            // The entry keeps the declared count even when fewer texts are read: a count of 3 cut
            // off by a header after two lines leaves two texts and a count of 3.
            FieldTable::Menu m{*id, *count, sel.value_or(0), {}};
            // The entry texts follow on their own lines, one blank in front.
            // A list cut short ends at the next section header, which still
            // switches the section, and at the closing NULs.
            for (int32_t k = 0; k < *count && i + 1 < ls.size(); ++k) {
                std::string_view next = ls[i + 1];
                // The raw next line is tested, so a line of only blanks with no NUL is still taken
                // as an empty entry text.
                bool closingNuls = trim(next).empty() && next.find('\0') != std::string_view::npos;
                if (headerOf(next) || closingNuls) break;
                // The pre-increment consumes the line so the outer loop does not read it again as
                // an entry.
                std::string_view text = ls[++i];
                // Only the one separating blank is removed; further leading spaces belong to the
                // text, while trailing blanks and NULs go.
                if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
                while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
                m.texts.emplace_back(text);
            }
            t.menus.push_back(std::move(m));
            break;
        }
        case Section::Ranges: {
            // "id low high", both read as reals; if either is missing the range is dropped.
            std::optional<double> lo = takeReal(line);
            std::optional<double> hi = takeReal(line);
            if (lo && hi) t.ranges.push_back({*id, *lo, *hi});
            break;
        }
        case Section::Fonts: {
            // "id points face, weight italic": the face is everything before the last comma. For
            // "3 9 SimSun, 700 1" the face is "SimSun", weight 700 and italic set; a missing
            // weight gives 400, and italic holds only for the value 1.
            std::optional<int32_t> size = takeInt(line);
            std::size_t comma = line.rfind(',');
            if (!size || comma == std::string_view::npos) break;
            FontSpec f;
            f.set = true;
            f.points = *size;
            f.face = std::string(trim(line.substr(0, comma)));
            std::string_view rest = line.substr(comma + 1);
            f.weight = takeInt(rest).value_or(400);
            f.italic = takeInt(rest).value_or(0) == 1;
            t.fonts.push_back({*id, f});
            break;
        }
        case Section::Formats: {
            // The rest of the line after the id, trimmed, is the format; an empty one is dropped.
            std::string_view fmt = trim(line);
            if (!fmt.empty()) t.formats.push_back({*id, std::string(fmt)});
            break;
        }
        case Section::Names: {
            std::string_view name = trim(line);
            if (!name.empty()) t.names.push_back({*id, std::string(name)});
            break;
        }
        }
    }
    return t;
}

// ---- dialog templates ------------------------------------------------------

namespace {
// A caption in double quotes at the start of s (after blanks); s advanced.
std::optional<std::string> takeQuoted(std::string_view& s) {
    s = trimLeft(s);
    if (s.empty() || s.front() != '"') return std::nullopt;
    std::size_t close = s.find('"', 1);
    if (close == std::string_view::npos) return std::nullopt;
    std::string text(s.substr(1, close - 1));
    s.remove_prefix(close + 1);
    return text;
}

struct ClassInfo { std::string_view name; FieldKind kind; Align align; };
// The class word chooses both kind and alignment; the three label classes differ only in
// alignment.
const ClassInfo kClasses[] = {
    {"GROUPBOX", FieldKind::GroupBox, Align::Left},
    {"PUSHBUTTON", FieldKind::PushButton, Align::Centre},
    {"DEFPUSHBUTTON", FieldKind::DefaultButton, Align::Centre},
    {"RADIOBUTTON", FieldKind::Radio, Align::Left},
    {"CHECKBOX", FieldKind::CheckBox, Align::Left},
    {"LTEXT", FieldKind::Label, Align::Left},
    {"CTEXT", FieldKind::Label, Align::Centre},
    {"RTEXT", FieldKind::Label, Align::Right},
    {"IMAGE", FieldKind::Image, Align::Left},
    {"EDIT", FieldKind::Edit, Align::Left},
    {"REPORT", FieldKind::Report, Align::Left},
    {"COMBOBOX", FieldKind::ComboBox, Align::Left},
    {"REALEDIT", FieldKind::RealEdit, Align::Left},
    {"INTEGEREDIT", FieldKind::IntegerEdit, Align::Left},
    {"INTEGERSPIN", FieldKind::IntegerSpin, Align::Left},
};

// A control line reads CLASS, id, a quoted caption, four rectangle fields, then flags. An unknown
// class, a missing id or caption, or a rectangle field that is neither a number nor "-" drops the
// whole control.
std::optional<ControlTemplate> parseControl(std::string_view line) {
    std::string_view cls = takeToken(line);
    const ClassInfo* info = nullptr;
    for (const ClassInfo& c : kClasses)
        if (c.name == cls) info = &c;
    if (!info) return std::nullopt;
    std::optional<int32_t> id = takeInt(line);
    std::optional<std::string> caption = takeQuoted(line);
    if (!id || !caption) return std::nullopt;
    ControlTemplate c;
    c.className = std::string(cls);
    c.kind = info->kind;
    c.align = info->align;
    c.id = *id;
    c.caption = *caption;
    // A "-" leaves its field at -1: LTEXT 5 "Name" 10 - 40 - gives the rect {10, -1, 40, -1}.
    int32_t r[4] = {-1, -1, -1, -1};
    for (int32_t& v : r) {
        std::string_view rest = line;
        // The token is only peeked at; the line advances past it only when it is "-".
        if (takeToken(rest) == "-") { line = rest; continue; }
        std::optional<int32_t> n = takeInt(line);
        if (!n) return std::nullopt;
        v = *n;
    }
    c.rect = Rect{r[0], r[1], r[2], r[3]};
    // GROUP is the only flag read; other words after the rectangle are ignored.
    for (std::string_view flag = takeToken(line); !flag.empty(); flag = takeToken(line))
        if (flag == "GROUP") c.groupStart = true;
    return c;
}
}  // namespace

std::optional<DialogTemplate> parseDialogTemplate(std::string_view gbk) {
    DialogTemplate d;
    bool haveHeader = false;
    for (std::string_view raw : lines(gbk)) {
        std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        // Only a '[' in the first column of the raw line starts the table; raw is non-empty here
        // since its trimmed form is.
        if (raw.front() == '[') {   // the field table runs to the end
            // The lines are views into gbk, so the pointer difference is this line's offset, and
            // the table parser gets the text from the header line to the end.
            std::size_t start = static_cast<std::size_t>(raw.data() - gbk.data());
            d.table = parseFieldTable(gbk.substr(start));
            break;
        }
        std::string_view rest = line;
        std::string_view key = takeToken(rest);
        if (key == "DIALOG") {
            std::optional<int32_t> id = takeInt(rest);
            std::optional<std::string> title = takeQuoted(rest);
            std::optional<int32_t> w = takeInt(rest);
            std::optional<int32_t> h = takeInt(rest);
            // A DIALOG line missing any of id, title, width or height rejects the whole template;
            // a later DIALOG line overwrites an earlier one.
            if (!id || !title || !w || !h) return std::nullopt;
            d.id = *id;
            d.title = *title;
            d.width = *w;
            d.height = *h;
            haveHeader = true;
        } else if (key == "FONT") {
            std::optional<int32_t> pts = takeInt(rest);
            std::optional<std::string> face = takeQuoted(rest);
            // Either part of a FONT line may be missing; the part present is still taken.
            if (pts) d.fontPoints = *pts;
            if (face) d.fontFace = *face;
        } else if (auto c = parseControl(line)) {
            d.controls.push_back(std::move(*c));
        }
    }
    // Controls without a DIALOG line give no template.
    if (!haveHeader) return std::nullopt;
    return d;
}

// ---- the menu --------------------------------------------------------------

std::vector<MenuItem> parseMenu(std::string_view gbk) {
    std::vector<MenuItem> root;
    // The path of the open popups: stack[k] is the popup at level k.
    std::vector<std::vector<MenuItem>*> stack{&root};
    for (std::string_view raw : lines(gbk)) {
        std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        // Only spaces count as indentation, two per level: four spaces give level 2.
        std::size_t indent = 0;
        while (indent < raw.size() && raw[indent] == ' ') ++indent;
        std::size_t level = indent / 2;
        // With only the root and one popup open (stack size 2), level 2 clamps to 1 and the item
        // joins that popup.
        if (level >= stack.size()) level = stack.size() - 1;   // deeper than its parent: take the last
        // Shrinking the stack closes the popups below this level. It must come before the push
        // below: adding an item may move the level's vector, and by then no pointer into its
        // items' children is left on the stack.
        stack.resize(level + 1);
        std::string_view rest = line;
        std::string_view key = takeToken(rest);
        MenuItem item;
        if (key == "POPUP") {
            item.popup = true;
        } else if (key == "ITEM") {
            std::optional<int32_t> id = takeInt(rest);
            if (!id) continue;
            item.id = *id;
        } else {
            continue;
        }
        std::optional<std::string> text = takeQuoted(rest);
        if (!text) continue;
        item.text = *text;
        for (std::string_view flag = takeToken(rest); !flag.empty(); flag = takeToken(rest))
            if (flag == "GRAYED") item.greyed = true;
        std::vector<MenuItem>& level_items = *stack[level];
        level_items.push_back(std::move(item));
        // A popup opens a level for the lines indented under it; a popup whose line was skipped
        // opens none, so its children land in the enclosing level.
        if (level_items.back().popup) stack.push_back(&level_items.back().children);
    }
    return root;
}

// Each line is "id position position ...", every value in 1..65535 since 0 closes records. Any
// other token drops the line whole, as does an id with no path. "40 2 3" gives the words {40, 2,
// 3, 0}, and the table ends with one more 0.
std::vector<uint16_t> parsePopupTable(std::string_view text) {
    std::vector<uint16_t> words;
    for (std::string_view raw : lines(text)) {
        std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        std::vector<uint16_t> rec;
        bool ok = true;
        while (!trim(line).empty()) {
            std::optional<int32_t> v = takeInt(line);
            if (!v || *v <= 0 || *v > 0xFFFF) { ok = false; break; }
            rec.push_back(static_cast<uint16_t>(*v));
        }
        if (!ok || rec.size() < 2) continue;   // an id needs a path
        words.insert(words.end(), rec.begin(), rec.end());
        words.push_back(0);
    }
    words.push_back(0);
    return words;
}

std::string popupTableBytes(const std::vector<uint16_t>& words) {
    std::string out;
    for (uint16_t w : words) {
        // Each word becomes two bytes, low byte first: 0x0128 gives 0x28 then 0x01.
        out.push_back(static_cast<char>(w & 0xFF));
        out.push_back(static_cast<char>(w >> 8));
    }
    return out;
}

// Records are read until a 0 id or the end of words. Positions are 1-based: the record {40, 2, 3,
// 0} gives id 40 to the third child of the second top-level item, which must be a popup; the last
// step may be any item.
void applyPopupTable(std::vector<MenuItem>& menu, const std::vector<uint16_t>& words) {
    std::size_t i = 0;
    while (i < words.size()) {
        uint16_t id = words[i++];
        if (id == 0) break;
        std::vector<uint16_t> path;
        while (i < words.size() && words[i] != 0) path.push_back(words[i++]);
        // When the last record lacks its closing 0 this steps past the end, and the outer loop
        // then stops.
        ++i;   // the record's closing 0
        // A record holding an id alone names no item and is skipped.
        if (path.empty()) continue;
        // Step into the popups of the path; a position that is not there
        // drops the record, leaving the menu as it was.
        std::vector<MenuItem>* level = &menu;
        MenuItem* item = nullptr;
        for (std::size_t k = 0; k < path.size(); ++k) {
            if (path[k] < 1 || path[k] > level->size()) { item = nullptr; break; }
            item = &(*level)[path[k] - 1];
            if (k + 1 < path.size()) {
                if (!item->popup) { item = nullptr; break; }
                level = &item->children;
            }
        }
        if (item) item->id = id;
    }
}

}  // namespace woj::tk
