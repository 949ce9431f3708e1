/*
 * Tests the writing and reading of a freehand layer section. In the file, the shape count is
 * followed by each shape's kind, colour and pen width, then its text and text size for text
 * shapes, then its point count and x and y values. Each value follows a "#" comment line when
 * written, and reading also accepts bare values. Reading must consume exactly the section, so that
 * a value written after it still reads correctly. It clamps counts to MAX_SHAPES and MAX_POINTS,
 * keeps only what a truncated file holds and reports whether the section was whole. The Changed
 * flag is clear after writing or reading and set by adding or deleting a shape.
 */
#include "TestFiles.h"
#include "base/TextReader.h"
#include "base/TextWriter.h"
#include "freehand/Freehand.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Writes content to a temporary file and reads one section from it. If whole is given, it receives
// the reader's result: true when the section was complete.
std::unique_ptr<F_FREEHAND> ReadSection(const std::string& content, bool* whole = nullptr) {
    TempDir dir;
    WriteFile(dir.File("f"), content);
    TextReader in(dir.File("f"));
    auto layer = std::make_unique<F_FREEHAND>();
    const bool complete = layer->ReadFreehandSection(in);
    if (whole)
        *whole = complete;
    return layer;
}

} // namespace

// Kind is written as 1 for text and 2 for polyline. Floats get six decimals, and only the text
// shape gets the text and text size lines. The unset fields come out as colour 0 and pen width 1.
TEST(FreehandFile, TextShapeHasTextLinesAndPolylineHasNot) {
    auto layer = std::make_unique<F_FREEHAND>();
    F_SHAPE* text = layer->AddShape();
    text->Kind = SK_Text;
    text->Color = 32768;
    text->Text = "Start";
    text->TextSize = 12;
    text->AddPoint(1.5f, -2);
    F_SHAPE* line = layer->AddShape();
    line->Kind = SK_Polyline;
    line->PenWidth = 2;
    line->AddPoint(0, 0);
    line->AddPoint(10, 0);
    TextWriter out;
    layer->WriteFreehandSection(out);
    // AddShape sets Changed, so writing the section must clear it.
    EXPECT_FALSE(layer->Changed);
    EXPECT_EQ(out.Content(), CrLf({"# FREEHAND",  "#",         "# Number of SHAPES",
                                   "2",           "# Shape",   "1",
                                   "# Color",     "32768",     "# Penwidth",
                                   "1",           "# Text",    "Start",
                                   "# Text size", "12",        "# Num of points",
                                   "1",           "# x",       "1.500000",
                                   "# y",         "-2.000000", "# Shape",
                                   "2",           "# Color",   "0",
                                   "# Penwidth",  "2",         "# Num of points",
                                   "2",           "# x",       "0.000000",
                                   "# y",         "0.000000",  "# x",
                                   "10.000000",   "# y",       "0.000000"}));
}

TEST(FreehandFile, RoundTripGivesTheSameLayerUnchanged) {
    auto layer = std::make_unique<F_FREEHAND>();
    F_SHAPE* shape = layer->AddShape();
    shape->Kind = SK_Text;
    shape->Text = std::string(128, 'T'); // longer than any fixed line buffer
    shape->TextSize = 10;
    shape->AddPoint(3, 4);
    shape = layer->AddShape();
    shape->Kind = SK_FilledRectangle;
    shape->Color = 255;
    shape->AddPoint(-1, -1);
    shape->AddPoint(1, 1);
    TextWriter out;
    layer->WriteFreehandSection(out);
    // The reader must stop at the section's last value for this 77 to be read next.
    out.Int(77); // a value after the section stays in step
    TempDir dir;
    WriteFile(dir.File("f"), out.Content());
    TextReader in(dir.File("f"));
    auto copy = std::make_unique<F_FREEHAND>();
    // Set beforehand, so the assertion below shows that reading clears it.
    copy->Changed = true;
    copy->ReadFreehandSection(in);
    EXPECT_FALSE(copy->Changed);
    ASSERT_EQ(copy->ShapeCount, 2);
    EXPECT_EQ(copy->Shapes[0].Text, layer->Shapes[0].Text);
    EXPECT_EQ(copy->Shapes[0].TextSize, 10);
    EXPECT_EQ(copy->Shapes[1].Kind, SK_FilledRectangle);
    EXPECT_EQ(copy->Shapes[1].Color, 255);
    EXPECT_EQ(copy->Shapes[1].Points[1].X, 1.0f);
    EXPECT_EQ(in.ReadInt(), 77);
}

// A typed text may begin with "#" or hold a line break; the file around it
// stays readable.
TEST(FreehandFile, TextsThatLookLikeCommentsOrBreakLinesReadBack) {
    auto layer = std::make_unique<F_FREEHAND>();
    for (const char* typed : {"#1 Start", "two\nlines"}) {
        F_SHAPE* shape = layer->AddShape();
        shape->Kind = SK_Text;
        shape->Text = typed;
        shape->TextSize = 14;
        shape->AddPoint(5, 6);
    }
    TextWriter out;
    layer->WriteFreehandSection(out);
    bool whole = false;
    const auto copy = ReadSection(out.Content(), &whole);
    EXPECT_TRUE(whole);
    ASSERT_EQ(copy->ShapeCount, 2);
    // A leading "#" gets a space in front so it is not taken as a comment line, and a line break
    // becomes a space.
    EXPECT_EQ(copy->Shapes[0].Text, " #1 Start");
    EXPECT_EQ(copy->Shapes[1].Text, "two lines");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(copy->Shapes[i].TextSize, 14);
        ASSERT_EQ(copy->Shapes[i].PointCount, 1);
        EXPECT_EQ(copy->Shapes[i].Points[0].Y, 6.0f);
    }
}

TEST(FreehandFile, ReadLayerIsUnchangedUntilAShapeIsAdded) {
    // One polyline, colour 0, pen width 1, no points.
    auto layer = ReadSection(CrLf({"1", "2", "0", "1", "0"}));
    EXPECT_FALSE(layer->Changed);
    layer->AddShape();
    EXPECT_TRUE(layer->Changed);
    // Deleting the shape just added leaves the layer still marked changed.
    layer->DeleteShape(&layer->Shapes[1]);
    EXPECT_TRUE(layer->Changed);
}

TEST(FreehandFile, ExcessShapesAndPointsAreReadPastAndDropped) {
    // 130 polylines are written; the first has 34 points and the rest 1 each. Each point's x is
    // its shape index and its y is its point index.
    std::string content = "130\n";
    for (int i = 0; i < 130; ++i) {
        content += "2\n0\n1\n";
        const int points = i == 0 ? 34 : 1;
        content += std::to_string(points) + "\n";
        for (int p = 0; p < points; ++p)
            content += std::to_string(i) + "\n" + std::to_string(p) + "\n";
    }
    content += "4242\n";
    TempDir dir;
    WriteFile(dir.File("f"), content);
    TextReader in(dir.File("f"));
    auto layer = std::make_unique<F_FREEHAND>();
    layer->ReadFreehandSection(in);
    EXPECT_EQ(layer->ShapeCount, MAX_SHAPES);
    EXPECT_EQ(layer->Shapes[0].PointCount, MAX_POINTS);
    EXPECT_EQ(layer->Shapes[1].Points[0].X, 1.0f);
    // The kept shapes are the first ones, in file order: the 128th shape's x is 127.
    EXPECT_EQ(layer->Shapes[127].Points[0].X, 127.0f);
    // The dropped shapes and points were still read past, so the trailing value comes next.
    EXPECT_EQ(in.ReadInt(), 4242);
}

TEST(FreehandFile, TruncatedSectionKeepsOnlyWhatIsThere) {
    bool whole = true;
    // The count promises 3 shapes, but the file ends after the first one's colour. The pen width
    // that was never read comes back 0.
    auto layer = ReadSection("3\n2\n255\n", &whole);
    EXPECT_FALSE(whole);
    ASSERT_EQ(layer->ShapeCount, 1); // the two shapes the file lacks are not made up
    EXPECT_EQ(layer->Shapes[0].Kind, SK_Polyline);
    EXPECT_EQ(layer->Shapes[0].Color, 255);
    EXPECT_EQ(layer->Shapes[0].PenWidth, 0);
    // The shape announces 5 points but holds one x and y pair, so only 1 point is kept.
    auto points = ReadSection("1\n2\n0\n1\n5\n1\n2\n", &whole);
    EXPECT_FALSE(whole);
    EXPECT_EQ(points->Shapes[0].PointCount, 1);
    // The same one-point shape complete with CRLF line ends reads as whole.
    ReadSection(CrLf({"1", "2", "0", "1", "1", "3", "4"}), &whole);
    EXPECT_TRUE(whole);
}

TEST(FreehandFile, HugeAndNegativeCountsDoNotRunAway) {
    bool whole = true;
    // The count is 2000000000, but one text shape (text hello, size 9, point 4,5) and then the end
    // of the file follow. Reading stops there with one shape instead of trying to fill two
    // billion.
    auto huge = ReadSection("2000000000\n1\n0\n1\nhello\n9\n1\n4\n5\n", &whole);
    EXPECT_EQ(huge->ShapeCount, 1);
    EXPECT_EQ(huge->Shapes[0].Text, "hello");
    EXPECT_FALSE(whole);
    // A negative shape count reads as an empty layer and still counts as whole.
    auto negative = ReadSection("-5\n", &whole);
    EXPECT_EQ(negative->ShapeCount, 0);
    EXPECT_TRUE(whole);
    // A negative point count gives a shape with no points.
    auto points = ReadSection("1\n2\n0\n1\n-3\n");
    EXPECT_EQ(points->Shapes[0].PointCount, 0);
}
