/*
 * Checks BoxIndex against a plain scan: for any query, Meeting must list exactly the indices the
 * scan finds, in ascending order. The scan returns each box that meets the query, plus every box
 * with a coordinate that is not finite or with a minimum above its maximum, whatever the query.
 * The cases cover random scatters with huge and far boxes, degenerate and odd input, a rebuild
 * with fewer boxes, and boxes moved one at a time after Build.
 */
#include "geometry/BoxIndex.h"

#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

constexpr float INF = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// What the index must give: every box meeting the query, ascending; boxes
// not finite or reversed always.
std::vector<int> EveryMeeting(const std::vector<WorldBox>& boxes, const WorldBox& query) {
    std::vector<int> found;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
        const WorldBox& b = boxes[i];
        const bool finite = std::isfinite(b.MinX) && std::isfinite(b.MinY) &&
                            std::isfinite(b.MaxX) && std::isfinite(b.MaxY) && b.MinX <= b.MaxX &&
                            b.MinY <= b.MaxY;
        if (!finite || b.Meets(query))
            found.push_back(i);
    }
    return found;
}

// The output starts holding -1, so a Meeting that appended without clearing would fail the
// comparison.
std::vector<int> Meeting(const BoxIndex& index, const WorldBox& query) {
    std::vector<int> found = {-1}; // cleared first
    index.Meeting(query, found);
    return found;
}

} // namespace

// Parts of a few sizes scattered over a large area, some far out, some huge,
// asked for with rectangles of every size: exactly what comparing each box gives.
TEST(BoxIndex, FindsWhatComparingEveryBoxFinds) {
    // Fixed seeds keep every run on the same boxes and queries.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> where(-5000, 5000), size(1, 120), unit(0, 1);
    std::vector<WorldBox> boxes;
    for (int i = 0; i < 3000; ++i) {
        // Dividing y by 3 gives an area of about 10000 by 3333.
        const float x = where(random), y = where(random) / 3;
        // About one box in a hundred is 20000 wide, wider than the whole scatter.
        const float w = unit(random) < 0.01f ? 20000 : size(random);
        boxes.push_back({x, y, x + w, y + size(random)});
    }
    // One box far from the rest stretches the indexed area.
    boxes.push_back({90000, 90000, 90001, 90001}); // one far out
    BoxIndex index;
    index.Build(boxes);
    for (int q = 0; q < 400; ++q) {
        const float x = where(random), y = where(random) / 3;
        // Every fourth query spans 20000; the rest are 1 to 120 times a factor of 1 to 7.
        const float span = q % 4 == 0 ? 20000 : size(random) * (q % 7 + 1);
        const WorldBox query{x, y, x + span, y + span / 2};
        ASSERT_EQ(Meeting(index, query), EveryMeeting(boxes, query)) << q;
    }
    // Queries with infinite edges must give the same answer as the scan.
    for (const WorldBox& query : {WorldBox{-INF, -INF, -4000, INF}, WorldBox{-INF, -INF, INF, INF},
                                  WorldBox{89999, 89999, INF, INF}})
        EXPECT_EQ(Meeting(index, query), EveryMeeting(boxes, query));
}

TEST(BoxIndex, OddBoxesAndQueries) {
    const struct {
        const char* Name;
        std::vector<WorldBox> Boxes;
        WorldBox Query;
        std::vector<int> Expected;
    } cases[] = {
        {"nothing indexed", {}, {0, 0, 1, 1}, {}},
        {"all at one point", {{5, 5, 5, 5}, {5, 5, 5, 5}}, {5, 5, 5, 5}, {0, 1}},
        {"beside the only point", {{5, 5, 5, 5}}, {6, 5, 7, 5}, {}},
        {"a line of boxes", {{0, 0, 1, 0}, {10, 0, 11, 0}, {20, 0, 21, 0}}, {9, -1, 12, 1}, {1}},
        {"not finite always come",
         {{NaN, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, INF, 1}},
         {50, 50, 60, 60},
         {0, 2}},
        {"reversed box always comes", {{3, 3, 1, 1}, {0, 0, 1, 1}}, {0, 0, 0.5f, 0.5f}, {0, 1}},
        {"only not finite", {{NaN, NaN, NaN, NaN}}, {0, 0, 1, 1}, {0}},
        {"query beyond the grid", {{0, 0, 1, 1}, {NaN, 0, 0, 0}}, {100, 100, 200, 200}, {1}},
        {"a grid wider than a float",
         {{-3e38f, 0, -3e38f, 1}, {3e38f, 0, 3e38f, 1}, {0, 0, 1, 1}},
         {-1, -1, 2, 2},
         {2}},
    };
    for (const auto& c : cases) {
        BoxIndex index;
        index.Build(c.Boxes);
        EXPECT_EQ(Meeting(index, c.Query), c.Expected) << c.Name;
        // Each case is checked against both the written answer and the scan.
        EXPECT_EQ(Meeting(index, c.Query), EveryMeeting(c.Boxes, c.Query)) << c.Name;
    }
}

// A rebuilt index forgets the boxes it had.
TEST(BoxIndex, RebuiltWithFewerBoxes) {
    BoxIndex index;
    index.Build({{0, 0, 1, 1}, {2, 2, 3, 3}, {NaN, 0, 0, 0}});
    index.Build({{2, 2, 3, 3}});
    // The second Build replaces every box, the non-finite one included.
    EXPECT_EQ(index.Count(), 1);
    EXPECT_EQ(Meeting(index, {-10, -10, 10, 10}), std::vector<int>{0});
}

// Boxes moved after the build, a few or enough for the grid to be built
// again, within the grid, beyond it or to nowhere: still what comparing
// every box finds.
TEST(BoxIndex, MovedBoxesAreFoundWhereTheyLieNow) {
    std::mt19937 random(3);
    std::uniform_real_distribution<float> where(-2000, 2000), size(1, 80);
    std::vector<WorldBox> boxes;
    for (int i = 0; i < 800; ++i) {
        const float x = where(random), y = where(random);
        boxes.push_back({x, y, x + size(random), y + size(random)});
    }
    BoxIndex index;
    index.Build(boxes);
    for (int step = 0; step < 300; ++step) {
        const int i = static_cast<int>(random() % boxes.size());
        // Every tenth step multiplies x by 20, moving the box up to about 40000 out, well beyond
        // the first build's area.
        const float x = where(random) * (step % 10 == 0 ? 20 : 1), y = where(random);
        // Every 37th step gives a NaN MinX, after which the box must come back for every query;
        // step 0 is one of them.
        boxes[i] = step % 37 == 0 ? WorldBox{NaN, y, x, y} : WorldBox{x, y, x + 50, y + 30};
        index.Move(i, boxes[i]);
        const float qx = where(random), qy = where(random), span = size(random) * (step % 5 + 1);
        // The far strip catches boxes moved out by the factor of 20, and the infinite query must
        // list every box.
        for (const WorldBox& query :
             {WorldBox{qx, qy, qx + span, qy + span}, WorldBox{30000, -5, 50000, 5},
              WorldBox{-INF, -INF, INF, INF}})
            ASSERT_EQ(Meeting(index, query), EveryMeeting(boxes, query)) << step;
    }
}
