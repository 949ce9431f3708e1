/*
 * Merges a newer release's shipped definitions into the user's copy brand by brand, judging each
 * brand by a fingerprint: the FNV-1a hash of the text WriteBrand would write for it.
 * UpgradeDefinitions compares the user's, the shipped and the recorded fingerprints, then copies
 * or replaces brands in place and lists the conflicts. The ShippedRecord it returns goes to
 * WriteShippedRecord, and ReadShippedRecord loads that record again for the next upgrade.
 */
#include "DefinitionsUpgrade.h"

#include "Definitions.h"
#include "DefinitionsFile.h"
#include "base/TextReader.h"
#include "base/TextWriter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int FINGERPRINT_DIGITS = 16;

// 64-bit FNV-1a: stable across builds and machines, unlike std::hash.
uint64_t Fnv1a(const std::string& bytes) {
    uint64_t hash = 14695981039346656037ull;
    // Reading each byte as unsigned char keeps bytes above 127 from sign-extending, so the hash is
    // the same whether char is signed or not.
    for (const unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

bool Contains(const std::vector<uint64_t>& list, uint64_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Whether the user's brand is a shipped version they left alone. Without a
// record (a copy made before records were kept) the versions ever shipped
// tell it.
bool LeftAlone(const std::string& name, uint64_t mine, const ShippedRecord& record) {
    const auto kept = record.Fingerprints.find(name);
    if (kept != record.Fingerprints.end() && kept->second == mine)
        return true;
    // A copy equal to any version ever shipped under this name counts as untouched, even when the
    // record holds a different fingerprint.
    return Contains(ShippedVersionsOf(name), mine);
}

// Whether the user already decided about this shipped version, or edited the
// one version ever shipped, which has not changed since.
bool AlreadySettled(const std::string& name, uint64_t shipped, const ShippedRecord& record) {
    const auto kept = record.Fingerprints.find(name);
    if (kept != record.Fingerprints.end())
        return kept->second == shipped;
    const std::vector<uint64_t> versions = ShippedVersionsOf(name);
    return versions.size() == 1 && versions[0] == shipped;
}

// A system the user had and removed: its name was shipped before.
bool RemovedByTheUser(const std::string& name, const ShippedRecord& record) {
    return record.Fingerprints.count(name) > 0 || !ShippedVersionsOf(name).empty();
}

std::string HexDigits(uint64_t value) {
    char text[FINGERPRINT_DIGITS + 1];
    // The result is always 16 lower-case digits, zero-padded, plus the terminator;
    // ReadShippedRecord accepts exactly this length.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

} // namespace

uint64_t BrandFingerprint(L_BRAND& brand) {
    TextWriter out;
    // Any change to WriteBrand's output changes every fingerprint, and no user copy would then
    // match a kept record or a shipped version.
    WriteBrand(out, brand);
    return Fnv1a(out.Content());
}

DefinitionsUpgrade UpgradeDefinitions(L_DEFINITIONS& user, L_DEFINITIONS& shipped,
                                      const ShippedRecord& record) {
    DefinitionsUpgrade upgrade;
    for (int i = 0; i < shipped.Count; ++i) {
        L_BRAND& offered = *shipped.Brands[i];
        const uint64_t fresh = BrandFingerprint(offered);
        // Each shipped brand is recorded whatever happens to the user's copy, so on the next
        // upgrade a missing brand is known as removed.
        upgrade.Record.Fingerprints[offered.Name] = fresh;
        L_BRAND* mine = user.FindBrand(offered.Name);
        if (!mine) {
            if (RemovedByTheUser(offered.Name, record))
                continue;
            // When AddBrand gives null, the brand is neither copied nor listed as added.
            if (L_BRAND* added = user.AddBrand()) {
                *added = offered;
                upgrade.Added.push_back(offered.Name);
            }
            continue;
        }
        const uint64_t own = BrandFingerprint(*mine);
        // The user's brand is identical to what ships now, so neither list names it.
        if (own == fresh)
            continue;
        if (LeftAlone(offered.Name, own, record)) {
            *mine = offered;
            upgrade.Updated.push_back(offered.Name);
        } else if (!AlreadySettled(offered.Name, fresh, record)) {
            upgrade.Conflicts.push_back(offered.Name);
        }
    }
    return upgrade;
}

void TakeShippedBrand(L_DEFINITIONS& user, L_DEFINITIONS& shipped, const std::string& name) {
    L_BRAND* mine = user.FindBrand(name);
    const L_BRAND* offered = shipped.FindBrand(name);
    if (mine && offered)
        *mine = *offered;
}

ShippedRecord ReadShippedRecord(const std::string& folder) {
    ShippedRecord record;
    TextReader in(folder + SHIPPED_RECORD_FILE_NAME);
    if (!in.IsOpen())
        return record;
    const int32_t count = in.ReadInt();
    for (int32_t i = 0; i < count && i < MAX_BRANDS && in.MoreValues(); ++i) {
        const std::string name = in.ReadText();
        const std::string digits = in.ReadText();
        char* end = nullptr;
        const uint64_t fingerprint = std::strtoull(digits.c_str(), &end, 16);
        // Only exactly 16 hex digits with nothing after them are taken. A bad entry is dropped
        // while the rest is still read, and a repeated name keeps its last value.
        if (digits.size() == FINGERPRINT_DIGITS && end && *end == '\0')
            record.Fingerprints[name] = fingerprint;
    }
    return record;
}

bool WriteShippedRecord(const ShippedRecord& record, const std::string& folder) {
    TextWriter out;
    out.Line("# VIRELDO Shipped Track Systems");
    out.Line("# Number of systems, then each one's name and fingerprint");
    out.Int(static_cast<int64_t>(record.Fingerprints.size()));
    // The map yields names in sorted order, so the same record always writes the same file.
    for (const auto& [name, fingerprint] : record.Fingerprints) {
        out.Text(name);
        out.Text(HexDigits(fingerprint));
    }
    return out.Commit(folder + SHIPPED_RECORD_FILE_NAME);
}
