#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class L_DEFINITIONS;
struct L_BRAND;

// The user's copy of the definitions and the shipped ones of a newer version
// are brought together track system by track system: what the user made or
// edited stays theirs, what they left alone follows the installed version.

inline const char* const SHIPPED_RECORD_FILE_NAME = "Vireldo30.shipped";

// For each shipped track system, the fingerprint of the shipped version the
// user's copy was last brought up to date with. Kept beside the user's copy.
struct ShippedRecord {
    std::map<std::string, uint64_t> Fingerprints;
};

// A fingerprint of everything the definitions file holds of the brand.
uint64_t BrandFingerprint(L_BRAND& brand);
// The fingerprints of every version of the brand that a release shipped.
std::vector<uint64_t> ShippedVersionsOf(const std::string& name);

struct DefinitionsUpgrade {
    std::vector<std::string> Updated;   // left alone by the user: now as shipped
    std::vector<std::string> Added;     // new in the shipped definitions
    std::vector<std::string> Conflicts; // edited by the user, and changed since
    ShippedRecord Record;               // to keep once the conflicts are settled

    bool ChangesTheCopy() const { return !Updated.empty() || !Added.empty(); }
};

// Updates the user's library in place and lists what the user must decide.
// A system the user removed stays removed; one the shipped file no longer
// has stays as the user had it.
DefinitionsUpgrade UpgradeDefinitions(L_DEFINITIONS& user, L_DEFINITIONS& shipped,
                                      const ShippedRecord& record);
// Settles a conflict for the shipped version: the user's brand becomes it.
void TakeShippedBrand(L_DEFINITIONS& user, L_DEFINITIONS& shipped, const std::string& name);

// A missing or unreadable record is an empty one.
ShippedRecord ReadShippedRecord(const std::string& folder);
bool WriteShippedRecord(const ShippedRecord& record, const std::string& folder);
