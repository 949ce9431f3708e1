/*
 * Sets up a test fixture: it loads the definitions from the data directory, gives a new design the
 * S132SPORT brand and keeps that brand's default heights. Lay turns layout text into a new track
 * at a given offset, and Open loads a design file from the fixtures directory into the same
 * design. VerticesOf counts the mesh vertices of one colour.
 */
#pragma once
#include "check/LayoutCheck.h"
#include "defs/DefinitionsFile.h"
#include "design/DesignFile.h"
#include "design/LayoutText.h"
#include "scene3d/SceneMeshes.h"

#include <gtest/gtest.h>
#include <memory>

// A design of the shipped S132SPORT system laid from text, at its own heights.
struct SceneFixture : ::testing::Test {
    std::unique_ptr<L_DEFINITIONS> Library = std::make_unique<L_DEFINITIONS>();
    L_PARTDEF EmptyDef;
    std::unique_ptr<T_DESIGN> Design;
    SystemHeights S132;

    SceneFixture() {
        FillAngleTable();
        LoadDefinitions(*Library, VIRELDO_DATA);
        Design = std::make_unique<T_DESIGN>(&EmptyDef);
        Design->SetDesignBrand(Library->FindBrand("S132SPORT"));
        S132 = DefaultHeightsFor(*Design->Brand);
    }
    T_TRACK& Lay(const std::string& text, float x = 0, float y = 0) {
        const LayoutTextResult read = ReadLayoutText(*Design->Brand, text);
        // A parse error fails the test without stopping it, and the track is still laid from
        // whatever parts were read.
        EXPECT_EQ(read.Error, "");
        T_TRACK& track = *Design->AllocateTrack();
        track.X = x;
        track.Y = y;
        for (const T_PART& part : read.Parts)
            track.InsertCopyAfter(nullptr, part);
        return track;
    }
    void Open(const std::string& name) {
        ViewOffset offset;
        F_FREEHAND drawing;
        Design->FileName = std::string(VIRELDO_FIXTURES) + name;
        // A failed ASSERT here only returns from Open, so the calling test goes on with the design
        // as it is.
        ASSERT_EQ(LoadDesign(*Design, *Library, offset, drawing), "");
    }
};

// Faces of one colour: each quad's four vertices share it.
inline int VerticesOf(const Mesh3D& mesh, Rgb rgb) {
    const Colour3D c = ColourOf(rgb);
    int count = 0;
    // Each vertex whose colour matches exactly adds the bool's 1.
    for (const Vertex3D& v : mesh.Vertices)
        count += v.R == c.R && v.G == c.G && v.B == c.B;
    return count;
}
