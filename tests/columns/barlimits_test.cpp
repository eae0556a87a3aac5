// The limits of GB50010-2010 8.5.1 and 9.3.1 that a check of given bars
// states: the ratio and the limit it is compared with print to the places
// that show the relation the line names (5.0011 % had read "5.00%>5.00%",
// 0.19996 % of one face "0.20%<0.20%").
#include <cstdlib>
#include <string>

#include "columns/barlimits.h"
#include "tests/support/library.h"

namespace woj::test {
namespace {

class BarLimitsTest : public LibraryTest {
protected:
    // The sheet's line that starts with `head`, from a check of AREA over a
    // 300 x 300 section (C30, 400 bars: 0.55 % in all) or, with SIDE, of
    // one face's bars SIDE (and 1500 on the other) over 400 x 600.
    std::string sheetLine(float area, const std::string& head, const float* side = nullptr) {
        reopen();
        const REAL total = area, A = side ? 240000.0f : 90000.0f, fcu = 30.0f;
        const REAL sides[2] = {side ? *side : 0.0f, 1500.0f};
        const auto r = runBody([&] { givenBarLimits("As", "A_s", total, A, fcu, 400, side ? sides : nullptr); });
        for (const std::string& l : sheetLines(r))
            if (l.rfind(head, 0) == 0) return l;
        return "";
    }
    // The two numbers either side of the relation, as printed, and the relation.
    struct Relation {
        double value, bound;
        char sign;   // '<', '>', or 'g' for \geq
    };
    static Relation relation(const std::string& line) {
        const std::size_t eq = line.rfind("=", line.find(R"(\%)"));
        const std::size_t pct = line.find(R"(\%)", eq);
        Relation r{std::atof(line.c_str() + eq + 1), 0.0, line[pct + 2]};
        const std::size_t boundAt = r.sign == '\\' ? pct + 2 + std::string(R"(\geq)").size() : pct + 3;
        if (r.sign == '\\') r.sign = 'g';
        r.bound = std::atof(line.c_str() + boundAt);
        return r;
    }
};

// Across 9.3.1's 5 % (4500 mm2 of 90000) and 8.5.1's 0.55 % (495 mm2) in
// steps finer than the old two places: the printed ratio and limit always
// stand as the line says, with three places or more wherever two read alike.
TEST_F(BarLimitsTest, TheTotalPrintsAsItCompares) {
    const std::string head = R"(全部纵筋配筋率$\rho=)";
    for (const auto& [from, to, step] : {std::tuple{4498.0f, 4502.0f, 0.1f}, std::tuple{494.8f, 495.2f, 0.01f}}) {
        for (int k = 0; from + step * k <= to; ++k) {
            const float area = from + step * k;
            SCOPED_TRACE(area);
            const std::string line = sheetLine(area, head);
            ASSERT_FALSE(line.empty());
            const Relation r = relation(line);
            if (r.sign == '>') EXPECT_GT(r.value, r.bound) << line;
            else if (r.sign == '<') EXPECT_LT(r.value, r.bound) << line;
            else EXPECT_GE(r.value, r.bound) << line;
        }
    }
    EXPECT_NE(sheetLine(4501.0f, head).find(R"(= 5.001\%>5.000\%)"), std::string::npos);
    EXPECT_NE(sheetLine(4510.0f, head).find(R"(= 5.01\%>5.00\%)"), std::string::npos);   // two places suffice
    EXPECT_NE(sheetLine(494.9f, head).find(R"(= 0.5499\%<0.5500\%)"), std::string::npos);
    EXPECT_NE(sheetLine(495.0f, head).find(R"(= 0.55\%\geq0.55\%)"), std::string::npos);
}

// One face against 8.5.1's 0.2 % (480 mm2 of 240000): the line is written
// only below it, with the places that show it below.
TEST_F(BarLimitsTest, OneFacePrintsAsItCompares) {
    const std::string head = R"($A_s/A=)";
    for (int k = 0; k < 20; ++k) {
        const float side = 479.0f + 0.05f * k;
        SCOPED_TRACE(side);
        const std::string line = sheetLine(1500.0f, head, &side);
        ASSERT_FALSE(line.empty());
        const Relation r = relation(line);
        EXPECT_EQ(r.sign, '<') << line;
        EXPECT_LT(r.value, r.bound) << line;
    }
    const float below = 479.9f, at = 480.0f;
    EXPECT_NE(sheetLine(1500.0f, head, &below).find(R"(= 0.19996\%<0.20000\%)"), std::string::npos);
    EXPECT_EQ(sheetLine(1500.0f, head, &at), "");
}

}  // namespace
}  // namespace woj::test
