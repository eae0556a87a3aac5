// GB50010-2010 6.5.3-2's stirrups against punching, A_svu = (F_l - V_c)/(0.8 f_yv),
// as 501 and 505 design them.
#include <cmath>

#include <gtest/gtest.h>

#include "basis/seismicfactors.h"
#include "bearing_punching_torsion/pnchshare.h"

namespace woj::test {
namespace {

// By hand: the load less the concrete's share over 0.8 f_yv, with seismic
// design the load gamma_RE F_l (11.9.4-2).
TEST(PunchingStirrups, AreaByHand) {
    struct Case {
        const char* what;
        double load, concrete, fyv, area;
    } cases[] = {
        {"HPB300", 500000.0, 300000.0, 270.0, 200000.0 / 216.0},   // 925.93 mm2
        {"HRB400 held at 360", 500000.0, 300000.0, 360.0, 200000.0 / 288.0},
        {"seismic, 0.85 x 600 kN", 0.85 * 600000.0, 300000.0, 270.0, 210000.0 / 216.0},
        {"the concrete's share alone", 300000.0, 300000.0, 270.0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(punchingStirrupArea(c.load, c.concrete, c.fyv), c.area, 1e-4 * (1.0 + c.area)) << c.what;
}

// Put back into the capacity of 6.5.3-2, V_c + 0.8 f_yv A_svu, the stirrups
// carry the load they were designed for, over a grid of slabs and steels,
// with and without seismic design.
TEST(PunchingStirrups, CarryTheLoadTheyWereDesignedFor) {
    for (const bool seismic : {false, true})
        for (const double ft : {0.91, 1.43, 2.22})
            for (const double spcm : {0.0, 1.0, 3.5})
                for (const double etaUmH0 : {1.0e5, 3.876e5, 2.0e6})
                    for (const double fyv : {270.0, 300.0, 360.0})
                        for (const double over : {1.05, 1.5, 2.4}) {
                            const double concrete = reinforcedPunchingConcrete(seismic, ft, spcm, etaUmH0);
                            const double fl = over * concrete / (seismic ? kGammaREShear : 1.0f);
                            const double load = seismic ? kGammaREShear * fl : fl;
                            const double area = punchingStirrupArea(load, concrete, fyv);
                            EXPECT_GT(area, 0.0);
                            EXPECT_NEAR(concrete + 0.8 * fyv * area, load, 1e-6 * load)
                                << seismic << " ft " << ft << " s " << spcm << " " << etaUmH0 << " fyv " << fyv;
                        }
}

}  // namespace
}  // namespace woj::test
