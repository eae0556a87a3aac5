/*
 * Writes numbers and text into fixed-width fields described by edit descriptors. Rounding is done
 * once: leadingDigits takes the exact decimal digits of a double, cut rather than rounded, and
 * roundDigits rounds them half away from zero. fmtF, fmtE and fmtG then lay the digits out, and
 * fit right-justifies the result or overflows it. Report code builds Field lists that records
 * walks. A format string is parsed into a flat Program of Items, which formatValues walks, taking
 * one value per data item and returning to the reversion point while values remain.
 */
#include "runtime/format.h"

#include <algorithm>
#include <cctype>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "runtime/real.h"

namespace woj {

namespace {

// At least one asterisk, even when w <= 0 asks for the text's own width.
std::string stars(int w) { return std::string(std::max(w, 1), '*'); }

// s right-justified in w columns; when it does not fit, asterisks or s
// itself (the field grows). w <= 0 asks for the text's own width.
std::string fit(const std::string& s, int w, Overflow o) {
    if (w <= 0) return s;
    if (static_cast<int>(s.size()) > w) return o == Overflow::Grow ? s : stars(w);
    return std::string(w - s.size(), ' ') + s;
}

std::string special(int w, double v, Overflow o) {
    if (std::isnan(v)) return fit("NaN", w, o);
    std::string sign = v < 0 ? "-" : "";
    // "Infinity" with its sign must fit in the field, else the short form is used. For -inf at
    // w=8, "-Infinity" needs 9 columns, so the result is "    -Inf". At w=3, "-Inf" is also too
    // wide, so Asterisks gives "***".
    if (w <= 0 || w >= static_cast<int>(sign.size()) + 8) return fit(sign + "Infinity", w, o);
    return fit(sign + "Inf", w, o);
}

// |x| as 0.d1d2d3... x 10^exp, digit by digit; no digits means zero.
struct Decimal {
    std::string digits;
    int exp = 0;
    // Places past the stored digits, or before the first, read as '0'. This lets trailing zeros be
    // stripped and still printed.
    char at(int i) const { return i >= 0 && i < static_cast<int>(digits.size()) ? digits[i] : '0'; }
};

// The first `sig` significant digits of |x| (finite), exactly: glibc prints
// the exact expansion of a double, and rounding toward zero while it does
// makes it cut the digits rather than round them, so the caller can round
// once, by its own rule.
Decimal leadingDigits(double x, int sig) {
    Decimal r;
    if (x == 0) return r;
    // Keeps the precision within the buffer: 800 digits plus the point and exponent fit in 840.
    sig = std::clamp(sig, 1, 800);
    char buf[840];
    const int mode = std::fegetround();
    std::fesetround(FE_TOWARDZERO);
    std::snprintf(buf, sizeof buf, "%.*e", sig - 1, std::fabs(x));
    // The previous rounding mode is restored, so arithmetic elsewhere is unaffected.
    std::fesetround(mode);
    const char* p = buf;
    for (; *p != 'e'; ++p)
        if (std::isdigit(static_cast<unsigned char>(*p))) r.digits.push_back(*p);
    // %e prints d.ddde+X, and one more on the exponent turns it into the 0.ddd form. For example,
    // 123.4 at 4 digits gives "1.234e+02", so the digits are 1234 and exp is 3.
    r.exp = std::atoi(p + 1) + 1;
    return r;
}

// At least the place of the leading digit (the exp of 0.ddd x 10^exp), at
// most two above it: enough to know how many digits a field needs.
int decimalExponent(double x) {
    int e2 = 0;
    std::frexp(x, &e2);
    // frexp gives x = m * 2^e2 with m in [0.5, 1), and 0.30103 approximates log10(2). For 123.4,
    // e2 is 7 and ceil(2.107)+1 gives 4, while the true exp is 3.
    return static_cast<int>(std::ceil(e2 * 0.30103)) + 1;
}

// Keeps `keep` leading digits, rounding half away from zero: the first
// dropped digit decides, since the expansion is exact.
Decimal roundDigits(Decimal d, int keep) {
    // A negative keep means even the first digit lies below the last kept place, so the value
    // rounds to zero.
    if (keep < 0) return {};
    if (keep >= static_cast<int>(d.digits.size())) return d;
    // keep 0 can still round up. For 0.006 with two decimals, exp is -2 and keep is 0. The digit
    // '6' rounds up to "1" with exp -1, which is 0.01.
    bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        // Carry through nines. For 0.9996 kept to 3 digits, 999 becomes 000, a leading 1 is
        // inserted and exp rises to 1.
        for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exp;
        }
    }
    // Trailing zeros are stripped; empty digits always carry exp 0, so zero has a single form.
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    if (d.digits.empty()) d.exp = 0;
    return d;
}

// The "0" before the point is left out when the field has no room for it.
std::string withOptionalZero(const std::string& sign, const std::string& rest, bool zeroOptional, int w,
                             Overflow o) {
    std::string s = sign + "0" + rest;
    // Only a field with a positive width that would overflow drops the zero.
    if (zeroOptional && w > 0 && static_cast<int>(s.size()) > w) s = sign + rest;
    return fit(s, w, o);
}

}  // namespace

std::string fmtI(int w, int32_t v, Overflow o) {
    if (v == INT32_MIN) return stars(w);  // no number: a real that was not one, made whole
    return fit(std::to_string(v), w, o);
}

std::string fmtF(int w, int d, double v, Overflow o) {
    if (!std::isfinite(v)) return special(w, v, o);
    d = std::max(d, 0);
    // decimalExponent never understates the exponent, so this asks for every digit up to the d-th
    // decimal plus at least one deciding digit beyond it.
    Decimal r = leadingDigits(v, decimalExponent(v) + d + 2);
    // Keeps the digits left of the point plus d after it. For 0.125 with d=2, the exact digits are
    // 125 and keep is 2. The '5' rounds up, giving "0.13".
    r = roundDigits(r, r.exp + d);
    std::string ip, fp;
    // ip is empty when the rounded value is below 1 (exp <= 0).
    for (int i = 0; i < r.exp; ++i) ip += r.at(i);
    for (int i = 0; i < d; ++i) fp += r.at(r.exp + i);
    std::string sign = v < 0 ? "-" : "";  // kept when the value rounds to zero
    if (!ip.empty()) return fit(sign + ip + "." + fp, w, o);
    // The zero may only be dropped when fraction digits follow. With d=0, "0." keeps it. fmtF(4,
    // 2, -0.5) gives "-0.50", which is too wide, so "-.50" is printed.
    return withOptionalZero(sign, "." + fp, d > 0, w, o);
}

std::string fmtE(int w, int d, double v, int e, Overflow o) {
    if (!std::isfinite(v)) return special(w, v, o);
    // The mantissa needs at least one digit, so a field with d <= 0 prints as asterisks.
    if (d <= 0) return stars(w);
    Decimal r = roundDigits(leadingDigits(v, d + 1), d);
    // Zero prints with exponent +00.
    int x = r.digits.empty() ? 0 : r.exp;
    int ax = std::abs(x);
    std::string expo = x < 0 ? "-" : "+";
    if (e > 0) {
        std::string digits = std::to_string(ax);
        // An exponent with more digits than e allows overflows the field, or under Grow widens to
        // its own digit count.
        if (static_cast<int>(digits.size()) > e) {
            if (o == Overflow::Asterisks) return stars(w);
            e = static_cast<int>(digits.size());
        }
        expo = "E" + expo + std::string(e - digits.size(), '0') + digits;
    } else if (ax <= 99) {
        expo = "E" + expo + (ax < 10 ? "0" : "") + std::to_string(ax);
    } else if (ax <= 999) {
        expo += std::to_string(ax);  // three digits take the place of the E
    } else if (o == Overflow::Asterisks) {
        return stars(w);
    } else {
        expo = "E" + expo + std::to_string(ax);
    }
    std::string mant = ".";
    for (int i = 0; i < d; ++i) mant += r.at(i);
    return withOptionalZero(v < 0 ? "-" : "", mant + expo, true, w, o);
}

std::string fmtG(int w, int d, double v, int e, Overflow o) {
    if (!std::isfinite(v)) return special(w, v, o);
    if (d <= 0) return fmtE(w, d, v, e, o);
    // Ew.dEe writes 'E', a sign and e digits, e+2 columns; the default exponent takes four.
    int n = e > 0 ? e + 2 : 4;  // the blanks that stand where an exponent would
    // A field no wider than the blanks has no room for any digit.
    if (w > 0 && w <= n && o == Overflow::Asterisks) return stars(w);
    int fd = -1;
    if (v == 0) {
        // Zero is printed as F with d-1 decimals.
        fd = d - 1;
    } else {
        Decimal r = roundDigits(leadingDigits(v, d + 1), d);
        // fd keeps d significant digits in all. For d=5 and 123.456, exp is 3 and fd is 2, so the
        // number prints as "123.46" followed by four blanks.
        if (r.exp >= 0 && r.exp <= d) fd = d - r.exp;  // 0.1 <= |v| < 10**d once rounded
    }
    if (fd < 0) return fmtE(w, d, v, e, o);
    std::string f = fmtF(w > 0 ? std::max(w - n, 1) : w, fd, v, o);
    // When the inner F field overflowed to asterisks, the whole w-wide field is asterisks.
    if (f.find('*') != std::string::npos) return stars(w);
    return f + std::string(n, ' ');
}

std::string fmtA(int w, std::string_view s) {
    if (w <= 0) return std::string(s);
    // Text too long is cut to its first w characters.
    if (static_cast<int>(s.size()) >= w) return std::string(s.substr(0, w));
    return std::string(w - s.size(), ' ') + std::string(s);
}

// --- fields -----------------------------------------------------------------

namespace {
Field field(Field::Kind k, int w, int d = 0, int e = 0) {
    Field f;
    f.kind = k;
    f.w = w;
    f.d = d;
    f.e = e;
    return f;
}
}  // namespace

Field Iw(int w, int32_t v) {
    Field f = field(Field::Kind::I, w);
    f.i = v;
    return f;
}
Field Fw(int w, int d, double v) {
    Field f = field(Field::Kind::F, w, d);
    f.r = v;
    return f;
}
Field Ew(int w, int d, double v, int e) {
    Field f = field(Field::Kind::E, w, d, e);
    f.r = v;
    return f;
}
Field Gw(int w, int d, double v, int e) {
    Field f = field(Field::Kind::G, w, d, e);
    f.r = v;
    return f;
}
Field Aw(int w, std::string_view s) {
    Field f = field(Field::Kind::A, w);
    f.s = s;
    return f;
}
Field Xn(int n) { return field(Field::Kind::X, n); }
const Field Slash = field(Field::Kind::Slash, 0);

std::vector<std::string> records(std::initializer_list<Field> fields, Overflow o) {
    // The output starts with one record, so fields before any Slash have somewhere to go.
    std::vector<std::string> out(1);
    for (const Field& f : fields) {
        // The reference is taken again each pass because a Slash's emplace_back may move the
        // records.
        std::string& r = out.back();
        switch (f.kind) {
            case Field::Kind::Lit: r += f.s; break;
            case Field::Kind::I: r += fmtI(f.w, f.i, o); break;
            case Field::Kind::F: r += fmtF(f.w, f.d, f.r, o); break;
            case Field::Kind::E: r += fmtE(f.w, f.d, f.r, f.e, o); break;
            case Field::Kind::G: r += fmtG(f.w, f.d, f.r, f.e, o); break;
            case Field::Kind::A: r += fmtA(f.w, f.s); break;
            // A negative count writes no blanks.
            case Field::Kind::X: r.append(std::max(f.w, 0), ' '); break;
            case Field::Kind::Slash: out.emplace_back(); break;
        }
    }
    return out;
}

std::string rec(std::initializer_list<Field> fields) {
    std::vector<std::string> rs = records(fields, Overflow::Grow);
    std::string s = rs[0];
    // The records are joined with CRLF.
    for (std::size_t i = 1; i < rs.size(); ++i) s += "\r\n" + rs[i];
    return s;
}

// --- format strings -----------------------------------------------------------

namespace {

struct Item {
    explicit Item(char k) : kind(k) {}
    char kind;  // 'L' literal, 'I' 'F' 'E' 'G' 'A' data, 'X' blanks, '/' record break
    int w = 0, d = 0, e = 0;
    std::string lit;
    bool isData() const { return kind == 'I' || kind == 'F' || kind == 'E' || kind == 'G' || kind == 'A'; }
};

// The format flattened (repeat counts expanded), with the place where
// processing resumes when values are left at the end: the last top-level
// group, or the start.
struct Program {
    std::vector<Item> items;
    // Index into items, set by item() for each top-level group.
    std::size_t revert = 0;
};

class Parser {
public:
    explicit Parser(std::string_view s) : s_(s) {}

    Program parse() {
        Program p;
        skipBlanks();
        expect('(');
        list(p.items, &p.revert);
        skipBlanks();
        if (i_ != s_.size()) fail("text after the closing parenthesis");
        return p;
    }

private:
    // Caps the flattened length, so nested repeats cannot blow up. For example, 100(100(100(I1)))
    // would give a million items and throws instead.
    static constexpr std::size_t kMaxItems = 100000;

    [[noreturn]] void fail(const std::string& why) const {
        throw FormatError{"format \"" + std::string(s_) + "\": " + why};
    }
    void skipBlanks() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
    }
    char peek() {
        skipBlanks();
        return i_ < s_.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(s_[i_]))) : '\0';
    }
    void expect(char c) {
        if (peek() != c) fail(std::string("'") + c + "' expected");
        ++i_;
    }
    bool digitNext() { return std::isdigit(static_cast<unsigned char>(peek())) != 0; }
    int number() {
        if (!digitNext()) fail("a number expected");
        long n = 0;
        while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
            n = n * 10 + (s_[i_++] - '0');
            // Stops the value growing without bound and keeps counts and widths small.
            if (n > 10000) fail("number too large");
        }
        return static_cast<int>(n);
    }
    static void repeat(std::vector<Item>& out, const std::vector<Item>& body, int times) {
        // Checked before any copy is made, so the vector never grows past the cap.
        if (out.size() + body.size() * static_cast<std::size_t>(times) > kMaxItems)
            throw FormatError{"format expands too far"};
        for (int k = 0; k < times; ++k) out.insert(out.end(), body.begin(), body.end());
    }

    // Items up to the matching ')'. Commas between items may be left out
    // where nothing is ambiguous, as compilers allow.
    void list(std::vector<Item>& out, std::size_t* revert) {
        for (;;) {
            char c = peek();
            if (c == ')') {
                ++i_;
                return;
            }
            if (c == ',') {
                ++i_;
                continue;
            }
            if (c == '\0') fail("')' missing");
            item(out, revert);
        }
    }

    void item(std::vector<Item>& out, std::size_t* revert) {
        char c = peek();
        // Quotes are checked before a repeat count. In "2'x'" the count is read, then the quote is
        // met as a descriptor and rejected.
        if (c == '\'' || c == '"') return out.push_back(literal(c));
        int count = 1;
        bool counted = digitNext();
        if (counted) {
            count = number();
            if (count == 0) fail("repeat count of zero");
        }
        c = peek();
        // Consumes the descriptor letter, '(' or '/'.
        ++i_;
        Item it{c};
        switch (c) {
            case '(': {
                std::vector<Item> body;
                // Nested groups are passed no revert pointer, so only top-level groups move the
                // reversion point.
                list(body, nullptr);
                // The reversion point is the group's first copy. In "(I2,3(F5.1))" it is 1.
                if (revert) *revert = out.size();
                return repeat(out, body, count);
            }
            case '/': return repeat(out, {it}, count);
            // The count is the number of blanks: "5X" gives five and "X" gives one.
            case 'X': it.w = count; return out.push_back(it);
            case 'I': it.w = number(); break;
            // An A without a width gets 0, which prints the text whole.
            case 'A': it.w = digitNext() ? number() : 0; break;
            case 'F':
            case 'E':
            case 'G':
                it.w = number();
                expect('.');
                it.d = number();
                // Only E and G take an exponent-digits part.
                if (c != 'F' && peek() == 'E') {
                    ++i_;
                    it.e = number();
                }
                break;
            default: fail(std::string("unknown edit descriptor '") + c + "'");
        }
        // Only A may have width 0.
        if (it.w == 0 && c != 'A') fail("field width of zero");
        repeat(out, {it}, count);
    }

    Item literal(char quote) {
        Item it{'L'};
        ++i_;
        for (;;) {
            if (i_ >= s_.size()) fail("unterminated literal");
            char ch = s_[i_++];
            if (ch == quote) {
                // A doubled quote inside a literal stands for one quote.
                if (i_ < s_.size() && s_[i_] == quote) {
                    it.lit += quote;
                    ++i_;
                    continue;
                }
                return it;
            }
            it.lit += ch;
        }
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

std::string edit(const Item& it, const Value& v, Overflow o) {
    if (it.kind == 'A') {
        if (auto s = std::get_if<std::string>(&v)) return fmtA(it.w, *s);
        // A number under A prints as asterisks; with no width, that is one.
        return stars(it.w);
    }
    if (std::holds_alternative<std::string>(v)) return stars(it.w);
    if (it.kind == 'I') {
        if (auto i = std::get_if<int32_t>(&v)) return fmtI(it.w, *i, o);
        return fmtI(it.w, INT(std::get<double>(v)), o);
    }
    // Integers are widened to double for F, E and G.
    double x = std::holds_alternative<int32_t>(v) ? std::get<int32_t>(v) : std::get<double>(v);
    switch (it.kind) {
        case 'F': return fmtF(it.w, it.d, x, o);
        case 'E': return fmtE(it.w, it.d, x, it.e, o);
        default: return fmtG(it.w, it.d, x, it.e, o);
    }
}

}  // namespace

std::vector<std::string> formatValues(std::string_view format, const std::vector<Value>& values, Overflow o) {
    const Program p = Parser(format).parse();
    // Without a data item after the reversion point, returning there would take no value and loop
    // forever.
    const bool dataAfterRevert = std::any_of(p.items.begin() + p.revert, p.items.end(),
                                             [](const Item& it) { return it.isData(); });
    std::vector<std::string> out(1);
    std::size_t next = 0;
    for (std::size_t i = 0;;) {
        if (i == p.items.size()) {
            // Values left over: a new record from the reversion point.
            if (next >= values.size() || !dataAfterRevert) break;
            out.emplace_back();
            i = p.revert;
            continue;
        }
        const Item& it = p.items[i++];
        if (it.isData()) {
            // Processing stops at the first data item with no value left; literals before it have
            // already been written.
            if (next >= values.size()) break;
            out.back() += edit(it, values[next++], o);
        } else if (it.kind == '/') {
            out.emplace_back();
        } else if (it.kind == 'X') {
            out.back().append(it.w, ' ');
        } else {
            out.back() += it.lit;
        }
    }
    return out;
}

bool formatIsValid(std::string_view format) {
    try {
        // Both parse errors and the repeat cap throw FormatError, and either makes the format
        // invalid.
        Parser(format).parse();
        return true;
    } catch (const FormatError&) {
        return false;
    }
}

}  // namespace woj
