// Where each control of a dialog goes, in dialog units. Controls whose
// template gives a rectangle keep it; the others ("- - - -") are laid out in
// the room the placed ones leave within the dialog's catalogued size: the
// preview canvas on the left, the report field along the bottom with the push
// buttons in a row above it, and the rest in rows, grouped under their group
// boxes, each label beside the field it names.
#pragma once
#include <functional>
#include <vector>

#include "toolkit/model.h"

namespace woj::qt {

// Dialog units to pixels, for a dialog whose font has `points` points.
struct DluScale {
    double x = 1.5, y = 1.625;
    static DluScale forPoints(int points);
};

// textWidth: width of a control's caption in dialog units.
std::vector<tk::Rect> layoutControls(const tk::DialogTemplate& tmpl,
                                     const std::function<int(const tk::ControlTemplate&)>& textWidth);

}  // namespace woj::qt
