/*
 * Tests upgrading a user's copy of track-system definitions to a newer shipped release. The
 * helpers build three libraries from the shipped data folder: the release as shipped, a next
 * release, and a user's copy with its own edits. UpgradeDefinitions sorts the brands into updated,
 * added and conflicting ones, changes the user's copy and returns a ShippedRecord of the release's
 * fingerprints. Passing that record to a later call stops the same conflict from being asked
 * again. TakeShippedBrand settles a conflict afterwards, and the record file's reader and writer
 * are tested on round trips and on malformed input.
 */
#include "defs/DefinitionsUpgrade.h"
#include "TestFiles.h"
#include "defs/Definitions.h"
#include "defs/DefinitionsFile.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Names = std::vector<std::string>;

// Each call loads a fresh library, so a helper or test can change its copy without affecting any
// other.
std::unique_ptr<L_DEFINITIONS> Shipped() {
    auto library = std::make_unique<L_DEFINITIONS>();
    LoadDefinitions(*library, VIRELDO_DATA);
    return library;
}

// The failure message names the brand and code that were not found.
L_PARTDEF& Part(L_DEFINITIONS& library, const char* brand, const char* code) {
    L_PARTDEF* part = library.FindPart(brand, code);
    EXPECT_NE(part, nullptr) << brand << " " << code;
    return *part;
}

// A newer release: S132SPORT's S350 lanes corrected, W124WIDE's description
// changed, and a new system.
std::unique_ptr<L_DEFINITIONS> NextRelease() {
    auto next = Shipped();
    // Only this lane value changes S132SPORT, so the user's unedited S132SPORT differs from the
    // release and is expected among the updated brands.
    Part(*next, "S132SPORT", "S350").TravelLane1 = 35.5f;
    next->FindBrand("W124WIDE")->Description = "Wide 1:24 track, corrected";
    L_BRAND* added = next->AddBrand();
    added->Name = "NEWSYS";
    added->AddPart()->Code = "N1";
    return next;
}

// A copy of the current release's definitions (as its first start made it)
// that the user worked on: W124WIDE edited, MINI removed, a brand of their own.
std::unique_ptr<L_DEFINITIONS> UsersCopy() {
    auto copy = Shipped();
    // This W124WIDE edit meets the release's changed description and makes the brand a conflict.
    // Deleting MINI checks that an upgrade does not bring a removed system back.
    copy->FindBrand("W124WIDE")->PartSelectorZoom = 2.0f;
    copy->DeleteBrand(copy->FindBrand("MINI"));
    L_BRAND* own = copy->AddBrand();
    own->Name = "MYTRACK";
    own->AddPart()->Code = "M1";
    return copy;
}

TEST(ShippedVersions, EveryShippedSystemIsKnownAsShipped) {
    auto shipped = Shipped();
    ASSERT_GT(shipped->Count, 0);
    for (int i = 0; i < shipped->Count; ++i) {
        L_BRAND& brand = *shipped->Brands[i];
        const std::vector<uint64_t> versions = ShippedVersionsOf(brand.Name);
        // The failure message prints the fingerprint in hex, ready to be added to the list of
        // shipped versions.
        EXPECT_NE(std::find(versions.begin(), versions.end(), BrandFingerprint(brand)),
                  versions.end())
            << brand.Name << ": add its fingerprint " << std::hex << BrandFingerprint(brand)
            << " to the shipped versions";
    }
    EXPECT_TRUE(ShippedVersionsOf("MYTRACK").empty());
}

TEST(BrandFingerprint, ChangesWithWhatTheFileHolds) {
    auto library = Shipped();
    L_BRAND& brand = *library->FindBrand("S132SPORT");
    const uint64_t before = BrandFingerprint(brand);
    EXPECT_EQ(BrandFingerprint(brand), before);
    // Stock is left out of the fingerprint, while the lane length below is counted.
    brand.Parts[0].Stock = 7; // the stock table is not the definitions
    EXPECT_EQ(BrandFingerprint(brand), before);
    brand.Parts[0].TravelLane2 += 0.5f;
    EXPECT_NE(BrandFingerprint(brand), before);
}

// An upgrade from a copy made by the current release, which kept no record.
TEST(DefinitionsUpgrade, ACopyWithoutARecordFollowsTheReleaseAndKeepsTheUsersWork) {
    auto user = UsersCopy();
    auto next = NextRelease();
    // An empty record stands for a copy made by the current release, which wrote none.
    const DefinitionsUpgrade upgrade = UpgradeDefinitions(*user, *next, {});
    EXPECT_EQ(upgrade.Updated, Names{"S132SPORT"});
    EXPECT_EQ(upgrade.Added, Names{"NEWSYS"});
    EXPECT_EQ(upgrade.Conflicts, Names{"W124WIDE"});
    EXPECT_FLOAT_EQ(Part(*user, "S132SPORT", "S350").TravelLane1, 35.5f);
    EXPECT_FLOAT_EQ(user->FindBrand("W124WIDE")->PartSelectorZoom, 2.0f);
    // While the conflict is open, the user's description stays in place.
    EXPECT_NE(user->FindBrand("W124WIDE")->Description, "Wide 1:24 track, corrected");
    EXPECT_EQ(user->FindBrand("MINI"), nullptr) << "a removed system comes back";
    ASSERT_NE(user->FindBrand("MYTRACK"), nullptr);
    EXPECT_EQ(user->FindBrand("MYTRACK")->Parts[0].Code, "M1");
    ASSERT_NE(user->FindBrand("NEWSYS"), nullptr);
    // The record holds one fingerprint for each brand of the new release, and none for the user's
    // own brands.
    EXPECT_EQ(upgrade.Record.Fingerprints.size(), static_cast<size_t>(next->Count));
    EXPECT_EQ(upgrade.Record.Fingerprints.at("W124WIDE"),
              BrandFingerprint(*next->FindBrand("W124WIDE")));
}

TEST(DefinitionsUpgrade, TakingTheShippedVersionSettlesAConflict) {
    auto user = UsersCopy();
    auto next = NextRelease();
    UpgradeDefinitions(*user, *next, {});
    TakeShippedBrand(*user, *next, "W124WIDE");
    EXPECT_EQ(user->FindBrand("W124WIDE")->Description, "Wide 1:24 track, corrected");
    EXPECT_FLOAT_EQ(user->FindBrand("W124WIDE")->PartSelectorZoom,
                    next->FindBrand("W124WIDE")->PartSelectorZoom);
}

// A system the user has and the release has not (or the other way round)
// is nothing to take: both stay as they are.
TEST(DefinitionsUpgrade, TakingASystemOfOneSideOnlyChangesNothing) {
    auto user = UsersCopy();
    auto next = NextRelease();
    const int count = user->Count;
    // MYTRACK exists only in the user's copy, NEWSYS only in the release, and NOSUCH in neither,
    // so no call finds a pair to swap.
    for (const char* name : {"MYTRACK", "NEWSYS", "NOSUCH"})
        TakeShippedBrand(*user, *next, name);
    EXPECT_EQ(user->Count, count);
    EXPECT_EQ(user->FindBrand("NEWSYS"), nullptr);
    ASSERT_NE(user->FindBrand("MYTRACK"), nullptr);
    EXPECT_EQ(user->FindBrand("MYTRACK")->Parts[0].Code, "M1");
}

// With the record the upgrade wrote, the next start changes and asks nothing,
// whichever way the user decided; a later release asks again.
TEST(DefinitionsUpgrade, AConflictIsAskedOncePerShippedVersion) {
    auto user = UsersCopy();
    auto next = NextRelease();
    const ShippedRecord record = UpgradeDefinitions(*user, *next, {}).Record;
    // The second run with the first run's record finds no conflict and leaves the user's W124WIDE
    // edit in place.
    const DefinitionsUpgrade again = UpgradeDefinitions(*user, *next, record);
    EXPECT_TRUE(again.Conflicts.empty());
    EXPECT_FALSE(again.ChangesTheCopy());
    EXPECT_FLOAT_EQ(user->FindBrand("W124WIDE")->PartSelectorZoom, 2.0f);

    auto later = NextRelease();
    // The new lane count gives W124WIDE a fingerprint the record lacks, so the conflict is asked
    // again. S132SPORT, still as the record left it, follows the release.
    later->FindBrand("W124WIDE")->Lanes = 4;
    Part(*later, "S132SPORT", "S350").TravelLane2 = 35.5f;
    const DefinitionsUpgrade third = UpgradeDefinitions(*user, *later, record);
    EXPECT_EQ(third.Conflicts, Names{"W124WIDE"});
    EXPECT_EQ(third.Updated, Names{"S132SPORT"}) << "left alone at the record's version";
}

TEST(DefinitionsUpgrade, AnEditedSystemThatNoReleaseChangedIsNoQuestion) {
    auto user = UsersCopy();
    auto same = Shipped();
    // The release equals the one the copy came from, so the edited W124WIDE raises no question.
    const DefinitionsUpgrade upgrade = UpgradeDefinitions(*user, *same, {});
    EXPECT_TRUE(upgrade.Conflicts.empty());
    EXPECT_TRUE(upgrade.Updated.empty());
    EXPECT_TRUE(upgrade.Added.empty());
}

TEST(DefinitionsUpgrade, ASystemTheUserRemovedAfterARecordStaysRemoved) {
    auto user = UsersCopy();
    ShippedRecord record;
    // An entry for NEWSYS means it was already offered once, so its absence counts as the user's
    // removal.
    record.Fingerprints["NEWSYS"] = 1;
    auto next = NextRelease();
    const DefinitionsUpgrade upgrade = UpgradeDefinitions(*user, *next, record);
    EXPECT_TRUE(upgrade.Added.empty());
    EXPECT_EQ(user->FindBrand("NEWSYS"), nullptr);
}

TEST(ShippedRecord, ReadsBackWhatItWroteAndTakesNoGarbage) {
    TempDir dir;
    EXPECT_TRUE(ReadShippedRecord(dir.Dir()).Fingerprints.empty()) << "no file";
    ShippedRecord record;
    record.Fingerprints["S132SPORT"] = 0x0123456789abcdefull;
    record.Fingerprints["MY OWN 1:32"] = ~0ull;
    ASSERT_TRUE(WriteShippedRecord(record, dir.Dir()));
    EXPECT_EQ(ReadShippedRecord(dir.Dir()).Fingerprints, record.Fingerprints);

    // The count of 99999 exceeds the entries present. Of the three values only C's sixteen hex
    // digits are read, so A and B are dropped.
    WriteFile(dir.Dir() + SHIPPED_RECORD_FILE_NAME,
              "# VIRELDO Shipped Track Systems\n99999\nA\n12zz\nB\n1\nC\n00000000000000ff\n");
    const ShippedRecord read = ReadShippedRecord(dir.Dir());
    EXPECT_EQ(read.Fingerprints.size(), 1u);
    EXPECT_EQ(read.Fingerprints.at("C"), 0xffull);

    // What follows the count is not the record's.
    WriteFile(dir.Dir() + SHIPPED_RECORD_FILE_NAME,
              "# VIRELDO Shipped Track Systems\n1\nA\n00000000000000aa\nB\n00000000000000bb\n");
    // With a count of one, only the first pair is read.
    EXPECT_EQ(ReadShippedRecord(dir.Dir()).Fingerprints,
              (std::map<std::string, uint64_t>{{"A", 0xaaull}}));
}

} // namespace
