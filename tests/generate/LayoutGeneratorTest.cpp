#include "generate/LayoutGenerator.h"
#include "check/LayoutCheck.h"
#include "defs/DefinitionsFile.h"
#include "defs/StockFile.h"
#include "generate/PieceKit.h"
#include "generate/SuggestOrder.h"
#include "geometry/Placement.h"
#include "room/Newroom.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

// The shipped library; the stock of a starter set and one extension pack of
// S132SPORT (fixtures/suggestdir/Stock.df3): a power straight, 7 standard and
// 4 half straights, 4 R1 and 12 R2 45-degree curves, one crossroads.
struct Generator : ::testing::Test {
    std::unique_ptr<L_DEFINITIONS> Library = std::make_unique<L_DEFINITIONS>();
    L_PARTDEF EmptyDef;
    std::unique_ptr<T_DESIGN> Design = std::make_unique<T_DESIGN>(&EmptyDef);

    Generator() {
        FillAngleTable();
        LoadDefinitions(*Library, VIRELDO_DATA);
        LoadStock(*Library, std::string(VIRELDO_FIXTURES) + "suggestdir/");
    }
    L_BRAND& Brand(const char* name) { return *Library->FindBrand(name); }
    static std::vector<int64_t> Stock(L_BRAND& brand) { return StockBudget(brand); }
    static SuggestOptions Quick(Board board, std::vector<int64_t> budget) {
        SuggestOptions options;
        options.Table = std::move(board);
        options.Budget = std::move(budget);
        options.MaxCandidates = 2500;
        options.TimeLimitSeconds = 120; // the candidate count ends every case
        return options;
    }
    // What the check says of the proposal, and that it lies on the board and
    // takes nothing beyond the budget.
    void ExpectSound(L_BRAND& brand, const SuggestedLayout& layout, const SuggestOptions& options) {
        LayLayout(*Design, brand, layout);
        const CheckResult check = CheckDesign(*Design);
        ASSERT_EQ(check.Tracks.size(), 1u);
        EXPECT_TRUE(check.Tracks[0].Closed) << check.Tracks[0].GapMillimetres << " mm";
        EXPECT_TRUE(check.Overlaps.empty());
        EXPECT_FALSE(check.Heights.TooSteep());
        EXPECT_TRUE(check.Heights.Clearances.empty());
        EXPECT_NEAR(check.Tracks[0].Lane1, layout.Lane1, 0.01);
        EXPECT_TRUE(
            FootprintInside(options.Table, FootprintOf(PlaceTrackAlone(Design->Tracks[0])), 0, 0));
        for (int i = 0; i < brand.PartCount; ++i)
            brand.Parts[i].Used = 0;
        Design->CountUses();
        for (int i = 0; i < brand.PartCount; ++i)
            EXPECT_LE(brand.Parts[i].Used, options.Budget[i]) << brand.Parts[i].Code;
    }
};

// The parts as text, the same for a loop driven from another part, the
// other way round or mirrored.
std::string Sequence(const SuggestedLayout& layout) {
    std::vector<std::string> forms(4);
    const size_t n = layout.Parts.size();
    for (size_t start = 0; start < n; ++start)
        for (int form = 0; form < 4; ++form) {
            std::string text;
            for (size_t k = 0; k < n; ++k) {
                const bool back = form >= 2, mirror = form % 2 == 1;
                const T_PART& part = layout.Parts[(back ? start + n - k : start + k) % n];
                const bool left = (part.Status & PS_LEFT) != 0,
                           right = (part.Status & PS_RIGHT) != 0;
                const char hand = !left && !right ? 'S' : ((left != back) != mirror) ? 'L' : 'R';
                text += part.Def->Code.substr(0, 1) == "X" ? "X" : part.Def->Code;
                text += hand;
                text += ' ';
            }
            if (forms[form].empty() || text < forms[form])
                forms[form] = text;
        }
    return *std::min_element(forms.begin(), forms.end());
}

struct Case {
    const char* Brand;
    double Width, Height;
    bool InStock, Crossing, Bridges;
};

TEST_F(Generator, EveryProposalClosesFitsAndKeepsToTheBudget) {
    const Case cases[] = {
        {"S132SPORT", 240, 120, false, false, false}, {"S132SPORT", 240, 120, true, true, false},
        {"W124WIDE", 400, 200, false, false, false},  {"C143COMPACT", 150, 90, false, false, false},
        {"HO64STD", 120, 80, false, false, true},     {"HO64FLAT", 57, 57, false, false, false},
        {"F132FLEX", 300, 150, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Brand) + (c.InStock ? " in stock" : ""));
        L_BRAND& brand = Brand(c.Brand);
        SuggestOptions options = Quick(RectangleBoard(c.Width, c.Height),
                                       c.InStock ? Stock(brand) : UnlimitedBudget(brand));
        options.Crossing = c.Crossing;
        options.Bridges = c.Bridges;
        const SuggestResult result = SuggestLayouts(brand, options);
        EXPECT_EQ(result.TooSmall, "");
        ASSERT_FALSE(result.Layouts.empty());
        std::set<std::string> sequences;
        for (size_t i = 0; i < result.Layouts.size(); ++i) {
            const SuggestedLayout& layout = result.Layouts[i];
            ExpectSound(brand, layout, options);
            EXPECT_TRUE(sequences.insert(Sequence(layout)).second) << "proposal " << i + 1;
            if (i > 0) {
                EXPECT_LE(layout.LapCm(), result.Layouts[i - 1].LapCm()) << "longest first";
            }
        }
    }
}

// Each order chooses and ranks by its own measure, the layouts' corners and
// parts to buy are those of their parts, and the search says why it ended.
TEST_F(Generator, EachOrderComesFirstByItsOwnMeasure) {
    L_BRAND& brand = Brand("S132SPORT");
    const SuggestOrder orders[] = {SuggestOrder::Lap, SuggestOrder::Technical, SuggestOrder::Equal,
                                   SuggestOrder::Buy};
    std::vector<SuggestedLayout> firsts;
    for (SuggestOrder order : orders) {
        SCOPED_TRACE(int(order));
        SuggestOptions options = Quick(RectangleBoard(240, 120), UnlimitedBudget(brand));
        options.Stock = Stock(brand);
        options.Order = order;
        const SuggestResult result = SuggestLayouts(brand, options);
        EXPECT_EQ(result.End, SuggestEnd::CandidateLimit);
        ASSERT_GT(result.Layouts.size(), 2u);
        for (size_t i = 0; i < result.Layouts.size(); ++i) {
            const SuggestedLayout& layout = result.Layouts[i];
            EXPECT_EQ(layout.Corners, CornersOf(layout.Parts));
            EXPECT_EQ(layout.RadiusChanges, RadiusChangesOf(layout.Parts));
            EXPECT_EQ(layout.ToBuy, PartsToBuy(brand, layout.Parts, options.Stock));
            if (i > 0) {
                EXPECT_FALSE(RanksBefore(order, layout, result.Layouts[i - 1])) << i;
            }
        }
        firsts.push_back(result.Layouts[0]);
    }
    // The same search whatever the order: what one order puts first no other
    // order's first beats by that order's measure.
    for (size_t o = 0; o < firsts.size(); ++o)
        for (const SuggestedLayout& other : firsts)
            EXPECT_FALSE(RanksBefore(orders[o], other, firsts[o])) << int(orders[o]);
    std::set<std::string> distinct;
    for (const SuggestedLayout& first : firsts)
        distinct.insert(Sequence(first));
    EXPECT_GE(distinct.size(), 3u) << "the orders choose differently";
}

// The moves go on from what was kept to layouts not seen before: a longer
// search finds more of them.
TEST_F(Generator, MoreCandidatesFindMoreLayouts) {
    L_BRAND& brand = Brand("S132SPORT");
    long long found = 0;
    for (long long candidates : {1250, 2500}) {
        SuggestOptions options = Quick(RectangleBoard(240, 120), UnlimitedBudget(brand));
        options.MaxCandidates = candidates;
        const SuggestResult result = SuggestLayouts(brand, options);
        EXPECT_GT(result.Found, found) << candidates;
        found = result.Found;
    }
}

// Candidates are laid on several threads; what is kept, and so what the
// search goes on from, is the same on one.
TEST_F(Generator, SameProposalsWhateverTheNumberOfThreads) {
    L_BRAND& brand = Brand("S132SPORT");
    std::vector<std::string> first;
    for (int threads : {1, 2, 3}) {
        SCOPED_TRACE(threads);
        SuggestOptions options = Quick(RectangleBoard(240, 120), UnlimitedBudget(brand));
        options.Crossing = true;
        options.Threads = threads;
        const SuggestResult result = SuggestLayouts(brand, options);
        std::vector<std::string> sequences;
        for (const SuggestedLayout& layout : result.Layouts)
            sequences.push_back(Sequence(layout) + std::to_string(layout.Lane1));
        ASSERT_GT(sequences.size(), 2u);
        if (first.empty())
            first = sequences;
        EXPECT_EQ(sequences, first);
    }
}

TEST_F(Generator, TheSmallestOvalFitsItsOwnBoardAndNothingSmaller) {
    L_BRAND& brand = Brand("HO64FLAT");
    // Eight 45-degree curves make a ring 52 cm across; 2 cm of margin each side
    // and a millimetre for rounding.
    SuggestOptions options = Quick(RectangleBoard(56.3, 56.3), UnlimitedBudget(brand));
    SuggestResult result = SuggestLayouts(brand, options);
    ASSERT_EQ(result.Layouts.size(), 1u);
    EXPECT_EQ(result.Layouts[0].Parts.size(), 8u);
    options.Table = RectangleBoard(50, 200);
    JobProgress progress;
    progress.Found = 3; // left by an earlier search: this one found nothing
    result = SuggestLayouts(brand, options, &progress);
    EXPECT_TRUE(result.Layouts.empty());
    EXPECT_EQ(progress.Found.load(), 0);
    EXPECT_NE(result.TooSmall.find("smaller than the smallest closed loop of HO64FLAT"),
              std::string::npos)
        << result.TooSmall;
}

TEST_F(Generator, LShapedRoomHoldsEveryProposal) {
    F_FREEHAND layer;
    RoomOutlineRequest request;
    request.Shape = RoomShape::LShaped;
    request.Measures = {"3", "2.4", "1.3", "1.1", "0", "0"};
    AddRoomOutline(layer, request, true);
    L_BRAND& brand = Brand("S132SPORT");
    const SuggestOptions options = Quick(RoomBoard(layer), UnlimitedBudget(brand));
    const SuggestResult result = SuggestLayouts(brand, options);
    ASSERT_FALSE(result.Layouts.empty());
    for (const SuggestedLayout& layout : result.Layouts)
        ExpectSound(brand, layout, options);
}

TEST_F(Generator, SameSeedSameProposalsAndTheSeedMatters) {
    L_BRAND& brand = Brand("F132FLEX");
    SuggestOptions options = Quick(RectangleBoard(260, 160), UnlimitedBudget(brand));
    const auto run = [&](uint64_t seed) {
        options.Seed = seed;
        std::vector<std::string> texts;
        for (const SuggestedLayout& layout : SuggestLayouts(brand, options).Layouts)
            texts.push_back(Sequence(layout) + std::to_string(layout.Start.X));
        return texts;
    };
    const std::vector<std::string> first = run(7);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

// S132SPORT sells one X piece for both roads, W124WIDE a crossing piece per road.
TEST_F(Generator, FigureEightsCrossOnTheCrossingOrGoOverABridge) {
    struct EightCase {
        const char* Brand;
        double Width, Height;
        bool Bridge;
        const char* FirstRoad;
        const char* SecondRoad;
        long long Candidates;
    } cases[] = {
        {"S132SPORT", 240, 130, false, "X350A", "X350B", 2500},
        // A bridge's ramps need long lobes: a larger board, a longer search.
        {"S132SPORT", 360, 240, true, nullptr, nullptr, 8000},
        {"W124WIDE", 360, 240, false, "X518", "X518", 2500},
    };
    for (const EightCase& c : cases) {
        SCOPED_TRACE(std::string(c.Brand) + (c.Bridge ? " bridge" : " crossing"));
        L_BRAND& brand = Brand(c.Brand);
        SuggestOptions options = Quick(RectangleBoard(c.Width, c.Height), UnlimitedBudget(brand));
        options.Crossing = !c.Bridge;
        options.Bridges = c.Bridge;
        options.MaxCandidates = c.Candidates;
        const SuggestResult result = SuggestLayouts(brand, options);
        const auto eight = std::find_if(
            result.Layouts.begin(), result.Layouts.end(),
            [&](const SuggestedLayout& l) { return c.Bridge ? l.Bridge : l.Crossing; });
        ASSERT_NE(eight, result.Layouts.end());
        ExpectSound(brand, *eight, options);
        std::multiset<std::string> codes;
        int raised = 0;
        for (const T_PART& part : eight->Parts) {
            codes.insert(part.Def->Code);
            raised += part.Height > 0;
        }
        if (c.Bridge) {
            EXPECT_GT(raised, 0);
        } else {
            EXPECT_EQ(raised, 0);
            // Two passes through one crossing.
            if (std::string(c.FirstRoad) == c.SecondRoad) {
                EXPECT_EQ(codes.count(c.FirstRoad), 2u);
            } else {
                EXPECT_EQ(codes.count(c.FirstRoad), 1u);
                EXPECT_EQ(codes.count(c.SecondRoad), 1u);
            }
        }
    }
}

// A stock of plenty but exactly one X piece: its two roads make the one
// crossing of an eight. Without it no proposal crosses.
TEST_F(Generator, OneXPieceInStockMakesAFigureEight) {
    L_BRAND& brand = Brand("S132SPORT");
    for (int i = 0; i < brand.PartCount; ++i)
        brand.Parts[i].Stock = 20;
    L_PARTDEF& x = *brand.FindCode("X350A");
    x.Stock = 1;
    brand.FindCode("X350B")->Stock = 0; // the second road has no stock of its own
    SuggestOptions options = Quick(RectangleBoard(240, 130), Stock(brand));
    options.Crossing = true;
    const auto eights = [&] {
        std::vector<SuggestedLayout> found;
        for (const SuggestedLayout& layout : SuggestLayouts(brand, options).Layouts)
            if (layout.Crossing)
                found.push_back(layout);
        return found;
    };
    const std::vector<SuggestedLayout> found = eights();
    ASSERT_FALSE(found.empty());
    for (const SuggestedLayout& eight : found) {
        ExpectSound(brand, eight, options);
        EXPECT_EQ(x.Used, 1);
        EXPECT_EQ(brand.FindCode("X350B")->Used, 1);
    }
    x.Stock = 0;
    options.Budget = Stock(brand);
    EXPECT_TRUE(eights().empty());
}

// Curves and no straights in stock: every layout they make is found, the
// ring among them, and each is sound.
TEST_F(Generator, CurvesAloneInStockMakeTheirRings) {
    L_BRAND& brand = Brand("S132SPORT");
    for (int i = 0; i < brand.PartCount; ++i)
        brand.Parts[i].Stock = 0;
    brand.FindCode("C2-450")->Stock = 12;
    const SuggestOptions options = Quick(RectangleBoard(150, 150), Stock(brand));
    const SuggestResult result = SuggestLayouts(brand, options);
    EXPECT_EQ(result.End, SuggestEnd::Complete);
    ASSERT_FALSE(result.Layouts.empty());
    for (const SuggestedLayout& layout : result.Layouts) {
        ExpectSound(brand, layout, options);
        for (const T_PART& part : layout.Parts)
            EXPECT_EQ(part.Def, brand.FindCode("C2-450"));
    }
}

TEST_F(Generator, NothingInStockNothingProposed) {
    L_BRAND& brand = Brand("W124WIDE"); // the fixture stocks only S132SPORT
    const SuggestResult result =
        SuggestLayouts(brand, Quick(RectangleBoard(300, 200), Stock(brand)));
    EXPECT_TRUE(result.Layouts.empty());
    EXPECT_EQ(result.TooSmall, "");
}

TEST_F(Generator, MinimumLapAndCancelAreObeyed) {
    L_BRAND& brand = Brand("S132SPORT");
    SuggestOptions options = Quick(RectangleBoard(240, 120), UnlimitedBudget(brand));
    options.MinimumLapCm = 500;
    for (const SuggestedLayout& layout : SuggestLayouts(brand, options).Layouts)
        EXPECT_GE(layout.LapCm(), 500.0f);
    // The search says how many distinct layouts it found, the shown among them.
    JobProgress found;
    const SuggestResult result = SuggestLayouts(brand, options, &found);
    EXPECT_GT(result.Found, 0);
    EXPECT_GE(result.Found, static_cast<long long>(result.Layouts.size()));
    EXPECT_EQ(found.Found.load(), result.Found);
    JobProgress progress;
    progress.CancelRequested = true;
    const SuggestResult cancelled = SuggestLayouts(brand, options, &progress);
    EXPECT_TRUE(cancelled.Cancelled);
    EXPECT_TRUE(cancelled.Layouts.empty());
    EXPECT_EQ(cancelled.Found, 0);
}

// A system without parts (or a count a file got wrong) has nothing to budget.
TEST(Budgets, ABrandWithoutPartsHasNone) {
    L_BRAND brand;
    for (int count : {0, -3}) {
        brand.PartCount = count;
        EXPECT_TRUE(StockBudget(brand).empty()) << count;
        EXPECT_TRUE(UnlimitedBudget(brand).empty()) << count;
    }
    brand.PartCount = 2;
    brand.Parts[0].Stock = 4;
    brand.Parts[1].Stock = -1; // owed: nothing to draw on
    EXPECT_EQ(StockBudget(brand), (std::vector<int64_t>{4, 0}));
}

TEST(PieceKit, GroupsPartsOfOneShapeAndKeepsSpecialsOutOfUnlimitedBudgets) {
    FillAngleTable();
    auto library = std::make_unique<L_DEFINITIONS>();
    LoadDefinitions(*library, VIRELDO_DATA);
    L_BRAND& brand = *library->FindBrand("S132SPORT");
    const PieceKit any = KitOf(brand, UnlimitedBudget(brand));
    for (const KitShape& shape : any.Shapes)
        for (const L_PARTDEF* part : shape.Parts)
            EXPECT_TRUE(part->Code[0] == 'S' || part->Code[0] == 'C') << part->Code;
    EXPECT_EQ(any.Crossing.FirstRoad->Code, "X350A");
    EXPECT_EQ(any.Crossing.SecondRoad->Code, "X350B");
    // Owned specials are used: a lane changer is a straight of its length.
    std::vector<int64_t> budget(brand.PartCount, 0);
    budget[brand.IndexOfPart(brand.FindCode("S350"))] = 2;
    budget[brand.IndexOfPart(brand.FindCode("SP350"))] = 1;
    budget[brand.IndexOfPart(brand.FindCode("LC525"))] = 1;
    const PieceKit owned = KitOf(brand, budget);
    ASSERT_EQ(owned.Shapes.size(), 2u);
    EXPECT_EQ(owned.Shapes[0].Def().Code, "LC525");
    EXPECT_EQ(owned.Shapes[1].Total, 3);
    EXPECT_FALSE(owned.Crossing.Usable());
}

} // namespace
