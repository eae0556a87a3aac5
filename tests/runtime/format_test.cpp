// The formatted-output engine: every report number goes through it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/format.h"
#include "runtime/units.h"
#include "tests/support/fixture.h"
#include "tests/support/params.h"

namespace woj {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

struct Case {
    const char* format;
    std::vector<Value> values;
    std::vector<std::string> want;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.format; }

class FormatCase : public ::testing::TestWithParam<Case> {};

TEST_P(FormatCase, WritesTheRecords) {
    const Case& c = GetParam();
    EXPECT_EQ(formatValues(c.format, c.values), c.want) << c.format;
}

// Widths, the optional leading zero, asterisks and the point of Fw.0.
INSTANTIATE_TEST_SUITE_P(FixedAndInteger, FormatCase, ::testing::Values(
    Case{"(F9.0)", {4832.0}, {"    4832."}},
    Case{"(F4.2)", {0.30}, {"0.30"}},
    Case{"(F4.2)", {double(0.3f)}, {"0.30"}},
    Case{"(F3.2)", {0.3}, {".30"}},
    Case{"(F2.2)", {0.3}, {"**"}},
    Case{"(F2.0)", {0.3}, {"0."}},
    Case{"(F2.0)", {0.6}, {"1."}},
    Case{"(F1.0)", {0.3}, {"*"}},
    Case{"(F7.1)", {-12345.67}, {"*******"}},
    Case{"(F8.1)", {-12345.67}, {"-12345.7"}},
    Case{"(F9.2)", {1e10}, {"*********"}},
    Case{"(F11.2)", {-1234567.891}, {"-1234567.89"}},
    Case{"(F7.4)", {0.00004}, {" 0.0000"}},
    Case{"(F5.0)", {0.0}, {"   0."}},
    Case{"(I4)", {10000}, {"****"}},
    Case{"(I4)", {-1000}, {"****"}},
    Case{"(I4)", {-999}, {"-999"}},
    Case{"(I3)", {-100}, {"***"}},
    Case{"(I9)", {101}, {"      101"}},
    Case{"(I6)", {0}, {"     0"}},
    Case{"(I11)", {INT32_MIN}, {"***********"}},
    Case{"(I11)", {INT32_MAX}, {" 2147483647"}},
    Case{"(' Mfmax=',F7.1)", {125.0}, {" Mfmax=  125.0"}}),
                         [](const auto& i) { return test::caseName(i.param.format, std::ptrdiff_t(i.index)); });

// Exact decimal ties go away from zero; values just below a tie (as most
// decimal fractions are in binary) go down; a negative value that rounds to
// zero keeps its sign, a negative zero prints as zero.
INSTANTIATE_TEST_SUITE_P(Rounding, FormatCase, ::testing::Values(
    Case{"(F5.2)", {0.125}, {" 0.13"}},
    Case{"(F5.2)", {-0.125}, {"-0.13"}},
    Case{"(F3.0)", {2.5}, {" 3."}},
    Case{"(F3.0)", {-2.5}, {"-3."}},
    Case{"(F3.0)", {0.5}, {" 1."}},
    Case{"(F4.1)", {0.25}, {" 0.3"}},
    Case{"(F4.1)", {0.35}, {" 0.3"}},   // 0.34999999999999997...
    Case{"(F6.2)", {1.005}, {"  1.00"}},  // 1.00499999999999989...
    Case{"(F5.1)", {double(0.45f)}, {"  0.4"}},
    Case{"(F7.1)", {999.95}, {" 1000.0"}},  // 999.950000000000045...
    Case{"(F6.1)", {99.95}, {" 100.0"}},    // 99.9500000000000028...
    Case{"(F5.2)", {-0.001}, {"-0.00"}},
    Case{"(F4.2)", {-0.001}, {"-.00"}},
    Case{"(F3.2)", {-0.001}, {"***"}},
    Case{"(F5.2)", {-0.0}, {" 0.00"}},
    Case{"(F5.0)", {-0.4}, {"  -0."}},
    Case{"(F7.2)", {9.995}, {"   9.99"}},   // 9.99499999999999957...
    Case{"(F7.2)", {9.9951}, {"  10.00"}},
    Case{"(F6.1)", {-99.96}, {"-100.0"}},
    Case{"(F5.1)", {-99.96}, {"*****"}}),
                         [](const auto& i) { return test::caseName(i.param.format, std::ptrdiff_t(i.index)); });

// Fortran's exponent form: 0.ddd, E+xx, a three-digit exponent in place of
// the E, asterisks when Ee cannot hold the exponent.
INSTANTIATE_TEST_SUITE_P(Exponent, FormatCase, ::testing::Values(
    Case{"(E11.3)", {1234.5}, {"  0.123E+04"}},
    Case{"(E11.3)", {-1234.5}, {" -0.123E+04"}},
    Case{"(E9.3)", {1234.5}, {"0.123E+04"}},
    Case{"(E9.3)", {-1234.5}, {"-.123E+04"}},
    Case{"(E8.3)", {-1234.5}, {"********"}},
    Case{"(E11.3)", {0.0}, {"  0.000E+00"}},
    Case{"(E11.3)", {0.00012345}, {"  0.123E-03"}},
    Case{"(E11.3)", {0.00012355}, {"  0.124E-03"}},
    Case{"(E10.3)", {9.9996}, {" 0.100E+02"}},
    Case{"(E11.3)", {1e100}, {"  0.100+101"}},
    Case{"(E11.3)", {1.5e-120}, {"  0.150-119"}},
    Case{"(E11.3)", {1e-99}, {"  0.100E-98"}},
    Case{"(E12.4E3)", {1.0}, {" 0.1000E+001"}},
    Case{"(E10.2E1)", {1e10}, {"**********"}},
    Case{"(E10.2E1)", {-1e-5}, {"  -0.10E-4"}},
    Case{"(E11.3)", {5e-324}, {"  0.494-323"}},
    Case{"(E12.3)", {1e308}, {"   0.100+309"}},
    Case{"(F6.1,E11.3)", {-0.1}, {"  -0.1"}},
    Case{"(F6.1,E11.3)", {-0.1, 2.0}, {"  -0.1  0.200E+01"}}),
                         [](const auto& i) { return test::caseName(i.param.format, std::ptrdiff_t(i.index)); });

// G: F editing followed by 4 blanks (e+2 for Ee) when 0.1 <= |x| < 10**d
// once rounded to d digits; otherwise E editing. Zero takes the F form.
INSTANTIATE_TEST_SUITE_P(General, FormatCase, ::testing::Values(
    Case{"(G15.5E2)", {0.0}, {"     0.0000    "}},
    Case{"(G15.5E2)", {1.0}, {"     1.0000    "}},
    Case{"(G15.5E2)", {-3.14159}, {"    -3.1416    "}},
    Case{"(G15.5E2)", {0.5}, {"    0.50000    "}},
    Case{"(G15.5E2)", {12345.6}, {"     12346.    "}},
    Case{"(G15.5E2)", {99999.4}, {"     99999.    "}},
    Case{"(G15.5E2)", {99999.5}, {"    0.10000E+06"}},
    Case{"(G15.5E2)", {123456.7}, {"    0.12346E+06"}},
    Case{"(G15.5E2)", {0.099999}, {"    0.99999E-01"}},
    Case{"(G15.5E2)", {0.0999996}, {"    0.10000    "}},
    Case{"(G15.5E2)", {-0.00012345}, {"   -0.12345E-03"}},
    Case{"(G15.5E2)", {1e-120}, {"***************"}},
    Case{"(G15.5)", {1e-120}, {"    0.10000-119"}},
    Case{"(G12.3E3)", {1.5}, {"   1.50     "}},
    Case{"(G12.3E3)", {1500.0}, {"  0.150E+004"}},
    Case{"(G8.1)", {0.95}, {" 0.9    "}},  // 0.9499999999999999555...
    Case{"(G8.1)", {0.96}, {"  1.    "}},
    Case{"(G5.1)", {0.5}, {"*****"}},
    Case{"(G4.1)", {0.0}, {"****"}}),
                         [](const auto& i) { return test::caseName(i.param.format, std::ptrdiff_t(i.index)); });

// REAL values arrive widened to double: their exact binary value is what
// rounds. Extremes of single precision keep their digits. The G choice of
// form follows the value itself, not a boundary computed in single precision
// (some compilers print 1.0000 for 0.999995f, which is 0.9999949932...).
INSTANTIATE_TEST_SUITE_P(SinglePrecision, FormatCase, ::testing::Values(
    Case{"(E12.5)", {double(3.40282347e38f)}, {" 0.34028E+39"}},
    Case{"(F7.2)", {double(3.40282347e38f)}, {"*******"}},
    Case{"(G15.5E2)", {double(3.40282347e38f)}, {"    0.34028E+39"}},
    Case{"(E11.3)", {double(1e30f)}, {"  0.100E+31"}},
    Case{"(F10.2)", {double(1e-30f)}, {"      0.00"}},
    Case{"(F6.2)", {double(-1e-30f)}, {" -0.00"}},
    Case{"(E11.3)", {double(1e-30f)}, {"  0.100E-29"}},
    Case{"(E11.3)", {double(1.17549435e-38f / 8)}, {"  0.147E-38"}},  // a denormal
    Case{"(G15.5E2)", {double(1.17549435e-38f / 8)}, {"    0.14694E-38"}},
    Case{"(F7.2)", {double(2.675f)}, {"   2.67"}},  // 2.6749999523...
    Case{"(G15.5E2)", {double(0.999995f)}, {"    0.99999    "}}),
                         [](const auto& i) { return test::caseName(i.param.format, std::ptrdiff_t(i.index)); });

// NaN and infinities, right-justified, shortened or starred by width.
INSTANTIATE_TEST_SUITE_P(NotFinite, FormatCase, ::testing::Values(
    Case{"(F5.2)", {kNaN}, {"  NaN"}},
    Case{"(F3.1)", {kNaN}, {"NaN"}},
    Case{"(F2.1)", {kNaN}, {"**"}},
    Case{"(E12.4)", {kNaN}, {"         NaN"}},
    Case{"(G15.5E2)", {kNaN}, {"            NaN"}},
    Case{"(F10.2)", {kInf}, {"  Infinity"}},
    Case{"(F8.2)", {kInf}, {"Infinity"}},
    Case{"(F7.2)", {kInf}, {"    Inf"}},
    Case{"(F3.1)", {kInf}, {"Inf"}},
    Case{"(F2.1)", {kInf}, {"**"}},
    Case{"(F9.2)", {-kInf}, {"-Infinity"}},
    Case{"(F8.2)", {-kInf}, {"    -Inf"}},
    Case{"(F4.1)", {-kInf}, {"-Inf"}},
    Case{"(F3.1)", {-kInf}, {"***"}},
    Case{"(E11.3)", {-kInf}, {"  -Infinity"}},
    Case{"(G15.5E2)", {kInf}, {"       Infinity"}},
    Case{"(I5)", {kNaN}, {"*****"}}),
                         [](const auto& i) { return test::caseName(i.param.format, std::ptrdiff_t(i.index)); });

// Text: A alone is the text, Aw right-justifies or keeps the leftmost bytes
// (GBK: a Chinese character is two bytes).
INSTANTIATE_TEST_SUITE_P(Text, FormatCase, ::testing::Values(
    Case{"(A6)", {std::string("ab")}, {"    ab"}},
    Case{"(A3)", {std::string("abcdef")}, {"abc"}},
    Case{"(A)", {std::string("abc  ")}, {"abc  "}},
    Case{"(A8)", {std::string("梁板")}, {"    梁板"}},
    Case{"(A2)", {std::string("梁板")}, {"梁"}},
    Case{"(A)", {std::string("先张法PC梁板复核")}, {"先张法PC梁板复核"}},
    Case{"(' Dsk=',A)", {std::string("d")}, {" Dsk=d"}},
    Case{"('梁宽=',I5,'mm')", {300}, {"梁宽=  300mm"}},
    Case{"(A4)", {7}, {"****"}}),
                         [](const auto& i) { return test::caseName(i.param.format, std::ptrdiff_t(i.index)); });

// Parsing: case, groups and repeat counts, blanks, quotes, record breaks,
// stopping at the first data descriptor without a value, and reversion to
// the last top-level group when values are left.
INSTANTIATE_TEST_SUITE_P(Strings, FormatCase, ::testing::Values(
    Case{"(f7.2)", {3.14159}, {"   3.14"}},
    Case{" ( F7.2 ) ", {3.14159}, {"   3.14"}},
    Case{"(6(I6,','),F6.1)", {1, 2, 3, 4, 5, 6, 7.25},
         {"     1,     2,     3,     4,     5,     6,   7.3"}},
    Case{"(6(I6,','),F6.1)", {1, 2, 3}, {"     1,     2,     3,"}},
    Case{"(6(I6,','),I6)", {}, {""}},
    Case{"(F9.0,',',F7.3,4(',',F10.2))", {300.0, 0.5, 1.0, 2.0, 3.0, 4.0},
         {"     300.,  0.500,      1.00,      2.00,      3.00,      4.00"}},
    Case{"(3X,I2)", {7}, {"    7"}},
    Case{"(X,I2)", {7}, {"  7"}},
    Case{"(1X,A,I5/F8.3)", {std::string("ab"), 5, 2.0}, {" ab    5", "   2.000"}},
    Case{"(1X,A,I5/F8.3)", {std::string("ab"), 5}, {" ab    5", ""}},
    Case{"(I2,2/I2)", {1, 2}, {" 1", "", " 2"}},
    Case{"('It''s',I2)", {5}, {"It's 5"}},
    Case{"(\"a\"\"b\",I2)", {5}, {"a\"b 5"}},
    Case{"('x')", {}, {"x"}},
    Case{"(2I3)", {1, 2, 3, 4, 5}, {"  1  2", "  3  4", "  5"}},
    Case{"(I2,2(I3,'.'))", {1, 2, 3, 4, 5, 6, 7}, {" 1  2.  3.", "  4.  5.", "  6.  7."}},
    Case{"('a')", {1}, {"a"}},
    Case{"(I5)", {3.9}, {"    3"}},
    Case{"(I5)", {-3.9}, {"   -3"}},
    Case{"(F5.1)", {3}, {"  3.0"}},
    Case{"(F5.1)", {std::string("x")}, {"*****"}}),
                         [](const auto& i) { return test::caseName(i.param.format, std::ptrdiff_t(i.index)); });

TEST(FormatStrings, MalformedOnesAreRefused) {
    for (const char* f : {"F7.2", "(F7)", "(F7.)", "(Q5)", "(F7.2", "('abc)", "(0(I2))", "(I0)", "(F7.2))",
                          "(E)", "(2(I3)", "", "()x"}) {
        EXPECT_FALSE(formatIsValid(f)) << f;
        EXPECT_THROW(formatValues(f, {1.0}), FormatError) << f;
    }
    for (const char* f : {"(F7.2)", "(G15.5E2)", "(6(I6,','),F6.1,',',7(I6,','),I5)", "()", "(A,A20)"})
        EXPECT_TRUE(formatIsValid(f)) << f;
}

TEST(FormatFields, RecordsAndTheSingleDescriptors) {
    EXPECT_EQ(rec(" Mfmax=", Fw(7, 1, 125.0), "kN.m"), " Mfmax=  125.0kN.m");
    EXPECT_EQ(rec(Xn(2), Iw(3, 42), Aw(4, "ab"), Ew(11, 3, 1234.5), Gw(15, 5, 1.0, 2)),
              "   42  ab  0.123E+04     1.0000    ");
    EXPECT_EQ(records({"a", Iw(2, 1), Slash, Fw(4, 1, 2.0), Slash}),
              (std::vector<std::string>{"a 1", " 2.0", ""}));
    EXPECT_EQ(rec("x", Slash, "y"), "x\r\ny");
    EXPECT_EQ(rec(std::string("s"), std::string_view("v")), "sv");
    EXPECT_EQ(fmtI(5, INT32_MIN), "*****");
    EXPECT_EQ(fmtA(0, "abc"), "abc");
}

// Reports and result texts grow a field rather than hide the number
// (sigma_lI = 1085.22 in F6.2, psi = -10.34 in F7.4, As = 12566 in F5.0);
// a value that fits prints as it always did, and INT32_MIN, a real that was
// no number when made whole, stays asterisks for the compute road's screen.
struct GrowCase {
    const char* format;
    Value value;
    const char* asterisks;
    const char* grown;
};

void PrintTo(const GrowCase& c, std::ostream* os) { *os << c.format << " " << c.grown; }

class GrowingFields : public ::testing::TestWithParam<GrowCase> {};

TEST_P(GrowingFields, GrowOnlyWhereTheValueDoesNotFit) {
    const GrowCase& c = GetParam();
    EXPECT_EQ(formatValues(c.format, {c.value}), std::vector<std::string>{c.asterisks});
    EXPECT_EQ(formatValues(c.format, {c.value}, Overflow::Grow), std::vector<std::string>{c.grown});
}

INSTANTIATE_TEST_SUITE_P(Reports, GrowingFields, ::testing::Values(
    GrowCase{"(F7.2)", 12.5, "  12.50", "  12.50"},
    GrowCase{"(F6.2)", 1085.22, "******", "1085.22"},
    GrowCase{"(F7.4)", -10.34, "*******", "-10.3400"},
    GrowCase{"(F5.0)", 12566.0, "*****", "12566."},
    GrowCase{"(F3.2)", -0.5, "***", "-.50"},         // the optional 0 goes first
    GrowCase{"(F4.2)", -0.5, "-.50", "-.50"},
    GrowCase{"(F9.2)", 1e10, "*********", "10000000000.00"},
    GrowCase{"(I4)", 10000, "****", "10000"},
    GrowCase{"(I3)", -100, "***", "-100"},
    GrowCase{"(I11)", INT32_MIN, "***********", "***********"},
    GrowCase{"(I5)", kNaN, "*****", "*****"},        // made whole: INT32_MIN
    GrowCase{"(E8.3)", -1234.5, "********", "-.123E+04"},
    GrowCase{"(E10.2E1)", 1e10, "**********", "  0.10E+11"},
    GrowCase{"(E9.2)", 1e300, " 0.10+301", " 0.10+301"},
    GrowCase{"(G5.1)", 0.5, "*****", ".5    "},
    GrowCase{"(G15.5E2)", 1e-120, "***************", "   0.10000E-119"},
    GrowCase{"(F2.1)", kNaN, "**", "NaN"},
    GrowCase{"(F3.1)", -kInf, "***", "-Inf"},
    GrowCase{"(F8.1)", -kInf, "    -Inf", "    -Inf"}),
                         [](const auto& i) { return test::caseName(i.param.format, std::ptrdiff_t(i.index)); });

TEST(GrowingFields, RecordsOfReportAndResultText) {
    EXPECT_EQ(rec(" As=", Fw(5, 0, 12566.0), "mm^2"), " As=12566.mm^2");
    EXPECT_EQ(rec(" As=", Fw(6, 0, 12566.0), "mm^2"), " As=12566.mm^2");
    EXPECT_EQ(rec(" n=", Iw(2, 100), Iw(3, INT32_MIN)), " n=100***");
    EXPECT_EQ(records({Fw(3, 1, 100.0)}), std::vector<std::string>{"***"});
    EXPECT_EQ(records({Fw(3, 1, 100.0)}, Overflow::Grow), std::vector<std::string>{"100.0"});
    EXPECT_EQ(fmtF(3, 1, 100.0), "***");
    EXPECT_EQ(fmtF(3, 1, 100.0, Overflow::Grow), "100.0");
}

// The brief report (8) and the sheet (9) grow their fields, both through
// fields and format strings; a trace unit keeps the asterisks.
using ReportUnits = test::SandboxTest;

TEST_F(ReportUnits, BriefReportAndSheetGrowOtherUnitsDoNot) {
    for (int unit : {8, 9, 77}) {
        EXPECT_EQ(WR(unit, " σlI=", Fw(6, 2, 1085.22), "MPa"), IOS_OK);
        EXPECT_EQ(WRF(unit, "(' ψ=',F7.4)", {-10.34}), IOS_OK);
    }
    const auto cwd = box.root() / "cwd";
    const std::string grown = test::Sandbox::read(cwd / "fort.8");
    EXPECT_EQ(grown, " σlI=1085.22MPa\r\n ψ=-10.3400\r\n");
    EXPECT_EQ(test::Sandbox::read(cwd / "fort.9"), grown);
    EXPECT_EQ(test::Sandbox::read(cwd / "fort.77"), " σlI=******MPa\r\n ψ=*******\r\n");
}

}  // namespace
}  // namespace woj
