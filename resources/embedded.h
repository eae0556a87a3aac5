// The files under resources/, compiled into the program.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace woj {
// The bytes of resources/<name> ('/' separators), or nullptr when absent.
const std::string* resourceFile(std::string_view name);
// Every embedded name, sorted.
std::vector<std::string> resourceNames();
}  // namespace woj
