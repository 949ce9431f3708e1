#include "DefinitionsUpgrade.h"

#include <iterator>

namespace {

struct ShippedVersion {
    const char* Name;
    uint64_t Fingerprint;
};

// Every version of every track system a release shipped, oldest first. A
// release that changes a shipped system adds a line: a user's copy that still
// holds an older version is then known as left alone and follows the new one.
constexpr ShippedVersion SHIPPED_VERSIONS[] = {
    // 3.0b
    {"S132SPORT", 0xc5176f521767674cull},   {"W124WIDE", 0xa7cf3e400c5a6ce9ull},
    {"C143COMPACT", 0x168fd1a6d2c0da0bull}, {"HO64STD", 0x00b6e45928b54470ull},
    {"HO64FLAT", 0xb43c4c8f8c536915ull},    {"F132FLEX", 0xb3b5100832290ee3ull},
};

} // namespace

std::vector<uint64_t> ShippedVersionsOf(const std::string& name) {
    std::vector<uint64_t> versions;
    for (const ShippedVersion& version : SHIPPED_VERSIONS)
        if (name == version.Name)
            versions.push_back(version.Fingerprint);
    return versions;
}
