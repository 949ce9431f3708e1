/*
 * Entry point of the command-line tool: main answers --version and the general help itself, finds
 * the data folder the program uses for its definitions, and hands the first argument to the
 * matching entry of the SUBCOMMANDS table. RunSubcommand then answers --help for that subcommand
 * and splits the rest of the command line into a ToolArgs with ParseArgs. It rejects missing
 * values, too few plain arguments and arguments the entry does not list, and only then calls the
 * entry's function. Every command-line fault ends with USAGE_ERROR before any work starts, help
 * and version end with 0, and otherwise the exit code is the subcommand's own.
 */
#include "ToolCommands.h"
#include "base/ExecutableDir.h"
#include "folders/ProgramFolders.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

// One row of the command table: what main matches argv[1] against, what ParseArgs and
// UnexpectedArgument check the rest of the line against, and the text the help prints. Options and
// Flags together are every --name the subcommand accepts; a name in Flags takes no value, while
// any other name, even one listed nowhere, swallows the next argument as its value.
struct Subcommand {
    const char* Name;
    int (*Run)(const ToolArgs&);
    std::vector<std::string> Options; // the --options it takes, each with a value
    // Exactly this many: fewer is reported as a missing file name, and more names the first
    // surplus one as not taken.
    size_t Positional;                // how many plain arguments it takes
    // Starts with the command name, because the per-subcommand help prints it right after "Usage:
    // vireldo-tool " and the full help prints it as is.
    const char* Usage;
    // Entries without flags leave this out and so get an empty list.
    std::vector<std::string> Flags = {}; // the --options it takes without a value
};

// Help lists the entries in this order, and main takes the first whose name matches exactly.
// Describing an option in Usage is not enough: it must also be in Options or Flags, or
// UnexpectedArgument rejects it as not taken.
const Subcommand SUBCOMMANDS[] = {
    {"defs",
     DefsCommand,
     {"dir"},
     0,
     "defs [--dir DIR]\n"
     "    Loads DIR's definitions file and stock table and writes the definitions\n"
     "    to standard output exactly as the program saves them."},
    {"stock",
     StockCommand,
     {"dir"},
     0,
     "stock [--dir DIR]\n"
     "    Loads DIR's definitions and stock table and writes the stock table."},
    {"import-def",
     ImportDefCommand,
     {"dir", "brand"},
     1,
     "import-def FILE.def --brand NAME [--dir DIR]\n"
     "    Imports a legacy .def file into brand NAME and writes the resulting\n"
     "    definitions file."},
    {"design",
     DesignCommand,
     {"dir"},
     1,
     "design FILE.tr3 [--dir DIR]\n"
     "    Loads the design against DIR's definitions, says the loader's message (if\n"
     "    any) on standard error and writes the design as the program saves it."},
    {"import-tr2",
     ImportTr2Command,
     {"dir", "brand"},
     1,
     "import-tr2 FILE.tr2 --brand NAME [--dir DIR]\n"
     "    Imports a legacy .tr2 design with brand NAME and writes the design file."},
    {"place",
     PlaceCommand,
     {"dir", "zoom", "offset", "size"},
     1,
     "place FILE.tr3 [--dir DIR] [--zoom Z] [--offset X,Y] [--size WxH]\n"
     "    Places the design as the design canvas does (zoom 1, offset 0, 800x600,\n"
     "    colour lanes) and writes one CSV line per placed part in drawing order:\n"
     "    slot, part, code, x, y, angle, fill, lane1, lane2, anchor (colours 0xRRGGBB)."},
    {"render",
     RenderCommand,
     {"dir", "o", "zoom", "offset", "size", "room"},
     1,
     "render FILE.tr3 -o OUT [--dir DIR] [--size WxH] [--zoom Z] [--offset X,Y] [--fit]\n"
     "       [--room FILE.rm3]\n"
     "    Paints the design as the design canvas does (grid, room outline, freehand\n"
     "    drawing, tracks, ruler) and writes OUT: .png, .gif (as \"Save screen as\n"
     "    .GIF\" does) or .pdf (printed on A4). --fit centres and zooms to fit first.",
     {"fit"}},
    {"export",
     ExportCommand,
     {"dir", "o", "room", "scale", "paper", "style"},
     1,
     "export FILE.tr3 -o OUT [--dir DIR] [--room FILE.rm3] [--scale 1:N] [--tiles]\n"
     "       [--paper A4|A3|Letter|Legal|Tabloid] [--style template|screen] [--all-pages]\n"
     "    Writes the layout (tracks, design drawing, room) at true scale, 1:1 unless\n"
     "    --scale says otherwise: .svg and .pdf sized in millimetres, or .dxf in\n"
     "    millimetres with straights as lines and curves as arcs on the layers TRACKS,\n"
     "    LANE1, LANE2, KERBS, SILKSCREEN, FREEHAND and ROOM.\n"
     "    --tiles splits the .pdf over pages of the paper (A4) with overlap, cut and\n"
     "    alignment marks and labels, after an overview page of the grid of pages;\n"
     "    pages with nothing of the layout on them are left out unless --all-pages.\n"
     "    --style template draws every piece as its outline with its lane lines, its\n"
     "    code and number, nothing filled (the default of --tiles); screen paints the\n"
     "    layout as the printout does (the default otherwise). The template writes\n"
     "    the road's height at each raised joint.\n"
     "    --default-heights takes the system's own heights, not those chosen in the\n"
     "    window (Options > Heights...).",
     {"tiles", "all-pages", "default-heights"}},
    {"check",
     CheckCommand,
     {"dir", "tolerance", "limit"},
     1,
     "check FILE.tr3 [--dir DIR] [--json] [--tolerance MM] [--limit N]\n"
     "    Checks the layout: whether every track closes (gap in mm, heading in\n"
     "    degrees; 1.0 mm by default), ends of tracks that nearly meet, lane lengths\n"
     "    and their difference, parts at one height that overlap, and the parts to\n"
     "    buy (used beyond stock). --json writes one object: tracks[] {number, empty,\n"
     "    closed, gap_mm, along_mm (the end past the start: positive; short of it:\n"
     "    negative), across_mm (to the left: positive), heading_deg, lane1_cm, lane2_cm,\n"
     "    lane_difference_cm, lane_difference_percent}, joins[] {track_a, end_a,\n"
     "    track_b, end_b, gap_mm},\n"
     "    overlaps[] {track_a, part_a, track_b, part_b, area_cm2}, gradients[]\n"
     "    {track, part, percent, beyond_maximum} (climbs steeper than comfortable),\n"
     "    clearances[] {track_a, part_a (the lower road), track_b, part_b, gap_mm,\n"
     "    needed_mm} (bridges too low), supports[] {height_cm, count}, shopping[]\n"
     "    {code, missing}, clean. Heights follow the system's level height, deck,\n"
     "    clearance and gradients. Tracks and parts are numbered from 1, as the\n"
     "    track list numbers them. Exit code 0: nothing found, 1: findings,\n"
     "    2: unreadable. The text lists at most 100 overlaps, steep climbs and bridges\n"
     "    too low each and says how many more there are; --limit N lists N (0: all).\n"
     "    The JSON lists all of them unless --limit is given; it then adds\n"
     "    left_out {overlaps, gradients, clearances}.\n"
     "    --default-heights takes the system's own heights, not those chosen in the\n"
     "    window (Options > Heights...).",
     {"json", "default-heights"}},
    {"profile",
     ProfileCommand,
     {"dir", "track", "o"},
     1,
     "profile FILE.tr3 --track N -o OUT.svg|OUT.png|OUT.csv [--dir DIR]\n"
     "    Writes the side view of track N (1 unless given): the road's height\n"
     "    against the distance along each lane, coloured by gradient, bridges too\n"
     "    low marked. The CSV holds lane,distance_cm,height_mm,gradient_percent,part\n"
     "    at each part's start and end.\n"
     "    --default-heights takes the system's own heights, not those chosen in the\n"
     "    window (Options > Heights...).",
     {"default-heights"}},
    {"render3d",
     Render3DCommand,
     {"dir", "o", "size", "camera", "room"},
     1,
     "render3d FILE.tr3 -o OUT.png|OUT.jpg [--size WxH] [--camera AZIMUTH,ELEVATION,DISTANCE]\n"
     "       [--room FILE.rm3] [--dir DIR]\n"
     "    Draws the layout in 3D as the 3D view shows it: roads at their heights with\n"
     "    slots, kerbs and supports, on the floor with the room's walls and the\n"
     "    design's drawing. 1280x800 unless --size is given. The camera looks from\n"
     "    AZIMUTH degrees (0: from the plan's bottom edge, 90: from its right) and\n"
     "    ELEVATION degrees above the floor, DISTANCE cm from the layout's middle (0:\n"
     "    the whole layout in view); by default from the bottom edge, 40 degrees up.\n"
     "    OpenGL needs an X server: without DISPLAY the tool starts one (xvfb-run).\n"
     "    --default-heights takes the system's own heights, not those chosen in the\n"
     "    window (Options > Heights...).",
     {"default-heights"}},
    {"simulate",
     SimulateCommand,
     {"dir", "car", "vmax", "accel", "brake", "lateral", "trace"},
     1,
     "simulate FILE.tr3 [--dir DIR] [--car 1:32|1:24|1:43|HO] [--vmax V] [--accel A]\n"
     "       [--brake B] [--lateral L] [--json] [--trace OUT.csv]\n"
     "    Estimates the lap time of every lane of every closed track: a car of the\n"
     "    scale's typical figures (1:32 unless given; each settable, m/s and m/s2)\n"
     "    driven as fast as its top speed, acceleration, braking and sideways grip\n"
     "    in every curve allow, on a flying lap. --json writes one object: car {vmax,\n"
     "    accel, brake, lateral}, tracks[] {number, closed, lanes[] {lane, length_m,\n"
     "    lap_s, average_mps, top_mps, full_throttle (0 to 1), entry_mps[] per piece},\n"
     "    difference_s, difference_percent (lane 2 against lane 1)}. --trace writes\n"
     "    track,lane,distance_m,speed_mps,piece for every closed track. Exit code 0:\n"
     "    every track has its laps, 1: a track is not closed, 2: unreadable.\n"
     "    --default-heights takes the system's own heights, not those chosen in the\n"
     "    window (Options > Heights...).",
     {"json", "default-heights"}},
    {"close",
     CloseCommand,
     {"dir", "track", "max-parts", "tolerance", "o"},
     1,
     "close FILE.tr3 --track N [--dir DIR] [--max-parts K] [--in-stock] [-o OUT.tr3]\n"
     "    Proposes up to five ways of closing open track N (numbered as the track\n"
     "    list numbers them) by changing at most K parts (4) of the design's system:\n"
     "    parts added after the last part, or for a track that runs too far, some of\n"
     "    its last parts removed (and others added); fewest parts changed first.\n"
     "    --in-stock uses only parts still free in stock. -o writes the design with\n"
     "    the first proposal applied.",
     {"in-stock"}},
    {"report",
     ReportCommand,
     {"dir", "zoom", "offset", "size"},
     1,
     "report FILE.tr3 [--dir DIR] [--feet] [--zoom Z] [--size WxH] [--fit]\n"
     "    Writes the design's track list as the Info page shows it: parts with stock,\n"
     "    used and free counts, every placed part, lane lengths (metres, or feet with\n"
     "    --feet), curve counts, the supports to buy, and the design size as painted\n"
     "    at that zoom and size.\n"
     "    --default-heights takes the system's own heights, not those chosen in the\n"
     "    window (Options > Heights...).",
     {"feet", "fit", "default-heights"}},
    {"catalogue",
     CatalogueCommand,
     {"dir", "brand", "o"},
     0,
     "catalogue --brand NAME -o OUT [--dir DIR]\n"
     "    Draws every part of track system NAME at one scale in a grid, each with its\n"
     "    code, description and main dimensions (length, or radius and angle), and\n"
     "    writes OUT: .png, .svg or .pdf."},
    {"suggest",
     SuggestCommand,
     {"dir", "brand", "board", "room", "count", "min-length", "order", "seed", "time-limit", "o"},
     0,
     "suggest --brand NAME (--board WxH | --room FILE.rm3) -o FOLDER [--dir DIR]\n"
     "       [--in-stock] [--count K] [--min-length CM] [--crossing] [--bridges]\n"
     "       [--order lap|technical|equal|buy] [--seed S] [--time-limit SECONDS]\n"
     "    Proposes up to K (8) layouts of track system NAME, one closed track each,\n"
     "    that lie on a WxH cm board (or inside the room's outline) 2 cm clear of\n"
     "    its edges, run into themselves only on a crossing (--crossing: figure-\n"
     "    eights through the system's crossing; --bridges: over a bridge one level\n"
     "    up) and use any number of plain track, or with --in-stock only the pieces\n"
     "    of DIR's stock table; laps of the shorter lane at least CM long. First\n"
     "    come the longest laps, or with --order the most technical (corners,\n"
     "    direction and radius changes per metre), the most equal lanes or the\n"
     "    fewest parts to buy beyond the stock. Writes FOLDER/suggest-01.tr3 ...\n"
     "    and a table: file, parts, lane lengths, corners, parts to buy and the\n"
     "    share of the board the layout's box covers; why the search stopped;\n"
     "    why a loop or figure-eight asked for cannot come from the parts, and\n"
     "    the fewest parts to buy for it. No two layouts differ only in start,\n"
     "    direction, mirror or the order of pieces within a straight or a bend.\n"
     "    The same seed (1) gives the same layouts; the search ends after\n"
     "    SECONDS (10).\n"
     "    Exit code 0: layouts written, 1: none found, 2: bad input (an unknown\n"
     "    system, a board smaller than the system's smallest loop).",
     {"in-stock", "crossing", "bridges"}},
    {"lay",
     LayCommand,
     {"dir", "brand", "o"},
     1,
     "lay --brand NAME \"TEXT\" -o OUT.tr3 [--dir DIR]\n"
     "    Lays TEXT as one track of track system NAME and writes the design to\n"
     "    OUT.tr3. TEXT is part codes separated by spaces or commas, each written\n"
     "    [N*]CODE[L|R][^H][/K]: N parts alike, a curve turning left or right (as\n"
     "    the curve before it when not written; right at first), height level H,\n"
     "    kerbs K (I inner, O outer, IO both). Exit code 0: written, 1: cannot\n"
     "    write OUT.tr3, 2: a text it cannot lay (the message names the token)."},
    {"text",
     TextCommand,
     {"dir"},
     1,
     "text FILE.tr3 [--dir DIR]\n"
     "    Writes every track of the design that holds parts as one line of the\n"
     "    text lay reads, in slot order: laying a line again gives the same parts."},
    {"room",
     RoomCommand,
     {},
     1,
     "room FILE.rm3\n"
     "    Reads a room file and writes it back."},
};

// DIR's default is where the program itself keeps its definitions: beside a
// build or portable copy, the user's data folder for an installed one.
void PrintHelp(std::ostream& out, const std::string& defaultDir) {
    // The DIR default shown is the folder actually found for this copy of the tool, so the help
    // differs between a build, a portable copy and an installed one.
    out << "Usage: vireldo-tool SUBCOMMAND [ARGS]\n"
           "       vireldo-tool SUBCOMMAND --help | --help | --version\n"
           "Batch work on Vireldo files. DIR defaults to the folder whose definitions\n"
           "the program uses: here "
        << defaultDir << "\nExit code 2: a command line the tool cannot follow.\n\n";
    // Only each Usage's first line gets the two-space indent, since the following lines carry
    // their own; the double newline leaves a blank line between subcommands.
    for (const Subcommand& command : SUBCOMMANDS)
        out << "  " << command.Usage << "\n\n";
}

// Scans every argument after the subcommand name, so -h or --help anywhere wins, even where it
// stands as another option's value: "render x.tr3 -o --help" prints render's usage instead of
// writing a file named --help.
bool AsksForHelp(int argc, char** argv) {
    for (int i = 2; i < argc; ++i)
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h"))
            return true;
    return false;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Splits "--name value" pairs, "-o value" and flags from positional
// arguments; false on an option without its value.
bool ParseArgs(int argc, char** argv, const Subcommand& command, ToolArgs& args) {
    // argv[0] is the program and argv[1] the subcommand, so parsing starts at index 2.
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // A lone "-" and a dash followed by a digit, such as -5 or -1,2, count as plain arguments.
        // An option's own value is taken as the next argument whatever it looks like, so "--offset
        // -10,5" also works.
        const bool isOption = arg.size() > 1 && arg[0] == '-' && !std::isdigit(arg[1]);
        if (!isOption) {
            args.Positional.push_back(arg);
            continue;
        }
        // Both --name and -name give name, so -o and --o are the same option, as are --dir and
        // -dir.
        const std::string name = arg.substr(arg.compare(0, 2, "--") == 0 ? 2 : 1);
        // Flags get an empty value; code that reads them tests presence with count, as
        // ToolChosenHeights does, not the value.
        if (Contains(command.Flags, name)) {
            args.Options[name] = "";
            continue;
        }
        // Only a valued option standing as the last argument can fail here, which is why
        // RunSubcommand quotes argv[argc - 1] in its message.
        if (i + 1 >= argc)
            return false;
        // A repeated option keeps its last value, since the map entry is overwritten.
        args.Options[name] = argv[++i];
    }
    return true;
}

// Names the first argument the subcommand does not take, or is empty.
std::string UnexpectedArgument(const Subcommand& command, const ToolArgs& args) {
    // Options come out of the std::map in name order, so among several unknown ones the
    // alphabetically first is named, and any unknown option is named before surplus plain
    // arguments.
    for (const auto& option : args.Options)
        if (!Contains(command.Options, option.first) && !Contains(command.Flags, option.first))
            return "--" + option.first;
    // command.Positional is also the index of the first surplus plain argument: design takes one,
    // so its second plain argument is the one named.
    if (args.Positional.size() > command.Positional)
        return args.Positional[command.Positional];
    return std::string();
}

int RunSubcommand(const Subcommand& command, int argc, char** argv, const std::string& programDir) {
    // Help is checked before parsing, so it answers even on a command line that would not parse;
    // it writes the usage to standard output and exits with 0.
    if (AsksForHelp(argc, argv)) {
        std::cout << "Usage: vireldo-tool " << command.Usage << "\n";
        return 0;
    }
    ToolArgs args;
    args.ProgramDir = programDir;
    // The checks run in this order: a missing value is reported before a missing plain argument,
    // and both before an argument that is not taken.
    if (!ParseArgs(argc, argv, command, args))
        return UsageError(std::string("option ") + argv[argc - 1] + " needs a value");
    if (args.Positional.size() < command.Positional)
        return UsageError(std::string(command.Name) + " needs a file name");
    const std::string unexpected = UnexpectedArgument(command, args);
    if (!unexpected.empty())
        return UsageError(std::string(command.Name) + " does not take " + unexpected);
    // Only a command line that passed every check reaches the subcommand, whose return value
    // becomes the process exit code.
    return command.Run(args);
}

} // namespace

int main(int argc, char** argv) {
    // --version is recognised only as the first argument and before the data folder is looked up.
    // After a subcommand name it is an ordinary valued option, which is then rejected as not
    // taken, or as needing a value when it comes last.
    if (argc >= 2 && (!std::strcmp(argv[1], "--version") || !std::strcmp(argv[1], "-v"))) {
        std::cout << "vireldo-tool " << VIRELDO_VERSION << "\n";
        return 0;
    }
    // Resolved once from the executable's folder and used both in the help text and as every
    // subcommand's ProgramDir.
    const std::string programDir = FindProgramFolders(ExecutableDir(argv[0])).Data;
    // Without any argument the help goes to standard error with exit USAGE_ERROR, as a command
    // line the tool cannot follow; an explicit --help or -h writes it to standard output with exit
    // 0.
    if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
        PrintHelp(argc < 2 ? std::cerr : std::cout, programDir);
        return argc < 2 ? USAGE_ERROR : 0;
    }
    // Names are compared exactly and case-sensitively with strcmp; the first entry that matches
    // runs.
    for (const Subcommand& command : SUBCOMMANDS)
        if (!std::strcmp(argv[1], command.Name))
            return RunSubcommand(command, argc, argv, programDir);
    // For an unknown name both the message and the full help go to standard error.
    std::cerr << "vireldo-tool: unknown subcommand " << argv[1] << "\n";
    PrintHelp(std::cerr, programDir);
    return USAGE_ERROR;
}
