#include "check/LayoutCheck.h"
#include "defs/DefinitionsFile.h"
#include "defs/StockFile.h"
#include "generate/LayoutGenerator.h"
#include "geometry/Placement.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

// A small box of S132SPORT (fixtures/smallboxdir/Stock.df3): 4 standard and
// 2 half straights, 8 R2 45-degree and 2 R2 22.5-degree curves.
struct AllLayouts : ::testing::Test {
    std::unique_ptr<L_DEFINITIONS> Library = std::make_unique<L_DEFINITIONS>();
    L_PARTDEF EmptyDef;
    std::unique_ptr<T_DESIGN> Design = std::make_unique<T_DESIGN>(&EmptyDef);
    L_BRAND* Brand = nullptr;

    AllLayouts() {
        FillAngleTable();
        LoadDefinitions(*Library, VIRELDO_DATA);
        LoadStock(*Library, std::string(VIRELDO_FIXTURES) + "smallboxdir/");
        Brand = Library->FindBrand("S132SPORT");
    }
    L_PARTDEF* Part(const char* code) const {
        for (int i = 0; i < Brand->PartCount; ++i)
            if (Brand->Parts[i].Code == code)
                return &Brand->Parts[i];
        ADD_FAILURE() << code;
        return nullptr;
    }
    T_PART Curve(const char* code, bool left) const {
        L_PARTDEF* def = Part(code);
        const uint8_t borders = def->OuterBorderWidth > 0 ? PS_OUTER_BORDER : 0;
        return T_PART{0, static_cast<uint8_t>((left ? PS_LEFT : PS_RIGHT) | borders), def};
    }
    T_PART Straight(const char* code) const { return T_PART{0, 0, Part(code)}; }

    // Whether the parts make a layout: closed, clear of itself and on the
    // board in one of the turns the generator tries.
    bool Sound(const std::vector<T_PART>& parts, const Board& table) {
        SuggestedLayout layout;
        layout.Parts = parts;
        LayLayout(*Design, *Brand, layout);
        const CheckResult check = CheckDesign(*Design);
        if (!check.Tracks[0].Closed || !check.Overlaps.empty())
            return false;
        // Square to the board by any of its parts, or at 45 degrees.
        T_TRACK& track = Design->Tracks[0];
        Pose at;
        for (const T_PART& part : parts) {
            for (int board : {0, 360, 180, 540}) {
                track.Angle = NormalizeAngle(int64_t{board} - at.Angle);
                double dx = 0, dy = 0;
                if (FitFootprint(table, FootprintOf(PlaceTrackAlone(track)), dx, dy))
                    return true;
            }
            AdvancePose(part, at.X, at.Y, at.Angle, 1.0f);
        }
        return false;
    }
};

// A layout's plan in words: runs of straights by their length, curves of one
// hand by their turn; the same for another start, the other way round or
// mirrored.
std::string PlanWords(const std::vector<T_PART>& parts) {
    const auto word = [](const T_PART& part) {
        if (part.Def->Type != PT_Curve)
            return std::string("S");
        return std::string((part.Status & PS_LEFT) ? "L" : "R") +
               std::to_string(static_cast<int>(part.Def->CurveOuterRadius));
    };
    const size_t n = parts.size();
    size_t start = 0;
    while (start < n && word(parts[(start + n - 1) % n]) == word(parts[start]))
        ++start;
    std::vector<std::string> runs;
    for (size_t k = 0; k < n;) {
        const T_PART& first = parts[(start + k) % n];
        double amount = 0;
        size_t m = k;
        for (; m < n && word(parts[(start + m) % n]) == word(first); ++m) {
            const L_PARTDEF& def = *parts[(start + m) % n].Def;
            amount += def.Type == PT_Curve ? def.CurveAngle : def.StraightLength * 100;
        }
        runs.push_back(word(first) + ":" + std::to_string(std::lround(amount)));
        k = m;
    }
    std::string best;
    for (int form = 0; form < 4; ++form) {
        std::vector<std::string> seen = runs;
        if (form >= 2)
            std::reverse(seen.begin(), seen.end());
        if (form == 1 || form == 2) // mirrored, or driven back: the hands swap
            for (std::string& run : seen)
                if (run[0] != 'S')
                    run[0] = run[0] == 'L' ? 'R' : 'L';
        for (size_t r = 0; r < seen.size(); ++r) {
            std::string text;
            for (size_t k = 0; k < seen.size(); ++k)
                text += seen[(r + k) % seen.size()] + " ";
            if (best.empty() || text < best)
                best = text;
        }
    }
    return best;
}

// Every layout of the box the slow way: every ring of curves (as the least
// of its rotations), every way to put the straights into the gaps after its
// curves, kept when it closes and the check and the board take it.
class BruteForce {
  public:
    BruteForce(AllLayouts& test, const Board& board) : Test(test), Table(board) {
        for (const auto& straight : Straights)
            Lengths.push_back(Test.Part(straight.first)->StraightLength);
    }

    std::set<std::string> Run() {
        Ring({});
        return Plans;
    }

  private:
    struct Piece {
        const char* Code;
        int Turn; // quarter degrees to the left
    };
    AllLayouts& Test;
    Board Table;
    std::set<std::string> Plans;
    std::set<std::string> Tried;
    const std::vector<Piece> Curves{
        {"C2-450", 180}, {"C2-450", -180}, {"C2-225", 90}, {"C2-225", -90}};
    const std::vector<std::pair<const char*, int>> Straights{{"S350", 4}, {"S175", 2}};

    void Ring(std::vector<int> ring) {
        int turn = 0, big = 0, small = 0;
        for (int k : ring) {
            turn += Curves[k].Turn;
            (k < 2 ? big : small) += 1;
        }
        const int rest = 180 * (8 - big) + 90 * (2 - small);
        if (big > 8 || small > 2 || std::abs(turn) > FULL_TURN + rest)
            return;
        if (std::abs(turn) == FULL_TURN && Least(ring))
            Fill(ring);
        for (int k = 0; k < 4; ++k) {
            ring.push_back(k);
            Ring(ring);
            ring.pop_back();
        }
    }
    static bool Least(const std::vector<int>& ring) {
        for (size_t r = 1; r < ring.size(); ++r)
            if (std::lexicographical_compare(ring.begin() + r, ring.end(), ring.begin(),
                                             ring.end() - r))
                return false;
        return true;
    }

    // The gap after each curve gets some of each straight; gap n is the box.
    // A straight only moves what follows: the loop's end is where the curves
    // alone end plus each gap's straights along its heading.
    void Fill(const std::vector<int>& ring) {
        Pose at;
        Headings.clear();
        for (int k : ring) {
            AdvancePose(Test.Curve(Curves[k].Code, Curves[k].Turn > 0), at.X, at.Y, at.Angle, 1.0f);
            Headings.push_back({-SinQ(at.Angle), CosQ(at.Angle)});
        }
        CurvesEnd = at;
        std::vector<std::vector<int>> gaps(ring.size() + 1, std::vector<int>(Straights.size(), 0));
        Put(ring, gaps, 0, Straights[0].second);
    }
    void Put(const std::vector<int>& ring, std::vector<std::vector<int>>& gaps, size_t kind,
             int left, size_t from = 0) {
        if (kind == Straights.size())
            return Try(ring, gaps);
        if (left == 0) {
            const int next = kind + 1 < Straights.size() ? Straights[kind + 1].second : 0;
            return Put(ring, gaps, kind + 1, next);
        }
        for (size_t g = from; g < gaps.size(); ++g) {
            ++gaps[g][kind];
            Put(ring, gaps, kind, left - 1, g);
            --gaps[g][kind];
        }
    }
    void Try(const std::vector<int>& ring, const std::vector<std::vector<int>>& gaps) {
        double x = CurvesEnd.X, y = CurvesEnd.Y;
        for (size_t i = 0; i < ring.size(); ++i)
            for (size_t kind = 0; kind < Straights.size(); ++kind) {
                const double length = gaps[i][kind] * Lengths[kind];
                x += length * Headings[i].first;
                y += length * Headings[i].second;
            }
        if (std::hypot(x, y) > 0.2)
            return;
        std::vector<T_PART> parts;
        for (size_t i = 0; i < ring.size(); ++i) {
            parts.push_back(Test.Curve(Curves[ring[i]].Code, Curves[ring[i]].Turn > 0));
            for (size_t kind = 0; kind < Straights.size(); ++kind)
                for (int n = 0; n < gaps[i][kind]; ++n)
                    parts.push_back(Test.Straight(Straights[kind].first));
        }
        const std::string plan = PlanWords(parts);
        if (Tried.insert(plan).second && Test.Sound(parts, Table))
            Plans.insert(plan);
    }
    std::vector<double> Lengths;                     // of each straight
    std::vector<std::pair<double, double>> Headings; // of the gap after each curve
    Pose CurvesEnd;
};

struct BoardCase {
    double Width, Height;
};

TEST_F(AllLayouts, ASmallBoxGivesEveryLayoutItMakesAndSaysSo) {
    for (const BoardCase board :
         {BoardCase{150, 100}, BoardCase{240, 120}, BoardCase{400, 200}, BoardCase{114, 204}}) {
        SCOPED_TRACE(std::to_string(board.Width) + " x " + std::to_string(board.Height));
        SuggestOptions options;
        options.Table = RectangleBoard(board.Width, board.Height);
        options.Budget = StockBudget(*Brand);
        options.Count = 99;
        options.TimeLimitSeconds = 120;
        const SuggestResult result = SuggestLayouts(*Brand, options);
        const std::set<std::string> all = BruteForce(*this, options.Table).Run();
        ASSERT_GE(all.size(), 3u);
        EXPECT_EQ(result.End, SuggestEnd::Complete);
        EXPECT_EQ(result.Found, static_cast<long long>(all.size()));
        std::set<std::string> shown;
        for (const SuggestedLayout& layout : result.Layouts)
            EXPECT_TRUE(shown.insert(PlanWords(layout.Parts)).second) << "shown twice";
        EXPECT_EQ(shown, all);
    }
}

} // namespace
