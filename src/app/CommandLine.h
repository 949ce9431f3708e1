#pragma once
#include <string>
#include <vector>

// What the program is started with. Its options come in any order:
// "--language CODE", "--help", "--version"; "--" ends them. Every other
// argument is part of the design file's name, joined by blanks (a file
// manager may pass a name with spaces unquoted, or a file:// address).
struct ProgramArguments {
    bool Help = false;
    bool Version = false;
    std::string Language;
    std::string DesignFile;
    std::string Error; // an option the program does not know, or one without its value
};
ProgramArguments ParseArguments(const std::vector<std::string>& args);

// What --help and --version print.
std::string HelpText();
std::string VersionText();
