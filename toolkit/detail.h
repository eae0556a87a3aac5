// Helpers shared by the toolkit's own sources.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/format.h"

namespace woj::tk::detail {

// A resource as GBK text: the override of that name if any, else the
// embedded file, converted from UTF-8. Empty optional when neither exists.
std::optional<std::string> resourceText(std::string_view name);

// Lines of a text, without their line ends (LF or CR LF).
std::vector<std::string_view> lines(std::string_view text);
std::string_view trim(std::string_view s);          // blanks, tabs, CR and NUL on both sides
std::string_view trimLeft(std::string_view s);

// A whole decimal number at the start of s (after blanks); advances s.
std::optional<int32_t> takeInt(std::string_view& s);
// A real number at the start of s (after blanks); advances s.
std::optional<double> takeReal(std::string_view& s);
// The number a whole token holds ("-7.9", "+5", "1.5E2", "0.34028E+039",
// "Infinity", "NaN"), read with the decimal point whatever the C locale says:
// the Qt front end brings in the user's locale, and a decimal comma there
// must not turn every typed "0.70" or resource limit into nothing.
std::optional<double> parseNumber(std::string_view token);

// A number written into a field through the run-time's format engine, without
// the blanks of its record; "(G15.5E2)" when the format cannot be parsed.
std::string formatNumber(std::string_view format, double value, Overflow o = Overflow::Asterisks);
std::string formatInteger(int32_t value);

}  // namespace woj::tk::detail
