/*
 * Turns the program's argument list into a ProgramArguments and builds the texts that --help and
 * --version print. ParseArguments reads options until "--", joins every other word into one line,
 * and passes that line to FileFromArgument to get the design file.
 */
#include "CommandLine.h"

#include "folders/ProgramFolders.h"
#include "i18n/Language.h"

ProgramArguments ParseArguments(const std::vector<std::string>& args) {
    ProgramArguments parsed;
    std::string line;
    bool options = true;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (options && arg == "--") {
            // After "--", every argument joins the file name, even one that starts with '-'.
            options = false;
        } else if (options && (arg == "--help" || arg == "-h")) {
            parsed.Help = true;
        } else if (options && (arg == "--version" || arg == "-v")) {
            parsed.Version = true;
        } else if (options && arg == "--language") {
            if (i + 1 < args.size())
                parsed.Language = args[++i];
            else
                parsed.Error = "--language needs a language code";
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            // A lone "-" is too short to count as an option and joins the file name. A later bad
            // option overwrites the Error of an earlier one.
            parsed.Error = "unknown option " + arg;
        } else {
            // Words join with one blank between them, so "my" and "track.tr3" give "my track.tr3".
            line += (line.empty() ? "" : " ") + arg;
        }
    }
    parsed.DesignFile = FileFromArgument(line);
    return parsed;
}

std::string HelpText() {
    std::string codes;
    // The codes come from ShippedLanguages, so the help text always lists the languages that are
    // shipped.
    for (const ShippedLanguage& language : ShippedLanguages())
        codes += (codes.empty() ? "" : ", ") + std::string(language.Code);
    return "Usage: vireldo [OPTION]... [FILE.tr3]\n"
           "Designs slot-car racing track layouts; opens FILE.tr3 when it is given.\n"
           "\n"
           "  --language CODE  speak that language (" +
           codes +
           ") instead of the\n"
           "                   one chosen in Options > Language or the system's\n"
           "  --help           show this help and end\n"
           "  --version        show the version and end\n"
           "  --               end of the options: what follows is the file's name\n"
           "\n"
           "Qt's own options (-platform NAME, -style NAME, ...) are taken as well.\n"
           "vireldo-tool --help lists the batch commands.\n";
}

std::string VersionText() {
    return std::string("Vireldo ") + VIRELDO_VERSION + "\n";
}
