// A prestressed beam's dialog routine as the compute road runs it: its
// shipped dialog loaded and filled with the built-in defaults (as a first
// opening shows them), then read; the boxes the read's checks raised.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/registry.h"
#include "tests/support/reports.h"
#include "toolkit/toolkit.h"

namespace woj::test {

class BeamDialogTest : public ReportUnitsTest {
protected:
    // The routine in MODE (1 fill, 0 read) on this test's variables.
    virtual void routine(int32_t MODE, int32_t& NPATH, PathText& PATH, int32_t& IERR) = 0;

    // Loads `dialog`, fills it with the defaults and clears the boxes.
    void open(int32_t dialog) {
        tk::clearResourceOverrides();
        WDialogLoad(dialog);
        int32_t none = 0;
        run(1, none);
        fe.clearLog();
    }
    // Read mode; the number of input errors.
    int32_t read() {
        int32_t ierr = -1;
        run(0, ierr);
        return ierr;
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> t;
        for (const auto& m : fe.messages()) t.push_back(m.text);
        return t;
    }

private:
    void run(int32_t MODE, int32_t& IERR) {
        PathText path("D:\\ZORERIR\\");
        int32_t np = 11;
        routine(MODE, np, path, IERR);
    }
};

}  // namespace woj::test
