// The beams with a web opening as the shell sees them: dialogs 127 (1202)
// and 137 (1203) have no dialog routine and their compute button no
// calculation; the shell redraws their previews on a field event and after
// the brief-report viewer of button 1125.
#include "members/opening.h"
#include "shell/registry.h"

namespace woj {
namespace {

// The sizes the previews were last drawn from. No compute reads these
// dialogs, so the sizes the field events read are the ones the viewer's
// redraw goes on with, besides the two it reads afresh.
struct RectangularOpening {
    int32_t IB = 0, IH = 0, IHH = 0, ILH = 0, IE = 0;
};
struct CircularOpening {
    int32_t IB = 0, IH = 0, IDH = 0, LHF = 0, IBF = 0, IE = 0;
};
RectangularOpening rectangular;
CircularOpening circular;

void figure1202(CalcContext&, const PreviewSizes& p) {
    RectangularOpening& v = rectangular;
    if (p.all) {
        v.IB = p.IB;
        v.IH = p.IH;
        v.IHH = p.IHH;
    }
    v.IE = p.IE;
    v.ILH = p.ILH;
    FIGBHOLE(v.IB, v.IH, v.IHH, v.ILH, v.IE);
}

void figure1203(CalcContext&, const PreviewSizes& p) {
    CircularOpening& v = circular;
    if (p.all) {
        v.IB = p.IB;
        v.IH = p.IH;
        v.IDH = p.IDH;
        v.IBF = p.IBF;
    }
    v.IE = p.IE;
    v.LHF = p.LHF;
    FIGBHOLC(v.IB, v.IH, v.IDH, v.LHF, v.IBF, v.IE);
}

const bool registered = registerCalculation({.KEYID = 1202, .figure = figure1202}) &&
                        registerCalculation({.KEYID = 1203, .figure = figure1203});

}  // namespace
}  // namespace woj
