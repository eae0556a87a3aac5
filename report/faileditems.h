// The items a calculation found failed, each named once, in the brief
// report's words and the sheet's, and the ending every check that lists them
// writes: "不满足要求：" and the names (or its own text where none failed) as
// the brief report's last line, the sheet's conclusion and the result line.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace woj {

class FailedItems {
public:
    // An item that failed where `failed` holds; one already named is not
    // named again. `sheet` is its name in the sheet's words (TeX).
    void add(bool failed, std::string_view brief, std::string_view sheet);
    void add(bool failed, std::string_view name) { add(failed, name, name); }
    bool empty() const { return items_.empty(); }
    bool has(std::string_view brief) const;
    // The names in the order added, joined by `separator`.
    std::string joined(bool sheet, std::string_view separator = "、") const;
    // "不满足要求：" and the names, or `passed` where none failed; `tail`
    // follows either.
    std::string verdict(bool sheet, std::string_view passed, std::string_view tail = {}) const;

private:
    struct Item {
        std::string brief, sheet;
    };
    std::vector<Item> items_;
};

// The end of a check's run: `brief` as the brief report's last line, `sheet`
// as the sheet's conclusion (【结论】), `brief` as the result line in field
// 1025, then both reports closed.
void concludeRun(const std::string& brief, const std::string& sheet);

}  // namespace woj
