#include "generate/PieceCounts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Case {
    std::vector<long long> Runs;
    bool Made; // whether the box holds pieces for all the runs at once
};

// Runs taken one after another leave something exactly when the box can make
// them all; the split names pieces worth each run and no more than there are.
void ExpectRuns(const std::vector<int64_t>& counts, const std::vector<long long>& values,
                const std::vector<Case>& cases) {
    const PieceCounts box(counts, values);
    ASSERT_TRUE(box.Followable());
    for (const Case& c : cases) {
        std::string runs;
        for (long long run : c.Runs)
            runs += std::to_string(run) + " ";
        SCOPED_TRACE(runs);
        MixSet left = box.Full();
        for (long long run : c.Runs)
            left = box.Take(left, run);
        EXPECT_EQ(!left.empty(), c.Made);
        std::vector<std::vector<int>> split;
        ASSERT_EQ(box.Split(c.Runs, split), c.Made);
        if (!c.Made)
            continue;
        std::vector<int64_t> used(counts.size(), 0);
        for (size_t r = 0; r < c.Runs.size(); ++r) {
            long long worth = 0;
            for (size_t kind = 0; kind < counts.size(); ++kind) {
                worth += split[r][kind] * values[kind];
                used[kind] += split[r][kind];
            }
            EXPECT_EQ(worth, c.Runs[r]);
        }
        for (size_t kind = 0; kind < counts.size(); ++kind)
            EXPECT_LE(used[kind], counts[kind]);
    }
}

TEST(PieceCounts, RunsTakeWhatIsLeftInAnyMix) {
    // Two pieces worth 10, one worth 25.
    EXPECT_EQ(PieceCounts({2, 1}, {10, 25}).Values(),
              (std::vector<long long>{0, 10, 20, 25, 35, 45}));
    ExpectRuns({2, 1}, {10, 25},
               {{{}, true},
                {{20, 25}, true},
                {{10, 35}, true},
                {{45}, true},
                {{10, 10, 25}, true},
                {{10, 10, 10}, false},
                {{25, 25}, false},
                {{15}, false},
                {{35, 20}, false}});
}

// A hundred mixes: the bits of what is left span two words.
TEST(PieceCounts, MixesBeyondOneWord) {
    ExpectRuns({9, 9}, {1, 100},
               {{{905, 4}, true},
                {{905, 4, 1}, false},
                {{500, 400, 5, 4}, true},
                {{900, 100}, false},
                {{99, 99, 99}, false},
                {{1, 1, 1, 1, 1, 1, 1, 1, 1, 900}, true},
                // What is left (4 ones, 6 hundreds) is the mix in the second
                // word's first bit: 5 ones are not in it.
                {{305, 5}, false},
                {{305, 4, 600}, true}});
}

TEST(PieceCounts, TooManyMixesAreNotFollowed) {
    EXPECT_TRUE(PieceCounts({63, 63}, {1, 2}).Followable()); // 64 x 64 mixes
    EXPECT_FALSE(PieceCounts({64, 63}, {1, 2}).Followable());
    std::vector<std::vector<int>> split;
    EXPECT_FALSE(PieceCounts({100, 100}, {1, 2}).Split({3}, split));
}

} // namespace
