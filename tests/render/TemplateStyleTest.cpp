#include "render/TemplateStyle.h"
#include "../geometry/GeometryTestParts.h"
#include "geometry/HeightProfile.h"
#include "geometry/WorldLayout.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct Recorder : TemplateSink {
    std::vector<TemplateText> Texts;
    void Line(const TemplatePen&, const PixelPoint*, int, bool) override {}
    void Text(const TemplateText& text) override { Texts.push_back(text); }
};

// One straight 60 cm long, drawn at 1:1 with a millimetre per device unit.
struct LongStraight : ::testing::Test {
    L_PARTDEF EmptyDef;
    L_BRAND Brand;
    std::unique_ptr<T_DESIGN> Design = std::make_unique<T_DESIGN>(&EmptyDef);
    F_FREEHAND None;
    WorldLayout Layout;
    const PaperMapping Map{10.0f, 0.0f, 0.0f, 1.0f};

    explicit LongStraight(bool crossing = false) {
        Brand.DefaultWidth = 10;
        Brand.PartCount = 1;
        Brand.Parts[0] = Straight(10, 60);
        Brand.Parts[0].Code = "S60";
        Brand.Parts[0].CrossTrack = crossing;
        Design->SetDesignBrand(&Brand);
        T_TRACK& track = *Design->AllocateTrack();
        *track.InsertAfter(nullptr) = PartOf(Brand.Parts[0]);
        Layout.Build(*Design, true);
    }

    std::vector<TemplateText> LabelsOn(const QRectF& pageCm) {
        Recorder recorder;
        DrawTemplate(recorder, Layout, None, None, Map, pageCm);
        return recorder.Texts;
    }
};

TEST_F(LongStraight, EveryPageShowingThePieceNamesIt) {
    ASSERT_EQ(Layout.Parts().size(), 1u);
    const WorldPart& part = Layout.Parts()[0];
    const QRectF box(part.MinX, part.MinY, part.MaxX - part.MinX, part.MaxY - part.MinY);
    // The whole piece: one label in its middle.
    const auto whole = LabelsOn(box);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].Text, QStringLiteral("S60 1"));
    EXPECT_NEAR(whole[0].At.x(), box.center().x() * Map.UnitsPerCm, 1.0);
    EXPECT_NEAR(whole[0].At.y(), box.center().y() * Map.UnitsPerCm, 1.0);
    // Pages each holding a third of it, none its middle: each names it inside itself.
    const bool alongX = box.width() > box.height();
    for (int third : {0, 2}) {
        QRectF page = box;
        if (alongX)
            page.setLeft(box.left() + third * box.width() / 3), page.setWidth(box.width() / 3);
        else
            page.setTop(box.top() + third * box.height() / 3), page.setHeight(box.height() / 3);
        const auto labels = LabelsOn(page);
        ASSERT_EQ(labels.size(), 1u) << "third " << third;
        const QRectF onPaper(page.topLeft() * Map.UnitsPerCm, page.size() * Map.UnitsPerCm);
        EXPECT_TRUE(onPaper.contains(labels[0].At)) << "third " << third;
        EXPECT_EQ(labels[0].Text, whole[0].Text);
    }
    // A page that only grazes its end has no room for the label.
    QRectF sliver = box;
    if (alongX)
        sliver.setWidth(1.0);
    else
        sliver.setHeight(1.0);
    EXPECT_TRUE(LabelsOn(sliver).empty());
}

struct CrossingRoad : LongStraight {
    CrossingRoad() : LongStraight(true) {}
};

// The two roads of a crossing meet in their middles: each label stands a
// quarter of the way along, clear of the other road's.
TEST_F(CrossingRoad, LabelStandsClearOfTheMiddle) {
    const WorldPart& part = Layout.Parts()[0];
    const QRectF box(part.MinX, part.MinY, part.MaxX - part.MinX, part.MaxY - part.MinY);
    const auto labels = LabelsOn(box);
    ASSERT_EQ(labels.size(), 1u);
    const QPointF fromMiddle = labels[0].At / Map.UnitsPerCm - box.center();
    EXPECT_NEAR(std::hypot(fromMiddle.x(), fromMiddle.y()), 15.0, 0.5);
}

// Two pieces at one place (a track laid twice): each keeps its own label,
// away from the other's.
TEST_F(LongStraight, TwoPiecesAtOnePlaceGetLabelsApart) {
    T_TRACK& again = *Design->AllocateTrack();
    *again.InsertAfter(nullptr) = PartOf(Brand.Parts[0]);
    Layout.Build(*Design, true);
    ASSERT_EQ(Layout.Parts().size(), 2u);
    const WorldPart& part = Layout.Parts()[0];
    const QRectF box(part.MinX, part.MinY, part.MaxX - part.MinX, part.MaxY - part.MinY);
    const auto labels = LabelsOn(box);
    ASSERT_EQ(labels.size(), 2u);
    const QPointF apart = labels[0].At - labels[1].At;
    // Farther apart than two label heights, so the texts cannot meet.
    EXPECT_GT(std::hypot(apart.x(), apart.y()), 2 * TEMPLATE_LABEL_MM * Map.UnitsPerMm);
}

// Three straights of 60 cm end to end at the levels given, 25 mm a level.
struct RaisedStraights : LongStraight {
    std::vector<TrackProfile> Profiles;

    void Lay(std::initializer_list<int> levels, bool closed, float levelMm = 25.0f) {
        const size_t slot = static_cast<size_t>(Layout.Parts()[0].Slot);
        T_TRACK& track = Design->Tracks[slot];
        track.Initialise(&EmptyDef);
        track.InUse = true;
        for (int level : levels)
            *track.InsertAfter(track.PartCount ? &track.Parts[track.PartCount - 1] : nullptr) =
                PartOf(Brand.Parts[0], 0, static_cast<int8_t>(level));
        Layout.Build(*Design, true);
        Profiles.assign(slot + 1, {});
        Profiles[slot] = ProfileOf(track, closed, levelMm);
    }
    // The texts that are no piece's label, each with how far from the track's
    // start it stands (cm).
    std::vector<std::pair<QString, float>> JointTexts() {
        Recorder recorder;
        DrawTemplate(recorder, Layout, None, None, Map, QRectF(-100, -100, 400, 400), &Profiles);
        std::vector<std::pair<QString, float>> joints;
        // Parts come in drawing order, lower ones first.
        const T_PLACED& first =
            std::find_if(Layout.Parts().begin(), Layout.Parts().end(), [](const WorldPart& p) {
                return p.Index == 0;
            })->Placed;
        for (const TemplateText& text : recorder.Texts)
            if (!text.Text.startsWith("S60"))
                joints.push_back({text.Text, static_cast<float>(std::hypot(
                                                 text.At.x() / Map.UnitsPerCm - first.X,
                                                 text.At.y() / Map.UnitsPerCm - first.Y))});
        std::sort(joints.begin(), joints.end(),
                  [](const auto& a, const auto& b) { return a.second < b.second; });
        return joints;
    }
};

// The template names the road's height at every raised joint, a label's
// height inside the piece after it (or before an open track's end), across
// the road, so that a support can be set there.
TEST_F(RaisedStraights, RaisedJointsCarryTheirHeight) {
    const struct {
        std::initializer_list<int> Levels;
        bool Closed;
        std::vector<std::pair<const char*, float>> Joints; // text, cm along from the start
    } cases[] = {
        {{0, 0, 0}, false, {}},
        {{0, 2, 0}, false, {{"2.5 cm", 60.5f}, {"2.5 cm", 120.5f}}},
        {{0, 1, 2}, false, {{"1.3 cm", 60.5f}, {"3.8 cm", 120.5f}, {"5.0 cm", 179.5f}}},
        {{2, 0, 0}, false, {{"5.0 cm", 0.5f}, {"2.5 cm", 60.5f}}},
        // Closed, the end is the start: named once, at the mean of the two.
        {{2, 0, 2}, true, {{"5.0 cm", 0.5f}, {"2.5 cm", 60.5f}, {"2.5 cm", 120.5f}}},
    };
    for (const auto& c : cases) {
        Lay(c.Levels, c.Closed);
        const auto joints = JointTexts();
        ASSERT_EQ(joints.size(), c.Joints.size()) << "case " << &c - cases;
        for (size_t i = 0; i < joints.size(); ++i) {
            EXPECT_EQ(joints[i].first, QString(c.Joints[i].first)) << "case " << &c - cases;
            // Along the middle of the road: half the 10 cm breadth across.
            EXPECT_NEAR(joints[i].second, std::hypot(c.Joints[i].second, 5.0f), 0.3f)
                << "case " << &c - cases << " joint " << i;
        }
    }
    // A level of a millimetre: an open track's end a level up is named too.
    Lay({0, 0, 1}, false, 1.0f);
    const auto low = JointTexts();
    ASSERT_EQ(low.size(), 2u);
    EXPECT_EQ(low[1].first, QString("0.1 cm"));
    EXPECT_NEAR(low[1].second, std::hypot(179.5f, 5.0f), 0.3f);
    // A piece of no length has nowhere to stand a label: only the first
    // joint is named.
    Brand.PartCount = 2;
    Brand.Parts[1] = Straight(10, 0);
    Brand.Parts[1].Code = "S60";
    Lay({2}, false);
    T_TRACK& track = Design->Tracks[static_cast<size_t>(Layout.Parts()[0].Slot)];
    *track.InsertAfter(&track.Parts[0]) = PartOf(Brand.Parts[1], 0, 2);
    Layout.Build(*Design, true);
    Profiles[static_cast<size_t>(Layout.Parts()[0].Slot)] = ProfileOf(track, false, 25.0f);
    const auto first = JointTexts();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NEAR(first[0].second, std::hypot(0.5f, 5.0f), 0.3f);
    // Without the profiles, the template is as it always was.
    Lay({0, 2, 0}, false);
    Recorder recorder;
    DrawTemplate(recorder, Layout, None, None, Map, QRectF(-100, -100, 400, 400));
    EXPECT_EQ(recorder.Texts.size(), 3u);
}

} // namespace
