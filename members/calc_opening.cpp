// The beams with a web opening as the shell sees them: dialogs 127 (1202)
// and 137 (1203) have no dialog routine and their compute button no
// calculation; the field events and the brief-report viewer of button 1125
// redraw their previews from the sizes read here.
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

// A size not read (button 1125 reads only two) keeps the value the preview
// was last drawn with.
void figure1202(CalcContext&, const PreviewSizes& p) {
    RectangularOpening& v = rectangular;
    v.IB = p.get("IB", v.IB);
    v.IH = p.get("IH", v.IH);
    v.IHH = p.get("IHH", v.IHH);
    v.IE = p.get("IE", v.IE);
    v.ILH = p.get("ILH", v.ILH);
    FIGBHOLE(v.IB, v.IH, v.IHH, v.ILH, v.IE);
}

void figure1203(CalcContext&, const PreviewSizes& p) {
    CircularOpening& v = circular;
    v.IB = p.get("IB", v.IB);
    v.IH = p.get("IH", v.IH);
    v.IDH = p.get("IDH", v.IDH);
    v.IBF = p.get("IBF", v.IBF);
    v.IE = p.get("IE", v.IE);
    v.LHF = p.get("LHF", v.LHF);
    FIGBHOLC(v.IB, v.IH, v.IDH, v.LHF, v.IBF, v.IE);
}

// A field event reads every size; the viewer's button 1125 only
// the opening's eccentricity and its length (1202) or distance (1203).
void sizes1202(PreviewSizes& p) {
    p.put("IB", fieldInteger(1090));
    p.put("IH", fieldInteger(1120));
    p.put("IE", fieldInteger(1059));
    p.put("IHH", fieldInteger(1086));
    p.put("ILH", fieldInteger(1089));
}

void viewerSizes1202(PreviewSizes& p) {
    p.put("IE", fieldInteger(1059));
    p.put("ILH", fieldInteger(1089));
}

void sizes1203(PreviewSizes& p) {
    p.put("IB", fieldInteger(1090));
    p.put("IH", fieldInteger(1120));
    p.put("IDH", fieldInteger(1086));
    p.put("LHF", fieldInteger(1059));
    p.put("IBF", fieldInteger(1042));
    p.put("IE", fieldInteger(1121));
}

void viewerSizes1203(PreviewSizes& p) {
    p.put("IE", fieldInteger(1121));
    p.put("LHF", fieldInteger(1059));
}

const bool registered =
    registerDescriptor({.KEYID = 1202,
                        .error = {"zun1202.pdf", "梁腹矩形孔边配筋"},
                        .preview = {.figureSizes = sizes1202},
                        .ops = {.figure = figure1202}}) &&
    registerDescriptor({.KEYID = 1203,
                        .error = {"zun1203.pdf", "梁腹圆形孔边配筋"},
                        .preview = {.figureSizes = sizes1203},
                        .ops = {.figure = figure1203}}) &&
    registerLibraryButton({.button = 1125, .KEYID = 1202, .brief = "梁腹矩形孔边配筋.OUT", .viewerSizes = viewerSizes1202}) &&
    registerLibraryButton({.button = 1125, .KEYID = 1203, .brief = "梁腹圆形孔边配筋.OUT", .viewerSizes = viewerSizes1203});

}  // namespace
}  // namespace woj
