#include "report/texthelp.h"

#include <vector>

namespace woj {

namespace {

constexpr int32_t kBlank = 32;

// OUT keeps its length; an empty one takes the length of the input.
void prepareOut(const std::string& str, std::string& out) {
    if (out.empty()) out.assign(str.size(), ' ');
}

// OUT := head + tail, blank-padded to OUT's length (cut if the text is longer).
void emit(std::string& out, const std::string& text) {
    const std::size_t n = out.size();
    out = padTo(text, n);
}

// The shared squeeze: the blank run after the first marker that a blank
// (or the end of the text) follows is dropped.
void squeeze(const std::string& str, std::string& out, int32_t marker) {
    prepareOut(str, out);
    const int32_t n = static_cast<int32_t>(str.size());
    std::vector<int32_t> code(static_cast<std::size_t>(n) + 1);
    CHTOIN(n, str, code.data());
    for (int32_t k = 1; k <= n; ++k) {
        if (code[k - 1] != marker) continue;
        int32_t nb = 0;
        while (k + nb + 1 <= n && code[k + nb] == kBlank) ++nb;
        if (nb == 0 && k < n) continue;   // "=" inside text, as "a=b"
        emit(out, str.substr(0, static_cast<std::size_t>(k)) + str.substr(static_cast<std::size_t>(k + nb)));
        return;
    }
    emit(out, str);
}

}  // namespace

void CHTOIN(const int32_t& NCH, const std::string& STR, int32_t* ICODE) {
    for (int32_t i = 1; i <= NCH; ++i) ICODE[i - 1] = static_cast<unsigned char>(STR[i - 1]);
}

void ACOMP(const std::string& STR, std::string& OUT) { squeeze(STR, OUT, '='); }
void ACOMPDH(const std::string& STR, std::string& OUT) { squeeze(STR, OUT, ','); }
void ACOMS(const std::string& STR, std::string& OUT) { squeeze(STR, OUT, '-'); }

void KCOMP(const std::string& STR, std::string& OUT) {
    prepareOut(STR, OUT);
    const std::size_t k = STR.find('=');
    if (k == std::string::npos) { emit(OUT, STR); return; }
    std::size_t rest = k + 1;
    while (rest < STR.size() && STR[rest] == ' ') ++rest;
    emit(OUT, STR.substr(0, k + 1) + STR.substr(rest));
}

}  // namespace woj
