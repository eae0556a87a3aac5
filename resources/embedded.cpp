/*
 * Serves the files compiled into the program by name, from one sorted map that is built on first
 * use.
 */
#include "resources/embedded.h"

#include <map>

namespace woj::res {
struct Entry { std::string_view name; const unsigned char* data; std::size_t size; };
extern const Entry kEntries[];
}  // namespace woj::res

namespace woj {
namespace {
// The entry list ends at the first entry with null data, and the map is built only once.
const std::map<std::string, std::string, std::less<>>& table() {
    // std::less<> lets find take a string_view without building a std::string.
    static const std::map<std::string, std::string, std::less<>> t = [] {
        std::map<std::string, std::string, std::less<>> m;
        for (const res::Entry* e = res::kEntries; e->data; ++e)
            m.emplace(std::string(e->name), std::string(reinterpret_cast<const char*>(e->data), e->size));
        return m;
    }();
    return t;
}
}  // namespace

// The returned pointer refers into the static map, so it stays valid for the rest of the run.
const std::string* resourceFile(std::string_view name) {
    auto it = table().find(name);
    return it == table().end() ? nullptr : &it->second;
}

std::vector<std::string> resourceNames() {
    std::vector<std::string> v;
    for (const auto& [k, _] : table()) v.push_back(k);
    return v;
}
}  // namespace woj
