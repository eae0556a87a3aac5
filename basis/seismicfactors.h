// GB50010-2010 Table 11.1.6: the seismic adjustment factor gamma_RE of the
// load-carrying capacity, by the row its member and action stand in. A
// seismic capacity is the static one over gamma_RE (or the demand is
// gamma_RE times the action), so each routine names the row it takes, and
// prints the factor it divided by with `gammaREText`.
#pragma once
#include <string>

namespace woj {

// 受弯构件 (beams in bending).
constexpr float kGammaREBending = 0.75f;
// 偏心受压柱, axial compression ratio below 0.15.
constexpr float kGammaRELightColumn = 0.75f;
// 偏心受压柱, axial compression ratio 0.15 or more.
constexpr float kGammaREColumn = 0.80f;
// 偏心受拉构件 (members in eccentric tension).
constexpr float kGammaRETension = 0.85f;
// 剪力墙 (walls in eccentric compression).
constexpr float kGammaREWall = 0.85f;
// 各类构件及框架节点 in shear, and the slabs' punching shear.
constexpr float kGammaREShear = 0.85f;
// 局部受压 (local bearing).
constexpr float kGammaRELocalBearing = 1.0f;

// The factor as the reports print it, "0.85": two places, which every row of
// the table needs and no more.
std::string gammaREText(float gammaRE);

}  // namespace woj
