// Squeezing of result lines: a value written into a fixed-width field
// after "=" leaves a run of blanks; these close it up so the value stands
// right behind its marker. Byte-wise on GBK text.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/text.h"

namespace woj {

// One call drops one run: the blanks after the first marker that a blank
// follows (KCOMP: after the first "=" only). OUT keeps its own length (an
// empty OUT takes the length of STR) and is blank-padded behind the line.
// The callers' lines are at most 110 bytes (ACOMS: 50); longer ones are
// squeezed whole all the same.
void ACOMP(const std::string& STR, std::string& OUT);     // marker "="
void ACOMPDH(const std::string& STR, std::string& OUT);   // marker ","
void ACOMS(const std::string& STR, std::string& OUT);     // marker "-"
void KCOMP(const std::string& STR, std::string& OUT);     // first "=" only
// Codes 0..255 of the first NCH bytes of STR into ICODE(1..NCH).
void CHTOIN(const int32_t& NCH, const std::string& STR, int32_t* ICODE);

// The same into fixed-length texts (the callers' CHARACTER*95 buffers).
template <std::size_t M>
void ACOMP(const std::string& STR, Chars<M>& OUT) { std::string o = OUT.str(); ACOMP(STR, o); OUT = o; }
template <std::size_t M>
void ACOMPDH(const std::string& STR, Chars<M>& OUT) { std::string o = OUT.str(); ACOMPDH(STR, o); OUT = o; }
template <std::size_t M>
void ACOMS(const std::string& STR, Chars<M>& OUT) { std::string o = OUT.str(); ACOMS(STR, o); OUT = o; }
template <std::size_t M>
void KCOMP(const std::string& STR, Chars<M>& OUT) { std::string o = OUT.str(); KCOMP(STR, o); OUT = o; }

}  // namespace woj
