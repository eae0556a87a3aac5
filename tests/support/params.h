// Names of the parameterised cases as CTest and GoogleTest list them: each
// case by what it is, never by its bytes in memory or raw GBK text.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace woj::test {

// `text` as the last part of a test's name, which takes letters, digits and
// '_' only: every run of other characters (blanks, signs, brackets, the
// bytes of Chinese text) becomes one '_', and none ends it. `index`, when
// given, follows: the case's place in its table, for texts that repeat.
inline std::string caseName(std::string_view text, std::ptrdiff_t index = -1) {
    std::string out;
    for (const char c : text) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (plain) out += c;
        else if (!out.empty() && out.back() != '_') out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    if (index >= 0) out += (out.empty() ? "" : "_") + std::to_string(index);
    return out.empty() ? "case" : out;
}

}  // namespace woj::test
