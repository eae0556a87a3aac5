#include "runtime/text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace woj {

std::string padTo(std::string_view s, std::size_t n) {
    std::string r(s.substr(0, n));
    r.resize(n, ' ');
    return r;
}

std::string trimRight(std::string_view s) { return std::string(s.substr(0, lenTrim(s))); }

std::size_t lenTrim(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return n;
}

bool sameText(std::string_view a, std::string_view b) {
    return a.substr(0, lenTrim(a)) == b.substr(0, lenTrim(b));
}

namespace {

// Bytes of the UTF-8 sequence that starts with lead byte c (1 for a stray byte).
std::size_t utf8Length(unsigned char c) {
    if (c >= 0xF0 && c <= 0xF4) return 4;
    if (c >= 0xE0) return c <= 0xEF ? 3 : 1;
    if (c >= 0xC2) return 2;
    return 1;
}

// Converts with iconv; a byte sequence that cannot be converted becomes '?'
// and the conversion goes on after it. `skip` says how many input bytes the
// bad sequence spans.
std::string convert(std::string_view in, const char* to, const char* from,
                    std::size_t (*skip)(std::string_view rest)) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
    std::string out;
    out.reserve(in.size() * 3 / 2 + 4);
    char buf[1024];
    std::size_t pos = 0;
    while (pos < in.size()) {
        char* src = const_cast<char*>(in.data() + pos);
        std::size_t srcLeft = in.size() - pos;
        char* dst = buf;
        std::size_t dstLeft = sizeof buf;
        std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        int err = errno;
        out.append(buf, dst - buf);
        pos = in.size() - srcLeft;
        if (r != static_cast<std::size_t>(-1)) break;
        if (err == E2BIG) continue;
        // EILSEQ or EINVAL (a sequence cut at the end): mark it and go on.
        out.push_back('?');
        pos += std::min(skip(in.substr(pos)), in.size() - pos);
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return out;
}

}  // namespace

std::string gbkToUtf8(std::string_view gbk) {
    // A bad lead byte goes alone: the byte after it may be a character of its own.
    return convert(gbk, "UTF-8", "GBK", [](std::string_view) -> std::size_t { return 1; });
}

std::string utf8ToGbk(std::string_view utf8) {
    // A character GBK lacks goes whole, so that it leaves a single '?'.
    return convert(utf8, "GBK", "UTF-8", [](std::string_view rest) -> std::size_t {
        std::size_t n = utf8Length(static_cast<unsigned char>(rest[0]));
        for (std::size_t i = 1; i < n; ++i)
            if (i >= rest.size() || (static_cast<unsigned char>(rest[i]) & 0xC0) != 0x80) return i;
        return n;
    });
}

}  // namespace woj
