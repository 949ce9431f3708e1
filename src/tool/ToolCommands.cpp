/*
 * Holds the plumbing shared by the tool's commands: the definitions folder, error messages with
 * exit codes, output to standard output and library loading. The defs, stock and import-def
 * commands each load the library from that folder and print its definitions or stock in file form.
 */
#include "ToolCommands.h"

#include "base/TextReader.h"
#include "base/TextWriter.h"
#include "defs/Definitions.h"
#include "defs/DefinitionsFile.h"
#include "defs/StockFile.h"

#include <cstdio>
#include <iostream>
#include <memory>

std::string ToolArgs::Dir() const {
    const auto dir = Options.find("dir");
    if (dir == Options.end())
        return ProgramDir;
    // A given folder gets a trailing slash so file names can be appended: "defs" becomes "defs/",
    // while an empty value stays empty. Without --dir, ProgramDir is used.
    return dir->second.empty() || dir->second.back() == '/' ? dir->second : dir->second + "/";
}

int Fail(const std::string& message) {
    std::cerr << "vireldo-tool: " << message << "\n";
    // Always 1; FailWith reuses the message and returns its own code instead.
    return 1;
}

int UsageError(const std::string& message) {
    return FailWith(USAGE_ERROR, message);
}

int FailWith(int code, const std::string& message) {
    Fail(message);
    return code;
}

bool FileReadable(const std::string& path) {
    return TextReader(path).IsOpen();
}

// Writes the bytes unchanged and flushes, so they are out before any later message on standard
// error.
void WriteOut(const std::string& content) {
    std::fwrite(content.data(), 1, content.size(), stdout);
    std::fflush(stdout);
}

std::unique_ptr<L_DEFINITIONS> LoadToolLibrary(const std::string& dir, std::string& error) {
    // Only the definitions file is checked here; the stock is loaded without a check.
    if (!FileReadable(dir + DEFINITIONS_FILE_NAME)) {
        error = "cannot read " + dir + DEFINITIONS_FILE_NAME;
        return nullptr;
    }
    auto library = std::make_unique<L_DEFINITIONS>();
    LoadDefinitions(*library, dir);
    LoadStock(*library, dir);
    return library;
}

int DefsCommand(const ToolArgs& args) {
    std::string error;
    auto library = LoadToolLibrary(args.Dir(), error);
    if (!library)
        return Fail(error);
    TextWriter out;
    WriteDefinitions(*library, out);
    WriteOut(out.Content());
    return 0;
}

int StockCommand(const ToolArgs& args) {
    std::string error;
    auto library = LoadToolLibrary(args.Dir(), error);
    if (!library)
        return Fail(error);
    // Checked after the library has loaded, so the stock command fails when there is no stock
    // file.
    if (!FileReadable(args.Dir() + STOCK_FILE_NAME))
        return Fail("cannot read " + args.Dir() + STOCK_FILE_NAME);
    TextWriter out;
    WriteStock(*library, out);
    WriteOut(out.Content());
    return 0;
}

int ImportDefCommand(const ToolArgs& args) {
    if (args.Positional.size() != 1 || !args.Options.count("brand"))
        return UsageError("import-def needs FILE.def and --brand NAME");
    const std::string& file = args.Positional[0];
    if (!FileReadable(file))
        return Fail("cannot read " + file);
    std::string error;
    auto library = LoadToolLibrary(args.Dir(), error);
    if (!library)
        return Fail(error);
    L_BRAND* brand = library->FindBrand(args.Options.at("brand"));
    if (!brand)
        return Fail("unknown brand " + args.Options.at("brand"));
    // The definitions are merged into the system in memory, and the whole library is then printed
    // to standard output.
    ImportV2Definitions(file, *brand);
    TextWriter out;
    WriteDefinitions(*library, out);
    WriteOut(out.Content());
    return 0;
}
