// Every calculation that saves its inputs, with inputs its 计算 takes and
// inputs it refuses, for the tests that a refused 计算 saves nothing
// (tests/shell/refused_save_test.cpp headless, tests/qt/refused_save_test.cpp
// on the Qt front end). Texts are ASCII: both charsets read them alike.
//
// Each case: inputs a 计算 takes, another value for a field (a rewrite of
// the file would show it), a text the read refuses (a negative size, or a
// letter where the field takes any sign) and a value one of the dialog's
// checks refuses. The refused text is one whose field's variable, at the
// program's start, passes every check, so that a first 计算 reached the
// save (except 801 and 803, whose checks stop any such 计算 first).
//
// Where inputs are known that every check takes but whose numbers come out
// not finite (a result refused after the calculation), `nonFinite` gives
// them, typed over the accepted ones; `mended` puts them right again.
#pragma once
#include <cstdint>
#include <ostream>
#include <vector>

namespace woj::test::saving {

struct Typed {
    int32_t field;
    const char* text;
};

struct Case {
    const char* name;
    int32_t command;   // the menu command; 0: the library dialog `dialog` under `keyid`
    int32_t dialog, keyid, button;
    const char* saved;   // the saved-input file in the project folder
    std::vector<Typed> accepted;
    Typed changed, refused, failing;
    std::vector<Typed> nonFinite = {}, mended = {};
};

inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

inline const std::vector<Typed> k103 = {
    {1059, "200"}, {1086, "800"}, {1089, "600"},  {1091, "120"},   {1119, "400"},  {1093, "150"},
    {1057, "100"}, {1090, "650"}, {1065, "12"},   {1066, "12.4"},  {1017, "1400"}, {1021, "600"},
    {1023, "300"}, {1067, "0.0015"}, {1029, "0.25"}, {1048, "15"}, {1087, "10"},
};

inline const std::vector<Case> kCases = {
    {"101", 40092, 149, 101, 1104, "woj-101.TXT", {{1019, "1400"}, {1023, "650"}}, {1021, "900"}, {1015, "-250"},
     {1019, "0"}},
    {"102", 40024, 152, 102, 1104, "woj-0102.TXT", {{1065, "8"}, {1066, "8"}}, {1048, "45"}, {1057, "-250"},
     {1043, "0"}},
    // No steel at all: the depth and the losses are NaN.
    {"103", 40027, 150, 103, 1104, "woj-0103.TXT", k103, {1087, "12"}, {1017, "-250"}, {1089, "0"},
     {{1017, "0"}, {1021, "0"}, {1023, "0"}}, {{1017, "1400"}, {1021, "600"}, {1023, "300"}}},
    {"104", 40089, 149, 104, 1104, "woj-0104.TXT", {{1019, "560"}, {1066, "400"}}, {1088, "942"}, {1087, "-250"},
     {1019, "0"}},
    {"201", 40007, 148, 201, 6, "woj-201.TXT", {}, {1015, "999"}, {1089, "-250"}, {1007, "0"}},
    {"202", 40119, 148, 202, 6, "woj-202.TXT", {}, {1015, "615"}, {1059, "-250"}, {1086, "0"}},
    // No steel at all (and a's = 0): its centroid is 0/0.
    {"203", 40117, 147, 203, 6, "woj-0203.TXT", {{1007, "300"}, {1015, "200"}, {1017, "500"}, {1019, "600"}},
     {1019, "650"}, {1059, "-250"}, {1042, "0"},
     {{1057, "0"}, {1007, "0"}, {1015, "0"}, {1017, "0"}, {1019, "0"}},
     {{1057, "40"}, {1007, "300"}, {1015, "200"}, {1017, "500"}, {1019, "600"}}},
    {"204", 40044, 128, 204, 1123, "woj-0204.TXT", {}, {1021, "50"}, {1015, "-250"}, {1042, "0"}},
    {"206", 0, 128, 206, 1123, "woj-0206.TXT", {}, {1021, "50"}, {1015, "-250"}, {1042, "0"}},
    {"301", 40082, 145, 301, 6, "woj-0301.TXT", {}, {1007, "700"}, {1042, "abc"}, {1121, "0"}},
    {"302", 40009, 146, 302, 6, "woj-0302.TXT", {}, {1007, "400"}, {1042, "abc"}, {1121, "0"}},
    {"401", 40019, 108, 401, 1106, "woj-0401.TXT", {{1015, "10"}}, {1019, "80"}, {1046, "-250"}, {1057, "0"}},
    {"501", 40014, 109, 501, 1106, "woj-0501.TXT", {}, {1007, "11"}, {1086, "-250"}, {1089, "0"}},
    {"502", 40022, 109, 502, 1106, "woj-0502.TXT", {}, {1042, "25"}, {1086, "-250"}, {1089, "0"}},
    {"503", 40034, 109, 503, 1106, "woj-0503.TXT", {}, {1042, "25"}, {1086, "-250"}, {1089, "0"}},
    {"504", 40037, 109, 504, 1106, "woj-0504.TXT", {}, {1042, "25"}, {1086, "-250"}, {1089, "0"}},
    {"505", 40040, 109, 505, 1106, "woj-0505.TXT", {}, {1042, "25"}, {1059, "-250"}, {1086, "0"}},
    {"801", 40064, 113, 801, 1, "woj-0601.TXT", {}, {1007, "150"}, {1015, "-250"}, {1042, "0"}},
    {"802", 40073, 113, 802, 1, "woj-0602.TXT", {}, {1007, "150"}, {1019, "-250"}, {1057, "0"}},
    {"803", 40067, 113, 803, 1, "woj-0603.TXT", {}, {1007, "150"}, {1015, "-250"}, {1057, "0"}},
    {"804", 40158, 125, 804, 1, "woj-0604.TXT", {}, {1007, "150"}, {1086, "-250"}, {1057, "0"}},
    {"805", 40076, 114, 805, 1, "woj-0605.TXT", {{1017, "1256"}, {1007, "150"}, {1064, "500"}}, {1007, "160"},
     {1021, "-250"}, {1042, "0"}},
    {"807", 40041, 114, 807, 1, "woj-0606.TXT", {{1017, "1256"}, {1007, "120"}}, {1007, "130"}, {1021, "-250"},
     {1042, "0"}},
    {"1201", 40318, 124, 1201, 1, "woj-0701.TXT", {}, {1064, "100"}, {1089, "-250"}, {1042, "0"}},
    {"Library1027", 0, 102, 202, 1027, "zun-0202.TXT", {{1042, "5250"}, {1015, "2512.5"}}, {1015, "3000"},
     {1057, "-250"}, {1042, "0"}},
};

// The cases with inputs whose numbers come out not finite.
inline std::vector<Case> nonFiniteCases() {
    std::vector<Case> out;
    for (const Case& c : kCases)
        if (!c.nonFinite.empty()) out.push_back(c);
    return out;
}

}  // namespace woj::test::saving
