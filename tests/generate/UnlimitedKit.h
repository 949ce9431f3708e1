#pragma once
#include "defs/DefinitionsFile.h"
#include "generate/LayoutGenerator.h"
#include "generate/LoopSeeds.h"

#include <gtest/gtest.h>
#include <memory>

// S132SPORT with any number of its plain straights and curves, and a design
// to lay loops of them in.
struct UnlimitedKit : ::testing::Test {
    std::unique_ptr<L_DEFINITIONS> Library = std::make_unique<L_DEFINITIONS>();
    L_PARTDEF EmptyDef;
    std::unique_ptr<T_DESIGN> Design = std::make_unique<T_DESIGN>(&EmptyDef);
    L_BRAND* Brand = nullptr;
    PieceKit Kit;

    UnlimitedKit() {
        FillAngleTable();
        LoadDefinitions(*Library, VIRELDO_DATA);
        Brand = Library->FindBrand("S132SPORT");
        Kit = KitOf(*Brand, UnlimitedBudget(*Brand));
    }
    int Shape(const char* code) const {
        for (int s = 0; s < static_cast<int>(Kit.Shapes.size()); ++s)
            for (const L_PARTDEF* part : Kit.Shapes[s].Parts)
                if (part->Code == code)
                    return s;
        ADD_FAILURE() << code;
        return 0;
    }
    // The loop laid as the design's one track.
    void Lay(const Loop& loop) {
        SuggestedLayout layout;
        for (const LoopPiece& piece : loop)
            layout.Parts.push_back(PartOf(Kit, piece));
        LayLayout(*Design, *Brand, layout);
    }
};
