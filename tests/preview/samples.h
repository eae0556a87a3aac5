// One representative call per preview family, for screenshots and smoke
// tests of a front end: make a dialog with field 1003 (and 1040 for the
// column section) current, IGrSelect(3, 1003), then call sample.draw().
#pragma once
#include <vector>

#include "preview/preview.h"

namespace woj::test {

struct PreviewSample {
    const char* name;   // file-name friendly
    void (*draw)();
};

inline const std::vector<PreviewSample>& previewSamples() {
    static const std::vector<PreviewSample> samples{
        {"figio-i-section", [] { FIGIO(13, 0, 200, 700, 500.0f, 120.0f, 600.0f, 100.0f, 0.0f); }},
        {"figt-t-section", [] { FIGT(105, 4, 300, 600, 800, 120, 0.0f); }},
        {"bputfig-rectangle", [] { BPUTFIG(1, 8, 300, 500); }},
        {"circlev-rhombus", [] { CIRCLEV(300, 5, 0); }},
        {"figloc-bearing-mesh", [] { FIGLOC(301, 400, 300, 600, 2, 60, 500, 5, 500, 5); }},
        {"figlocc-plate-area", [] { FIGLOCC(1, 200, 200, 300, 300, 300, 300, 400, 4, 400, 4); }},
        {"bputfigj-frame-joint",
         [] {
             REAL s, x, y;
             BPUTFIGJ(902, 400, 600, 250, 500, 50, 0, s, x, y);
         }},
        {"bputfig1-bars-axes", [] { BPUTFIG1(1, 16, 500, 700, 212); }},
        {"putfig1-cross", [] { PUTFIG1(2, 3, 24, 300.0f, 200.0f, 600.0f, 300.0f, 300.0f, 200.0f); }},
    };
    return samples;
}

}  // namespace woj::test
