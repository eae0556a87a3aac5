// The concrete's share of a member's shear with an axial force, GB50010-2010
// 6.3.12 and 6.3.14 (without seismic action) and 11.4.7 and 11.4.8 (seismic
// frame columns), against the clauses worked here in double over a grid:
// lambda each side of its bounds 1 and 3, a compression each side of
// 0.3 f_c A, a tension each side of where the concrete's term reaches nil.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "basis/concreteshear.h"

namespace woj::test {
namespace {

struct Clause {
    const char* name;
    double span, compression;   // 1.75 and 0.07, or 1.05 and 0.056
    ConcreteShear (*shear)(const REAL&, double, bool, const REAL&, const REAL&, const REAL&);
};
const Clause kClauses[] = {
    {"6.3.12/6.3.14", 1.75, 0.07, staticConcreteShear},
    {"11.4.7/11.4.8", 1.05, 0.056, seismicConcreteShear},
};

// The clause as written: lambda below 1 taken as 1 and above 3 as 3, a
// compression counted at most 0.3 f_c A, a tension's term not below nil.
struct Worked {
    double lambda, vc, n, raw, vcn;
};
Worked worked(const Clause& c, double lambda, double ftbh0, bool tension, double N, double fc, double A) {
    Worked w{};
    w.lambda = std::clamp(lambda, 1.0, 3.0);
    w.vc = c.span / (w.lambda + 1.0) * ftbh0;
    w.n = tension ? N : std::min(N, 0.3 * fc * A);
    w.raw = w.vc + (tension ? -0.2 : c.compression) * w.n;
    w.vcn = tension ? std::max(w.raw, 0.0) : w.raw;
    return w;
}

// A value held as a REAL: to the seven digits of SCALE, the largest of what
// it is worked from (a difference near nil keeps its operands' rounding).
void expectReal(double got, double want, const char* what, double scale = 0.0) {
    EXPECT_NEAR(got, want, 2.0e-7 * std::max(std::fabs(want), scale) + 0.01) << what;
}

// C30 (f_c 14.3, f_t 1.43), 400 x 600, h0 560: f_t b h0 = 320320 N,
// 0.3 f_c A = 1029600 N.
constexpr double kShearFc = 14.3, kShearA = 240000.0, kShearFtbh0 = 320320.0;
const REAL kFcHeld = static_cast<float>(kShearFc), kAHeld = static_cast<float>(kShearA);

TEST(ConcreteShear, AgreesWithTheClausesOverAGrid) {
    const double n03 = 0.3 * kShearFc * kShearA;
    for (const Clause& c : kClauses) {
        for (const double lambda : {0.0, 0.5, 0.999, 1.0, 1.001, 2.0, 2.999, 3.0, 3.001, 5.0}) {
            const double vc = c.span / (std::clamp(lambda, 1.0, 3.0) + 1.0) * kShearFtbh0;
            // The tension at which the term reaches nil, and 0.5 N of the
            // term either side of it.
            const double nil = vc / 0.2;
            struct Force {
                bool tension;
                double n;
            };
            const std::vector<Force> forces = {
                {false, 0.0},         {false, 0.5 * n03}, {false, n03 - 100.0}, {false, n03},
                {false, n03 + 100.0}, {false, 3.0 * n03}, {true, 0.0},          {true, 0.5 * nil},
                {true, nil - 2.5},    {true, nil + 2.5},  {true, 3.0 * nil},
            };
            for (const Force& f : forces) {
                SCOPED_TRACE(testing::Message() << c.name << " lambda " << lambda
                                                << (f.tension ? " tension " : " compression ") << f.n);
                const ConcreteShear s =
                    c.shear(static_cast<float>(lambda), kShearFtbh0, f.tension, static_cast<float>(f.n), kFcHeld, kAHeld);
                const Worked w = worked(c, lambda, kShearFtbh0, f.tension, f.n, kShearFc, kShearA);
                expectReal(s.lambda, w.lambda, "lambda");
                EXPECT_EQ(s.lambdaSide, lambda < 1.0 ? -1 : lambda > 3.0 ? 1 : 0);
                expectReal(s.vc, w.vc, "Vc");
                expectReal(s.n03, n03, "0.3 fc A");
                expectReal(s.n, w.n, "N counted");
                EXPECT_EQ(s.nHeld, !f.tension && f.n > n03);
                const double scale = w.vc + 0.2 * w.n;
                expectReal(s.raw, w.raw, "the term as the formula gives it", scale);
                expectReal(s.vcn, w.vcn, "the term", scale);
                EXPECT_EQ(s.held, w.raw < 0.0);
                EXPECT_GE(s.vcn, 0.0f);
                // The parts as printed lines redo them.
                expectReal(concreteShearTerm(c.span == 1.75 ? kStaticAxialShear : kSeismicAxialShear, s.lambda,
                                             kShearFtbh0, f.tension, s.n),
                           w.raw, "the term of its operands", scale);
            }
        }
    }
}

// The checking engineer's senses: more compression never lowers the
// concrete's term and more tension never raises it, a longer shear span
// never raises it, and past 0.3 f_c A or 3 nothing changes.
TEST(ConcreteShear, KeepsItsSense) {
    for (const Clause& c : kClauses) {
        SCOPED_TRACE(c.name);
        for (const bool tension : {false, true}) {
            double last = tension ? 1.0e30 : -1.0;
            for (int k = 0; k <= 60; ++k) {
                const float n = 50000.0f * static_cast<float>(k);
                const double v = c.shear(2.0f, kShearFtbh0, tension, n, kFcHeld, kAHeld).vcn;
                EXPECT_TRUE(tension ? v <= last : v >= last) << (tension ? "tension " : "compression ") << n;
                last = v;
            }
        }
        double last = 1.0e30;
        for (int k = 0; k <= 50; ++k) {
            const float lambda = 0.1f * static_cast<float>(k);
            const ConcreteShear s = c.shear(lambda, kShearFtbh0, false, 500000.0f, kFcHeld, kAHeld);
            EXPECT_LE(s.vcn, last) << lambda;
            last = s.vcn;
        }
    }
}

}  // namespace
}  // namespace woj::test
