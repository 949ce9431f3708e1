/*
 * Searches for track layouts that fit a board, built from one system's parts. Each layout is
 * written as a design file suggest-NN.tr3 in the -o folder, and a summary table goes to standard
 * output. The steps run in order: library and system, board from --board or a room outline, search
 * options, part budget, search, files, summary. Exit codes are 2 for bad input, 1 when nothing is
 * found or a file cannot be written, and 0 otherwise.
 */
#include "ToolCommands.h"
#include "base/Saturate.h"
#include "base/TextValues.h"
#include "defs/SharedPiece.h"
#include "design/DesignFile.h"
#include "generate/LayoutGenerator.h"
#include "generate/PieceKit.h"
#include "generate/SuggestOrder.h"
#include "room/Room.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

// suggest: 0 layouts written, 1 none found (or not written), 2 bad input.
constexpr int FOUND = 0;
constexpr int NONE = 1;
constexpr int BAD_INPUT = 2;
constexpr double LARGEST_BOARD_CM = 100000.0; // a kilometre: no table is larger

int BadInput(const std::string& message) {
    return FailWith(BAD_INPUT, message);
}

// Takes "240x120" or "240X120" in cm and makes a rectangle. Zero, negative, NaN or
// larger-than-limit sides fail because the test is written in negated form.
bool ParseBoard(const std::string& text, Board& board) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos)
        return false;
    const double w = ParseDouble(text.substr(0, x)), h = ParseDouble(text.substr(x + 1));
    if (!(w > 0 && h > 0 && w <= LARGEST_BOARD_CM && h <= LARGEST_BOARD_CM))
        return false;
    board = RectangleBoard(w, h);
    return true;
}

bool BoardOf(const ToolArgs& args, Board& board, std::string& error) {
    // The counts are equal when both options are given or neither is, and exactly one is required.
    if (args.Options.count("board") == args.Options.count("room")) {
        error = "suggest needs --board WxH or --room FILE.rm3";
        return false;
    }
    if (args.Options.count("board")) {
        if (!ParseBoard(args.Options.at("board"), board))
            error = "--board needs a width and a height in cm, such as 240x120";
        // Relies on error being empty on entry, so success is exactly the case where ParseBoard
        // did not fail.
        return error.empty();
    }
    const std::string& file = args.Options.at("room");
    if (!FileReadable(file)) {
        error = "cannot read " + file;
        return false;
    }
    auto room = std::make_unique<T_ROOM>();
    ViewOffset offset;
    room->RoomFileName = file;
    LoadRoom(*room, offset);
    // The board comes from the room's layer; an empty board means the outline is not closed.
    board = RoomBoard(room->Layer);
    if (board.Empty())
        error = file + " has no closed room outline";
    return error.empty();
}

// Any number of each part, or the pieces the stock table holds.
std::vector<int64_t> BudgetOf(const ToolArgs& args, L_BRAND& brand) {
    return args.Options.count("in-stock") ? StockBudget(brand) : UnlimitedBudget(brand);
}

// An absent option leaves value at its default and succeeds. The range is inclusive, and NaN fails
// both comparisons, so it gets the error.
bool NumberOption(const ToolArgs& args, const char* name, double low, double high, double& value,
                  std::string& error) {
    if (!args.Options.count(name))
        return true;
    value = ParseDouble(args.Options.at(name));
    if (value >= low && value <= high)
        return true;
    char text[160];
    std::snprintf(text, sizeof text, "--%s needs a number from %g to %g", name, low, high);
    error = text;
    return false;
}

bool OptionsOf(const ToolArgs& args, SuggestOptions& options, std::string& error) {
    // Defaults are Count and the time limit from options, a minimum lap of 0 and seed 1.
    double count = options.Count, minimum = 0, seed = 1, limit = options.TimeLimitSeconds;
    if (!NumberOption(args, "count", 1, 99, count, error) ||
        !NumberOption(args, "min-length", 0, LARGEST_BOARD_CM, minimum, error) ||
        !NumberOption(args, "seed", 0, 1e15, seed, error) ||
        !NumberOption(args, "time-limit", 0.1, 3600, limit, error))
        return false;
    // Fractions are cut off, so --count 2.7 asks for 2 layouts.
    options.Count = static_cast<int>(count);
    options.MinimumLapCm = static_cast<float>(minimum);
    options.Seed = static_cast<uint64_t>(seed);
    options.TimeLimitSeconds = limit;
    options.Crossing = args.Options.count("crossing") > 0;
    options.Bridges = args.Options.count("bridges") > 0;
    if (args.Options.count("order") &&
        !ParseSuggestOrder(args.Options.at("order"), options.Order)) {
        error = "--order needs lap, technical, equal or buy";
        return false;
    }
    return true;
}

std::string Ending(const SuggestResult& result, const SuggestOptions& options) {
    char text[120];
    if (result.End == SuggestEnd::Complete)
        std::snprintf(text, sizeof text,
                      "complete: these are all %lld layouts your parts make on this board\n",
                      result.Found);
    else if (result.End == SuggestEnd::CandidateLimit)
        std::snprintf(text, sizeof text, "the search stopped after %lld candidates\n",
                      options.MaxCandidates);
    else
        std::snprintf(text, sizeof text, "the search stopped at its time limit of %g s\n",
                      options.TimeLimitSeconds);
    return text;
}

// Board use is the area of the layout's bounds as a share of the board area. For example, bounds
// of 120 x 60 on a 240 x 120 board give 7200/28800, which is 25 %. A zero board area gives 0.
std::string Row(const std::string& file, const SuggestedLayout& layout, double boardArea) {
    char text[200];
    const Box& box = layout.Bounds;
    const double use = boardArea > 0 ? 100.0 * box.Width() * box.Height() / boardArea : 0.0;
    std::snprintf(text, sizeof text,
                  "%-16s %5zu %11.2f %11.2f %7d %6lld   %.0f x %.0f cm (%.0f %%)%s\n", file.c_str(),
                  layout.Parts.size(), layout.Lane1, layout.Lane2, layout.Corners,
                  static_cast<long long>(layout.ToBuy), box.Width(), box.Height(), use,
                  layout.Crossing ? ", crossing"
                  : layout.Bridge ? ", bridge"
                                  : "");
    return text;
}

} // namespace

int SuggestCommand(const ToolArgs& args) {
    if (!args.Options.count("brand") || !args.Options.count("o"))
        return BadInput("suggest needs --brand NAME and -o FOLDER");
    std::string error;
    auto library = LoadToolLibrary(args.Dir(), error);
    if (!library)
        return BadInput(error);
    L_BRAND* brand = library->FindBrand(args.Options.at("brand"));
    if (!brand)
        return BadInput("no track system " + args.Options.at("brand") + " in " + args.Dir());
    SuggestOptions options;
    if (!BoardOf(args, options.Table, error) || !OptionsOf(args, options, error))
        return BadInput(error);
    options.Budget = BudgetOf(args, *brand);
    // Stock is always the stock table, even when the budget is unlimited.
    options.Stock = StockBudget(*brand);
    const SuggestResult result = SuggestLayouts(*brand, options);
    // A non-empty TooSmall holds the reason the search could not run, and it is reported as bad
    // input.
    if (!result.TooSmall.empty())
        return BadInput(result.TooSmall);
    const std::string folder = args.Options.at("o");
    std::error_code made;
    // The error_code form keeps a failure here from throwing; a missing folder then shows up as a
    // failed SaveDesign below.
    std::filesystem::create_directories(folder, made);
    // Declared before design, so it is destroyed after the design that was built from it. One
    // design is laid out again for each layout.
    auto emptyDef = std::make_unique<L_PARTDEF>();
    auto design = std::make_unique<T_DESIGN>(emptyDef.get());
    std::string text =
        "file             parts  lane 1 (cm) lane 2 (cm) corners to buy   board use\n";
    for (size_t i = 0; i < result.Layouts.size(); ++i) {
        char name[48];
        // Files are numbered from 01; --count allows at most 99 layouts, so two digits are enough.
        std::snprintf(name, sizeof name, "suggest-%02zu.tr3", i + 1);
        LayLayout(*design, *brand, result.Layouts[i]);
        design->FileName = (std::filesystem::path(folder) / name).string();
        ViewOffset offset;
        F_FREEHAND freehand;
        // A non-empty result is the error text. The first failed write stops the command, and
        // files already written stay.
        const std::string written = SaveDesign(*design, offset, freehand);
        if (!written.empty())
            return Fail(written);
        text += Row(name, result.Layouts[i], BoardArea(options.Table));
    }
    text += std::to_string(result.Layouts.size()) + " layouts from " +
            std::to_string(result.Candidates) + " candidates, " + std::to_string(result.Found) +
            " distinct layouts found\n" + Ending(result, options);
    for (const std::string& why : result.WhyNot)
        text += why + "\n";
    WriteOut(text);
    // Reports NONE only when no layout was found at all.
    return result.Layouts.empty() ? NONE : FOUND;
}
