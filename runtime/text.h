// Text inside the system is GBK bytes. Fixed-length fields (the design's
// CHARACTER*n) pad with blanks and cut to n bytes; comparisons ignore
// trailing blanks. Conversion to UTF-8 happens only at the edges.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace woj {

// Blank-pad or cut s to exactly n bytes.
std::string padTo(std::string_view s, std::size_t n);
// s without its trailing blanks.
std::string trimRight(std::string_view s);
// Length without trailing blanks (LEN_TRIM).
std::size_t lenTrim(std::string_view s);
// Equal when they differ only in trailing blanks.
bool sameText(std::string_view a, std::string_view b);

// GBK <-> UTF-8. A double-byte character cut at the end (or any invalid
// byte) never breaks the conversion: it becomes '?'.
std::string gbkToUtf8(std::string_view gbk);
std::string utf8ToGbk(std::string_view utf8);

// CHARACTER*N: always exactly N bytes.
template <std::size_t N>
class Chars {
public:
    Chars() : s_(N, ' ') {}
    Chars(std::string_view t) : s_(padTo(t, N)) {}           // NOLINT
    Chars(const char* t) : s_(padTo(t, N)) {}                // NOLINT
    Chars(const std::string& t) : s_(padTo(t, N)) {}         // NOLINT
    Chars& operator=(std::string_view t) { s_ = padTo(t, N); return *this; }
    Chars& operator=(const char* t) { s_ = padTo(t, N); return *this; }
    Chars& operator=(const std::string& t) { s_ = padTo(t, N); return *this; }

    const std::string& str() const { return s_; }            // all N bytes
    operator const std::string&() const { return s_; }       // NOLINT
    std::string trimmed() const { return trimRight(s_); }
    static constexpr std::size_t size() { return N; }
    char& operator[](std::size_t i) { return s_[i]; }        // 0-based
    char operator[](std::size_t i) const { return s_[i]; }

    // The design's S(from:to) = t, 1-based and inclusive: t is padded or cut
    // to the slice's length; the rest of the text stays.
    void setSlice(std::size_t from, std::size_t to, std::string_view t) {
        if (from < 1 || to > N || from > to) return;
        s_.replace(from - 1, to - from + 1, padTo(t, to - from + 1));
    }
    std::string slice(std::size_t from, std::size_t to) const {
        if (from < 1 || to > N || from > to) return {};
        return s_.substr(from - 1, to - from + 1);
    }

    friend bool operator==(const Chars& a, std::string_view b) { return sameText(a.s_, b); }
    friend bool operator==(const Chars& a, const Chars& b) { return sameText(a.s_, b.s_); }
    // Literals and strings convert both ways; these settle which comparison is meant.
    friend bool operator==(const Chars& a, const char* b) { return sameText(a.s_, b); }
    friend bool operator==(const Chars& a, const std::string& b) { return sameText(a.s_, b); }

private:
    std::string s_;
};

}  // namespace woj
