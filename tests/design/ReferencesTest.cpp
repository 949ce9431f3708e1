#include "TestLibrary.h"
#include "design/DesignCopy.h"
#include "design/Undo.h"

#include <gtest/gtest.h>

// Deleting brands before the design's brand must leave the design, and every
// snapshot of its history, on the same brand and part definitions.
TEST(References, DesignAndSnapshotsSurviveDeletingOtherBrands) {
    TestLibrary lib;
    L_BRAND* later = lib.Library->AddBrand();
    later->Name = "LATER";
    auto design = lib.NewDesign();
    auto history = std::make_unique<T_UNDO>(&lib.EmptyDef);
    T_TRACK* track = design->AllocateTrack();
    Append(*track, {lib.S, lib.C});
    history->ResetUndo(*design);
    Append(*track, {lib.X});
    history->PushUndo(*design);

    ASSERT_TRUE(lib.Library->DeleteBrand(lib.Other));
    ASSERT_TRUE(lib.Library->DeleteBrand(later));
    L_BRAND* added = lib.Library->AddBrand(); // reuses freed storage
    added->Name = "NEW";
    added->AddPart()->Code = "S";

    ASSERT_EQ(lib.Library->Brands[0]->Name, "T");
    EXPECT_EQ(design->Brand, lib.Library->Brands[0]);
    EXPECT_EQ(track->Parts[0].Def->Code, "S");
    EXPECT_EQ(track->Parts[0].Def, &lib.Library->Brands[0]->Parts[0]);
    EXPECT_EQ(track->Parts[2].Def->Code, "X");
    ASSERT_TRUE(history->Undo(*design));
    EXPECT_EQ(design->Brand, lib.Brand);
    EXPECT_EQ(design->Brand->Name, "T");
    ASSERT_EQ(design->Tracks[0].PartCount, 2);
    EXPECT_EQ(design->Tracks[0].Parts[1].Def, lib.C);
    EXPECT_EQ(design->Tracks[0].Parts[1].Def->TravelLane2, 40.0f);
    ASSERT_TRUE(history->Redo(*design));
    EXPECT_EQ(design->Tracks[0].Parts[2].Def, lib.X);
}

// The editor may reorder and delete parts of other brands.
TEST(References, DesignSurvivesEditsOfAnotherBrandsParts) {
    TestLibrary lib;
    lib.Other->AddPart()->Code = "O2";
    auto design = lib.NewDesign();
    Append(*design->AllocateTrack(), {lib.C});
    lib.Other->MovePartDown(&lib.Other->Parts[0]);
    lib.Other->DeletePart(&lib.Other->Parts[0]);
    EXPECT_EQ(design->Tracks[0].Parts[0].Def, lib.C);
    EXPECT_EQ(lib.C->Code, "C");
}

// A copy made for work away from the window refers only to its own brand and
// empty part: the window may edit the library meanwhile.
TEST(References, ACopyWithItsBrandReadsNothingOfTheOriginal) {
    TestLibrary lib;
    auto design = lib.NewDesign();
    T_TRACK* track = design->AllocateTrack();
    Append(*track, {lib.S, lib.C, lib.X});
    design->AllocateTrack(); // holds only the empty part
    Append(*design->AllocateTrack(),
           {&lib.Other->Parts[0], &lib.Brand->Parts[lib.Brand->PartCount]});
    const DesignCopy copy = CopyWithBrand(*design);
    ASSERT_NE(copy.Brand.get(), nullptr);
    EXPECT_EQ(copy.Design->Brand, copy.Brand.get());
    const T_TRACK& copied = copy.Design->Tracks[0];
    ASSERT_EQ(copied.PartCount, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(copied.Parts[i].Def,
                  &copy.Brand->Parts[size_t(lib.Brand->IndexOfPart(track->Parts[i].Def))]);
    EXPECT_EQ(copy.Design->Tracks[1].Parts[0].Def, copy.EmptyDef.get());
    EXPECT_EQ(copy.Design->Tracks[1].EmptyDef, copy.EmptyDef.get());
    // Definitions of no part of the brand (another brand's, an unused entry).
    EXPECT_EQ(copy.Design->Tracks[2].Parts[0].Def, copy.EmptyDef.get());
    EXPECT_EQ(copy.Design->Tracks[2].Parts[1].Def, copy.EmptyDef.get());
    lib.C->Code = "CHANGED";
    lib.C->TravelLane1 = 99;
    EXPECT_EQ(copied.Parts[1].Def->Code, "C");
    EXPECT_EQ(copied.Parts[1].Def->TravelLane1, 30.0f);
}

TEST(References, ACopyOfADesignWithoutABrandHasOnlyTheEmptyPart) {
    TestLibrary lib;
    T_DESIGN design(&lib.EmptyDef);
    design.AllocateTrack();
    const DesignCopy copy = CopyWithBrand(design);
    EXPECT_EQ(copy.Design->Brand, nullptr);
    EXPECT_EQ(copy.Design->Tracks[0].Parts[0].Def, copy.EmptyDef.get());
}
