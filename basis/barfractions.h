// Where the bars of a face stand between its corner bars, as the decimal
// fractions of the span the column layouts use (0.33, not one third): the
// bar coordinates of the calculations (STEELR) and the previews' bar dots
// take the same table, so that a preview shows the bars the sheet worked.
#pragma once
#include <vector>

namespace woj {

using Fractions = std::vector<float>;
inline const Fractions kHalf{0.5f};
inline const Fractions kThirds{0.33f, 0.67f};
inline const Fractions kQuarters{0.25f, 0.5f, 0.75f};
inline const Fractions kFifths{0.2f, 0.4f, 0.6f, 0.8f};
inline const Fractions kSixths{0.17f, 0.33f, 0.5f, 0.67f, 0.83f};
inline const Fractions kSevenths{0.14f, 0.29f, 0.43f, 0.57f, 0.71f, 0.86f};
inline const Fractions kEighths{0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f};
inline const Fractions kNinths{0.111f, 0.222f, 0.333f, 0.444f, 0.556f, 0.667f, 0.778f, 0.889f};

}  // namespace woj
