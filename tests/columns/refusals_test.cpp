// Library routines given an argument outside the range of their tables and
// formulas. Each input of a worked call is taken in turn to 0, to -1 and past
// its table: a call the routine cannot work is refused, KERR 1 and a line on
// both reports naming the argument, its value and its range; any other is
// worked, KERR 0. Neither report ever holds NaN, an infinity or asterisks (a
// seismic grade of 0 had printed "λv= NaN", a width of 0 "Inf%", a steel
// code of 0 "Fy= NaN").
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "columns/biaxial.h"
#include "columns/circhoop.h"
#include "columns/colshear.h"
#include "columns/ecccheck.h"
#include "columns/ring.h"
#include "columns/secondorder.h"
#include "columns/seismic.h"
#include "columns/stirspace.h"
#include "tests/support/library.h"
#include "tests/support/refusals.h"

namespace woj::test {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

// One input of a routine set to a value, and what the routine must make of
// it: refused with the line `named` (in GBK once read), or worked (null).
struct Probe {
    int arg;
    double value;
    const char* named;
};

class RefusalsTest : public LibraryTest {
protected:
    // What a probe of ROUTINE must have left: KERR and the naming line on
    // both reports (an argument's in its own words on the sheet, a refusal
    // of the routine's own in the same words), or a worked call without any
    // refusal line.
    static void expectProbe(const Probe& p, int32_t kerr, const LibraryResult& r, const char* routine) {
        SCOPED_TRACE(testing::Message() << "argument " << p.arg << " = " << p.value);
        expectArgumentCase(p.named, r, routine);
        if (!p.named) {
            EXPECT_EQ(kerr, kArgumentsTaken);
            return;
        }
        EXPECT_EQ(kerr, kArgumentRefused);
        const std::string named = p.named;
        EXPECT_TRUE(hasLine(r.brief, " " + named)) << named;
        if (refusalLines({named}, routine).empty()) {
            EXPECT_TRUE(hasLine(sheetLines(r), named + R"(\\[9pt])")) << named;
        }
    }
};

// ---- PVMINR1: grade 1, n 0.5, 500 x 500, fc 16.7, fyv 270, 8 mm, not short.

struct Rectangular {
    int32_t grade = 1, kcol = 0, idg = 8, kshort = 0;
    REAL fc = 16.7f, fyv = 270.0f, n = 0.5f, b = 500.0f, h = 500.0f;
    void set(int arg, double v) {
        int32_t* whole[] = {&grade, &kcol, &idg, &kshort};
        REAL* real[] = {&fc, &fyv, &n, &b, &h};
        if (arg < 4) *whole[arg] = static_cast<int32_t>(v);
        else *real[arg - 4] = v;
    }
};

TEST_F(RefusalsTest, RectangularConfinementRefusesWhatItsTablesLack) {
    const Probe probes[] = {
        {0, 0, "抗震等级=0超出适用范围(应在1至4之间), PVMINR1未计算"},
        {0, -1, "抗震等级=-1超出适用范围(应在1至4之间), PVMINR1未计算"},
        {0, 5, "抗震等级=5超出适用范围(应在1至4之间), PVMINR1未计算"},
        {1, 0, nullptr},
        {1, -1, nullptr},   // any kind below 20 is an ordinary column
        {2, 0, "箍筋直径  0mm 不是6、8、10、12、14、16mm，未能确定箍筋间距"},
        {2, -1, "箍筋直径 -1mm 不是6、8、10、12、14、16mm，未能确定箍筋间距"},
        {2, 18, "箍筋直径 18mm 不是6、8、10、12、14、16mm，未能确定箍筋间距"},
        {3, 0, nullptr},
        {3, -1, "短柱标志=-1超出适用范围(应为0或1), PVMINR1未计算"},
        {3, 2, "短柱标志=2超出适用范围(应为0或1), PVMINR1未计算"},
        {4, 0, "混凝土强度设计值fc=0超出适用范围(应在7.2至35.9之间), PVMINR1未计算"},
        {4, -1, "混凝土强度设计值fc=-1超出适用范围(应在7.2至35.9之间), PVMINR1未计算"},
        {4, 40, "混凝土强度设计值fc=40超出适用范围(应在7.2至35.9之间), PVMINR1未计算"},
        {4, 7.1, "混凝土强度设计值fc=7.1超出适用范围(应在7.2至35.9之间), PVMINR1未计算"},
        {4, 7.2, nullptr},    // C15's and C80's f_c themselves are taken
        {4, 35.9, nullptr},
        {5, 0, "箍筋强度设计值fyv=0超出适用范围(应大于0), PVMINR1未计算"},
        {5, -1, "箍筋强度设计值fyv=-1超出适用范围(应大于0), PVMINR1未计算"},
        {6, 0, nullptr},
        {6, -1, "轴压比n=-1超出适用范围(不应小于0), PVMINR1未计算"},
        {6, 1.2, "1级抗震, 轴压比n=1.200超过0.90, 表11.4.17无λv值, 不满足规范11.4.16的轴压比限值, 未设计箍筋; "
                 "应加大截面或提高混凝土强度等级"},
        {7, 0, "截面宽度b=0超出适用范围(应大于60, 核心为(b-60)(h-60)), PVMINR1未计算"},
        {7, -1, "截面宽度b=-1超出适用范围(应大于60, 核心为(b-60)(h-60)), PVMINR1未计算"},
        {7, 60, "截面宽度b=60超出适用范围(应大于60, 核心为(b-60)(h-60)), PVMINR1未计算"},
        {7, 61, nullptr},
        {8, 0, "截面高度h=0超出适用范围(应大于60, 核心为(b-60)(h-60)), PVMINR1未计算"},
        {8, -1, "截面高度h=-1超出适用范围(应大于60, 核心为(b-60)(h-60)), PVMINR1未计算"},
    };
    for (const Probe& p : probes) {
        reopen();
        Rectangular in;
        in.set(p.arg, p.value);
        int32_t out = -7, kerr = -7;
        REAL suml = 0.0f, lambda = 0.0f, rho = 0.0f, s = 0.0f;
        const auto r = runBody([&] {
            PVMINR1(in.grade, in.kcol, in.idg, out, in.kshort, in.fc, in.fyv, in.n, in.b, in.h, suml, lambda, rho, s,
                    kerr);
        });
        if (p.arg == 6 && p.value == 1.2) {
            // The ratio's refusal has its own line, the sheet's in TeX.
            EXPECT_EQ(kerr, kArgumentRefused);
            EXPECT_TRUE(hasLine(r.brief, std::string(" ") + p.named));
            expectArgumentCase(p.named, r, "PVMINR1");
            continue;
        }
        expectProbe(p, kerr, r, "PVMINR1");
        if (p.named) EXPECT_EQ(out, in.idg) << p.arg;
        else EXPECT_GT(s, 0.0f) << p.arg;
    }
    // Each argument outside its range named, in the order of the checks;
    // the sheet sets the symbols, the bounds and the core in mathematics.
    reopen();
    Rectangular in;
    in.grade = 0;
    in.kshort = 2;
    in.fc = 40.0f;
    in.b = 60.0f;
    int32_t out = 0, kerr = 0;
    REAL suml = 0.0f, lambda = 0.0f, rho = 0.0f, s = 0.0f;
    const auto r = runBody([&] {
        PVMINR1(in.grade, in.kcol, in.idg, out, in.kshort, in.fc, in.fyv, in.n, in.b, in.h, suml, lambda, rho, s, kerr);
    });
    EXPECT_EQ(r.brief, (std::vector<std::string>{
                           " 抗震等级=0超出适用范围(应在1至4之间), PVMINR1未计算",
                           " 短柱标志=2超出适用范围(应为0或1), PVMINR1未计算",
                           " 混凝土强度设计值fc=40超出适用范围(应在7.2至35.9之间), PVMINR1未计算",
                           " 截面宽度b=60超出适用范围(应大于60, 核心为(b-60)(h-60)), PVMINR1未计算",
                       }));
    EXPECT_EQ(refusalLines(sheetLines(r), "PVMINR1", R"(\\[9pt])").back(),
              R"(截面宽度$b=60$超出适用范围(应大于$60$,\ 核心为$(b-60)(h-60)$),\ PVMINR1未计算\\[9pt])");
    expectTypesets(r, "pvminr1-refused");
}

// ---- PVMINC: grade 1, n 0.5, D 600, c 30, fc 16.7, fyv 270, 8 mm offered.

struct Circular {
    int32_t grade = 1, D = 600, c = 30, kcol = 0, idg = 8, kshort = 0;
    REAL fc = 16.7f, fyv = 270.0f, n = 0.5f;
    void set(int arg, double v) {
        int32_t* whole[] = {&grade, &D, &c, &kcol, &idg, &kshort};
        REAL* real[] = {&fc, &fyv, &n};
        if (arg < 6) *whole[arg] = static_cast<int32_t>(v);
        else *real[arg - 6] = v;
    }
};

TEST_F(RefusalsTest, CircularConfinementRefusesWhatItsTablesLack) {
    const Probe probes[] = {
        {0, 0, "抗震等级=0超出适用范围(应在1至4之间), PVMINC未计算"},
        {0, -1, "抗震等级=-1超出适用范围(应在1至4之间), PVMINC未计算"},
        {0, 5, "抗震等级=5超出适用范围(应在1至4之间), PVMINC未计算"},
        {1, 0, "柱直径D=0超出适用范围(应大于2c=60, 核心直径为D-2c), PVMINC未计算"},
        {1, -1, "柱直径D=-1超出适用范围(应大于2c=60, 核心直径为D-2c), PVMINC未计算"},
        {1, 60, "柱直径D=60超出适用范围(应大于2c=60, 核心直径为D-2c), PVMINC未计算"},
        {1, 61, nullptr},
        {2, 0, "保护层厚度c=0超出适用范围(应大于0), PVMINC未计算"},
        {2, -1, "保护层厚度c=-1超出适用范围(应大于0), PVMINC未计算"},
        {2, 300, "柱直径D=600超出适用范围(应大于2c=600, 核心直径为D-2c), PVMINC未计算"},
        {3, 0, nullptr},
        {3, -1, nullptr},
        {4, 0, "箍筋直径  0mm 不是6、8、10、12mm，未能确定箍筋间距"},
        {4, -1, "箍筋直径 -1mm 不是6、8、10、12mm，未能确定箍筋间距"},
        {4, 14, "箍筋直径 14mm 不是6、8、10、12mm，未能确定箍筋间距"},
        {5, 0, nullptr},
        {5, -1, "短柱标志=-1超出适用范围(应为0或1), PVMINC未计算"},
        {5, 2, "短柱标志=2超出适用范围(应为0或1), PVMINC未计算"},
        {6, 0, "混凝土强度设计值fc=0超出适用范围(应在7.2至35.9之间), PVMINC未计算"},
        {6, -1, "混凝土强度设计值fc=-1超出适用范围(应在7.2至35.9之间), PVMINC未计算"},
        {6, 36.5, "混凝土强度设计值fc=36.5超出适用范围(应在7.2至35.9之间), PVMINC未计算"},
        {7, 0, "箍筋强度设计值fyv=0超出适用范围(应大于0), PVMINC未计算"},
        {7, -1, "箍筋强度设计值fyv=-1超出适用范围(应大于0), PVMINC未计算"},
        {8, 0, nullptr},
        {8, -1, "轴压比n=-1超出适用范围(不应小于0), PVMINC未计算"},
    };
    for (const Probe& p : probes) {
        reopen();
        Circular in;
        in.set(p.arg, p.value);
        int32_t out = -7, kerr = -7;
        REAL acor = 0.0f, lambda = 0.0f, rho = 0.0f, s = 0.0f;
        const auto r = runBody([&] {
            PVMINC(in.grade, in.D, in.c, in.kcol, in.idg, out, in.kshort, acor, in.fc, in.fyv, in.n, lambda, rho, s,
                   kerr);
        });
        expectProbe(p, kerr, r, "PVMINC");
        if (p.named) EXPECT_EQ(out, in.idg) << p.arg;
        else EXPECT_GT(s, 0.0f) << p.arg;
    }
    // Each argument outside its range named, the cover and the core alike.
    reopen();
    Circular in;
    in.c = -1;
    in.fyv = 0.0f;
    int32_t out = 0, kerr = 0;
    REAL acor = 0.0f, lambda = 0.0f, rho = 0.0f, s = 0.0f;
    const auto r = runBody([&] {
        PVMINC(in.grade, in.D, in.c, in.kcol, in.idg, out, in.kshort, acor, in.fc, in.fyv, in.n, lambda, rho, s, kerr);
    });
    const std::vector<std::string> brief = {" 箍筋强度设计值fyv=0超出适用范围(应大于0), PVMINC未计算",
                                            " 保护层厚度c=-1超出适用范围(应大于0), PVMINC未计算"};
    EXPECT_EQ(r.brief, brief);
    expectTypesets(r, "pvminc-refused-cover");
}

// ---- SMAXRND: grade 2, 20 mm bars, 8 mm hoops, 1.5 %, s0 100 mm.

struct Spacing {
    int32_t grade = 2, idm = 20, idg = 8;
    REAL rhol = 1.5f, s0 = 100.0f;
    void set(int arg, double v) {
        int32_t* whole[] = {&grade, &idm, &idg};
        REAL* real[] = {&rhol, &s0};
        if (arg < 3) *whole[arg] = static_cast<int32_t>(v);
        else *real[arg - 3] = v;
    }
};

// An IDG of nil or less asks for the least hoop: 9.3.2's 6 mm for 20 mm
// bars (a quarter is 5 mm); the spacing is the least of 2 s0 = 200 and
// 10 d = 200. The bar table's ends: 6 mm bars keep the 8 mm hoop at 10 d =
// 60 mm; 50 mm bars ask d/4 = 12.5, a 14 mm hoop, at 2 s0 = 200.
TEST_F(RefusalsTest, SpacingOutsideTheZoneRefusesWhatItsTablesLack) {
    const Probe probes[] = {
        {0, 0, "抗震等级=0超出适用范围(应在1至4之间), SMAXRND未计算"},
        {0, -1, "抗震等级=-1超出适用范围(应在1至4之间), SMAXRND未计算"},
        {0, 5, "抗震等级=5超出适用范围(应在1至4之间), SMAXRND未计算"},
        {1, 0, "纵筋直径d=0超出适用范围(应在6至50之间), SMAXRND未计算"},
        {1, -1, "纵筋直径d=-1超出适用范围(应在6至50之间), SMAXRND未计算"},
        {1, 60, "纵筋直径d=60超出适用范围(应在6至50之间), SMAXRND未计算"},
        {1, 6, nullptr},
        {1, 50, nullptr},
        {2, 0, nullptr},
        {2, -1, nullptr},
        {2, 60, "箍筋直径=60超出适用范围(不应大于50), SMAXRND未计算"},
        {3, 0, nullptr},
        {3, -1, "纵筋配筋率(%)=-1超出适用范围(应在0至100之间), SMAXRND未计算"},
        {3, 150, "纵筋配筋率(%)=150超出适用范围(应在0至100之间), SMAXRND未计算"},
        {3, 100, nullptr},
        {4, 0, "加密区箍筋间距s0=0超出适用范围(应大于0), SMAXRND未计算"},
        {4, -1, "加密区箍筋间距s0=-1超出适用范围(应大于0), SMAXRND未计算"},
    };
    for (const Probe& p : probes) {
        reopen();
        Spacing in;
        in.set(p.arg, p.value);
        const int32_t given = in.idg;
        int32_t kerr = -7;
        REAL smax = -7.0f;
        const auto r = runBody([&] { SMAXRND(in.grade, in.idm, in.idg, in.rhol, in.s0, smax, kerr); });
        expectProbe(p, kerr, r, "SMAXRND");
        if (p.named) {
            EXPECT_EQ(in.idg, given);
            EXPECT_TRUE(std::isnan(static_cast<double>(smax)));
        } else {
            const bool thin = p.arg == 1 && p.value == 6, thick = p.arg == 1 && p.value == 50;
            EXPECT_EQ(in.idg, p.arg == 2 ? 6 : thick ? 14 : 8);
            EXPECT_FLOAT_EQ(smax, thin ? 60.0f : 200.0f);
            EXPECT_TRUE(r.brief.empty());   // a worked call writes nothing
        }
    }
}

// ---- ZUNEN: 400 x 600, a 40, C30, 400 bars, 1500 + 1500 mm2, e0 400 mm,
// lc 4000 mm, M1/M2 1. A complete calculation: a refusal is named under the
// sheet's heading, in field 1025 as well, and both units are closed.

struct Given {
    int32_t IA = 40, IB = 400, IH = 600, ICS = 30, ISS = 400, LC = 4000;
    REAL AS = 1500.0f, ASBAR = 1500.0f, E0 = 400.0f, RM12 = 1.0f;
    void set(int arg, double v) {
        switch (arg) {
            case 0: IA = static_cast<int32_t>(v); break;
            case 1: IB = static_cast<int32_t>(v); break;
            case 2: IH = static_cast<int32_t>(v); break;
            case 3: ICS = static_cast<int32_t>(v); break;
            case 4: ISS = static_cast<int32_t>(v); break;
            case 5: AS = v; break;
            case 6: ASBAR = v; break;
            case 7: E0 = v; break;
            case 8: LC = static_cast<int32_t>(v); break;
            default: RM12 = v; break;
        }
    }
};

// A negative e0 (the force on the side of As) and |M1/M2| past 1 (the other
// end's moment the larger) are the check's own cases.
TEST_F(RefusalsTest, EccentricCheckRefusesWhatItsFormulasLack) {
    const Probe probes[] = {
        {0, 0, "钢筋合力点至截面边缘距离a=0超出适用范围(应大于0且小于h/2), ZUNEN未计算"},
        {0, -1, "钢筋合力点至截面边缘距离a=-1超出适用范围(应大于0且小于h/2), ZUNEN未计算"},
        {0, 300, "钢筋合力点至截面边缘距离a=300超出适用范围(应大于0且小于h/2), ZUNEN未计算"},
        {0, 299, nullptr},
        {1, 0, "截面宽度b=0超出适用范围(应大于0), ZUNEN未计算"},
        {1, -1, "截面宽度b=-1超出适用范围(应大于0), ZUNEN未计算"},
        {2, 0, "截面高度h=0超出适用范围(应大于0), ZUNEN未计算"},
        {2, -1, "截面高度h=-1超出适用范围(应大于0), ZUNEN未计算"},
        {3, 0, "混凝土强度等级C=0超出适用范围(应在15至80之间), ZUNEN未计算"},
        {3, -1, "混凝土强度等级C=-1超出适用范围(应在15至80之间), ZUNEN未计算"},
        {3, 85, "混凝土强度等级C=85超出适用范围(应在15至80之间), ZUNEN未计算"},
        {3, 15, nullptr},
        {3, 80, nullptr},
        {4, 0, "钢筋强度等级=0超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), ZUNEN未计算"},
        {4, -1, "钢筋强度等级=-1超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), ZUNEN未计算"},
        {4, 450, "钢筋强度等级=450超出适用范围(应在钢筋强度等级表(235,300,335,400,500,600)中), ZUNEN未计算"},
        {5, 0, nullptr},
        {5, -1, "受拉钢筋面积As=-1超出适用范围(不应小于0), ZUNEN未计算"},
        {5, kInfinity, "受拉钢筋面积As=无穷大超出适用范围(应为有限的数), ZUNEN未计算"},
        {6, 0, nullptr},
        {6, -1, "受压钢筋面积A\"s=-1超出适用范围(不应小于0), ZUNEN未计算"},
        {7, 0, nullptr},
        {7, -1, nullptr},
        {7, kNoNumber, "初始偏心距e0=非数值超出适用范围(应为有限的数), ZUNEN未计算"},
        {8, 0, "计算长度lc=0超出适用范围(应大于0), ZUNEN未计算"},
        {8, -1, "计算长度lc=-1超出适用范围(应大于0), ZUNEN未计算"},
        {8, 100000, nullptr},   // 100 m, the longest any column routine works
        {8, 100001, "计算长度lc=100001超出适用范围(不应大于100000), ZUNEN未计算"},
        {9, 0, nullptr},
        {9, -1, nullptr},
        {9, 1.5, nullptr},
        {9, -kInfinity, "端弯矩比M1/M2=负无穷大超出适用范围(应为有限的数), ZUNEN未计算"},
    };
    for (const Probe& p : probes) {
        reopen();
        Given in;
        in.set(p.arg, p.value);
        int32_t kerr = -7;
        ZUNEN(in.IA, in.IB, in.IH, in.ICS, in.ISS, in.AS, in.ASBAR, in.E0, in.LC, in.RM12, kerr);
        EXPECT_FALSE(isOpen(8));
        EXPECT_FALSE(isOpen(9));
        const auto r = result();
        expectProbe(p, kerr, r, "ZUNEN");
        if (p.named) {
            ASSERT_FALSE(r.brief.empty());
            EXPECT_EQ(" " + r.field1025, r.brief.front());   // the first named
            EXPECT_EQ(sheetLines(r).back(), R"(\end{document})");
        } else {
            EXPECT_NE(r.field1025.find("Nu="), std::string::npos) << r.field1025;
        }
    }
    reopen();
    Given in;
    in.IH = 0;
    in.ASBAR = -1.0f;
    int32_t kerr = 0;
    ZUNEN(in.IA, in.IB, in.IH, in.ICS, in.ISS, in.AS, in.ASBAR, in.E0, in.LC, in.RM12, kerr);
    const auto r = result();
    // Every argument outside its range, the section's sides first; a depth
    // of nil leaves a of 40 no room either. The sheet sets each symbol and
    // value in mathematics.
    const std::vector<std::string> brief = {
        " 截面高度h=0超出适用范围(应大于0), ZUNEN未计算",
        " 钢筋合力点至截面边缘距离a=40超出适用范围(应大于0且小于h/2), ZUNEN未计算",
        " 受压钢筋面积A\"s=-1超出适用范围(不应小于0), ZUNEN未计算",
    };
    EXPECT_EQ(r.brief, brief);
    EXPECT_EQ(r.field1025, brief[0].substr(1));
    EXPECT_EQ(refusalLines(sheetLines(r), "ZUNEN", R"(\\[9pt])"),
              (std::vector<std::string>{
                  R"(截面高度$h=0$超出适用范围(应大于$0$),\ ZUNEN未计算\\[9pt])",
                  R"(钢筋合力点至截面边缘距离$a=40$超出适用范围(应大于$0$且小于$h/2$),\ ZUNEN未计算\\[9pt])",
                  R"(受压钢筋面积$A^,_s=-1$超出适用范围(不应小于$0$),\ ZUNEN未计算\\[9pt])",
              }));
    expectTypesets(r, "zunen-refused");
}

// ---- The body-line routines without KERR: each refuses one argument named
// on both reports, the first line in field 1025, and gives no number for
// what it could not work; the sheet typesets.

struct BodyCase {
    const char* routine;
    const char* named;
    std::function<bool()> call;   // true where an output is a number
};

// A second-order routine's call CALL (its three factors last): whether any
// factor it gave is a number.
bool anyFactor(const std::function<void(REAL&, REAL&, REAL&)>& CALL) {
    REAL etans = 0.0f, cm = 0.0f, cmeta = 0.0f;
    CALL(etans, cm, cmeta);
    return std::isfinite(etans.f()) || std::isfinite(cm.f()) || std::isfinite(cmeta.f());
}

// The hoop and shear routines' cases.
std::vector<BodyCase> hoopAndShearCases() {
    const REAL nan = kNoNumber, inf = kInfinity;
    return {
        {"CALVCRE", "x向ftbh0=0超出适用范围(应大于0), CALVCRE未计算",
         [=] {
             REAL lx = 2.0f, ly = 2.0f, ax = 0.0f, ay = 0.0f;
             CALVCRE(1, 250000.0f, 14.3f, lx, ly, 0.0f, 328900.0f, 270.0f, -1.0e6f, 460.0f, 460.0f, ax, ay, 3.0e5f,
                     3.0e5f);
             return std::isfinite(ax.f()) || std::isfinite(ay.f());
         }},
        {"CALVCRE", "y向剪力V=非数值超出适用范围(应为有限的数), CALVCRE未计算",
         [=] {
             REAL lx = 2.0f, ly = 2.0f, ax = 0.0f, ay = 0.0f;
             CALVCRE(1, 250000.0f, 14.3f, lx, ly, 328900.0f, 328900.0f, 270.0f, -1.0e6f, 460.0f, 460.0f, ax, ay,
                     3.0e5f, nan);
             return std::isfinite(ax.f()) || std::isfinite(ay.f());
         }},
        {"CALVCRCE", "剪跨比λ=-1超出适用范围(不应小于0), CALVCRCE未计算",
         [=] {
             REAL asvs = 0.0f;
             CALVCRCE(1, 14.3f, 160000.0f, -1.0f, 205920.0f, 270.0f, -5.0e5f, 360.0f, asvs, 3.0e5f);
             return std::isfinite(asvs.f());
         }},
        {"FNDCLC", "箍筋直径d=无穷大超出适用范围(应大于0且不大于50), FNDCLC未计算",
         [=] { return std::isfinite(FNDCLC(30, 600, inf).f()); }},
        {"CALCCRSV", "柱直径D=600超出适用范围(应大于2c=600, 核心直径为D-2c), CALCCRSV未计算",
         [=] {
             REAL rhov = 0.0f;
             CALCCRSV(300, 8, 600, 100.0f, rhov);
             return std::isfinite(rhov.f());
         }},
        {"CCPVE", "箍筋间距s=0超出适用范围(应大于0), CCPVE未计算",
         [=] {
             REAL rhove = 0.0f;
             CCPVE(30, 8.0f, 600, 0, 4, rhove);
             return std::isfinite(rhove.f());
         }},
        {"CALCRVNE", "箍筋直径=9超出适用范围(应在箍筋直径表(6,7即6.5,8,10,12,14,16)中), CALCRVNE未计算",
         [=] {
             REAL vcal = 0.0f;
             CALCRVNE(9, 4, 240000.0f, 400.0f, 600.0f, 560.0f, 14.3f, 1.43f, 270.0f, 3000.0f, 201.2f, 100.0f,
                      1000.0f, vcal);
             return std::isfinite(vcal.f());
         }},
    };
}

// The second-order routines' and f_c's.
std::vector<BodyCase> secondOrderCases() {
    return {
        {"RCPDELTA", "计算长度lc=200000超出适用范围(不应大于100000), RCPDELTA未计算",
         [] {
             return anyFactor([](REAL& e, REAL& c, REAL& ce) {
                 RCPDELTA(50, 150000.0f, 0.0f, 600, 0.0f, 14.3f, 200000.0f, 180.0f, 1000.0f, 100.0f, 200.0f, e, c, ce);
             });
         }},
        // A force or moment finite in kN or kN.m, not in N or N.mm (each had
        // printed "N/(fcA)= Inf" or an ei past what a REAL holds).
        {"SCPDELTA", "端弯矩M2=1e33超出适用范围(化为N·mm后应为有限的数), SCPDELTA未计算",
         [] {
             return anyFactor([](REAL& e, REAL& c, REAL& ce) {
                 SCPDELTA(40, 240000.0f, 400.0f, 600, 0.0f, 14.3f, 9000.0f, 173.2f, 1000.0f, 100.0f, 1.0e33f, e, c, ce);
             });
         }},
        {"SCPDELTA", "轴力N=1e36超出适用范围(化为N后应为有限的数), SCPDELTA未计算",
         [] {
             return anyFactor([](REAL& e, REAL& c, REAL& ce) {
                 SCPDELTA(40, 240000.0f, 400.0f, 600, 0.0f, 14.3f, 9000.0f, 173.2f, 1.0e36f, 100.0f, 200.0f, e, c, ce);
             });
         }},
        {"RCPDELTA", "轴力N=1e36超出适用范围(化为N后应为有限的数), RCPDELTA未计算",
         [] {
             return anyFactor([](REAL& e, REAL& c, REAL& ce) {
                 RCPDELTA(50, 150000.0f, 0.0f, 600, 0.0f, 14.3f, 9000.0f, 180.0f, 1.0e36f, 100.0f, 200.0f, e, c, ce);
             });
         }},
        {"BECPDELTA", "轴力N=1e36超出适用范围(化为N后应为有限的数), BECPDELTA未计算",
         [=] {
             REAL x1 = 100.0f, x2 = 200.0f, y1 = 50.0f, y2 = 100.0f;
             BECPDELTA(40, 240000.0f, 400.0f, 600.0f, 52.0f, 78.0f, 14.3f, 9000.0f, 1.0e36f, x1, x2, y1, y2);
             return std::isfinite(x1.f()) || std::isfinite(x2.f()) || std::isfinite(y2.f());
         }},
        // f_c past Table 4.1.4-1 in the table's own words, as every column
        // routine says it (this one had said 35.899998).
        {"CALCRVNE", "混凝土强度设计值fc=36超出适用范围(应在7.2至35.9之间), CALCRVNE未计算",
         [=] {
             REAL vcal = 0.0f;
             CALCRVNE(8, 4, 240000.0f, 400.0f, 600.0f, 560.0f, 36.0f, 1.43f, 270.0f, 3000.0f, 201.2f, 100.0f,
                      1000.0f, vcal);
             return std::isfinite(vcal.f());
         }},
        {"BECPDELTA", "轴力N=-1超出适用范围(不应小于0), BECPDELTA未计算",
         [=] {
             REAL x1 = 100.0f, x2 = 200.0f, y1 = 50.0f, y2 = 100.0f;
             BECPDELTA(40, 240000.0f, 400.0f, 600.0f, 52.0f, 78.0f, 14.3f, 9000.0f, -1.0f, x1, x2, y1, y2);
             return std::isfinite(x1.f()) || std::isfinite(x2.f()) || std::isfinite(y2.f());
         }},
    };
}

TEST_F(RefusalsTest, BodyLineRoutinesRefuseInField1025) {
    std::vector<BodyCase> cases = hoopAndShearCases();
    for (BodyCase& c : secondOrderCases()) cases.push_back(std::move(c));
    for (const BodyCase& c : cases) {
        SCOPED_TRACE(c.named);
        reopen();
        WDialogSelect(991);
        WDialogPutString(1025, "");
        bool number = true;
        const auto r = runBody([&] { number = c.call(); });
        expectArgumentCase(c.named, r, c.routine);
        EXPECT_FALSE(number);
        EXPECT_EQ(r.brief, std::vector<std::string>{std::string(" ") + c.named});
        EXPECT_EQ(r.field1025, c.named);
        expectTypesets(r, std::string("refused-") + c.routine);
    }
}

// A worked call of each of them leaves field 1025 as it was: the field
// says only what was refused.
TEST_F(RefusalsTest, WorkedBodyLineRoutinesLeaveField1025) {
    WDialogSelect(991);
    WDialogPutString(1025, "");
    const auto r = runBody([] {
        REAL lx = 2.0f, ly = 2.0f, ax = 0.0f, ay = 0.0f, asvs = 0.0f, rhov = 0.0f, vcal = 0.0f;
        CALVCRE(1, 250000.0f, 14.3f, lx, ly, 328900.0f, 328900.0f, 270.0f, -1.0e6f, 460.0f, 460.0f, ax, ay, 3.0e5f,
                3.0e5f);
        CALVCRCE(1, 14.3f, 160000.0f, 0.5f, 205920.0f, 270.0f, -5.0e5f, 360.0f, asvs, 3.0e5f);
        CALCCRSV(30, 8, 600, 100.0f, rhov);
        CALCRVNE(8, 4, 240000.0f, 400.0f, 600.0f, 560.0f, 14.3f, 1.43f, 270.0f, 3000.0f, 201.2f, 100.0f, 1000.0f,
                 vcal);
        // C80's f_c, the table's end (it had been refused as past 35.899998).
        CALCRVNE(8, 4, 240000.0f, 400.0f, 600.0f, 560.0f, 35.9f, 1.43f, 270.0f, 3000.0f, 201.2f, 100.0f, 1000.0f,
                 vcal);
        EXPECT_TRUE(std::isfinite(vcal.f()));
    });
    EXPECT_EQ(r.field1025, "");
    expectNoNonNumbers(r);
}

}  // namespace
}  // namespace woj::test
