// WOJ-401's inputs (the hand-checked beam) and a fixture that runs ZUNTORS
// on them in dialog 108 with fresh report units.
#pragma once
#include <cstdint>
#include <string>

#include "bearing_punching_torsion/zuntors.h"
#include "runtime/text.h"
#include "tests/support/reports.h"
#include "toolkit/toolkit.h"

namespace woj::test {

struct Tors401In {
    int32_t IB = 250, IH = 500, ICS = 25, ISS = 300, JSS = 300, IA = 40, IC = 30, IDG = 6, JZS = 2, KJZ = 0;
    REAL AL = 0.0f, ZETA = 1.2f, T = 10.0f, N = 0.0f, V = 80.0f, M = 50.0f;
};

class Tors401Test : public ReportUnitsTest {
protected:
    void SetUp() override {
        ReportUnitsTest::SetUp();
        WDialogLoad(108);
    }
    Tors401In in;
    int32_t IERR = 0;
    void run() {
        ZUNTORS(in.IB, in.IH, in.ICS, in.ISS, in.JSS, in.IA, in.IC, in.IDG, in.JZS, in.KJZ, in.AL, in.ZETA, in.T,
                in.N, in.V, in.M, IERR);
    }
    static std::string field(int32_t id) {
        std::string s;
        WDialogGetString(id, s);
        return trimRight(s);
    }
};

}  // namespace woj::test
