// The representative call of each preview family draws a finite picture
// into the selected canvas, replacing what was there.
#include <cmath>

#include "tests/preview/canvas.h"
#include "tests/preview/samples.h"
#include "toolkit/toolkit.h"

namespace woj::test {
namespace {

using SamplesTest = PreviewTest;

TEST_F(SamplesTest, EachFamilyDrawsAFinitePicture) {
    for (const PreviewSample& sample : previewSamples()) {
        SCOPED_TRACE(sample.name);
        IGrDrawLine(-1, -1, -2, -2);   // left over from an earlier picture
        const uint64_t clears = tk::model().dialogCanvas(kPreviewDialog)->clears;
        sample.draw();
        EXPECT_EQ(tk::model().dialogCanvas(kPreviewDialog)->clears, clears + 1);
        ASSERT_FALSE(items().empty());
        for (const DrawItem& it : items()) {
            for (double v : it.x) EXPECT_TRUE(std::isfinite(v));
            for (double v : it.y) EXPECT_TRUE(std::isfinite(v));
            for (double v : it.x) EXPECT_GT(v, -0.5);
        }
    }
}

}  // namespace
}  // namespace woj::test
