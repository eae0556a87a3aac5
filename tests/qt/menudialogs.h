// The "输入及计算" commands of the menu with the calculation and the dialog
// each opens, for the tests that go through every menu dialog.
#pragma once
#include <cstdint>
#include <vector>

namespace woj::test {

struct MenuDialog { int32_t command, keyid, dialog; };

inline const std::vector<MenuDialog>& menuDialogs() {
    static const std::vector<MenuDialog> table = {
        {40092, 101, 149}, {40024, 102, 152}, {40027, 103, 150}, {40089, 104, 149},
        {40007, 201, 148}, {40119, 202, 148}, {40117, 203, 147}, {40044, 204, 128},
        {40082, 301, 145}, {40009, 302, 146}, {40019, 401, 108}, {40014, 501, 109},
        {40022, 502, 109}, {40034, 503, 109}, {40037, 504, 109}, {40040, 505, 109},
        {40064, 801, 113}, {40073, 802, 113}, {40067, 803, 113}, {40158, 804, 125},
        {40076, 805, 114}, {40041, 807, 114}, {40318, 1201, 124},
    };
    return table;
}

}  // namespace woj::test
