/*
 * Loads, creates and prints designs and rooms for the command-line tool. NeedsOneFile guards each
 * command that reads a file. LoadToolDesign then loads the library and the design into a
 * DesignDocument, and NewToolDesign makes an empty one for a named brand. The design, import-tr2
 * and room commands write their document back out as text on standard output.
 */
#include "DesignDocument.h"
#include "defs/Definitions.h"
#include "design/ImportTr2.h"
#include "room/Room.h"

#include <iostream>
#include <memory>

// Requires exactly one positional argument naming a file that can be read; otherwise it fills
// error and returns false.
bool NeedsOneFile(const ToolArgs& args, const char* command, std::string& error) {
    if (args.Positional.size() != 1) {
        error = std::string(command) + " needs one file name";
        return false;
    }
    if (!FileReadable(args.Positional[0])) {
        error = "cannot read " + args.Positional[0];
        return false;
    }
    return true;
}

std::unique_ptr<DesignDocument> LoadToolDesign(const ToolArgs& args, const char* command,
                                               std::string& error, std::string& message) {
    if (!NeedsOneFile(args, command, error))
        return nullptr;
    auto document = std::make_unique<DesignDocument>();
    // The library comes from the tool's folder, and a failed load leaves its reason in error.
    document->Library = LoadToolLibrary(args.Dir(), error);
    if (!document->Library)
        return nullptr;
    document->Design.FileName = args.Positional[0];
    message =
        LoadDesign(document->Design, *document->Library, document->Offset, document->Freehand);
    // LoadDesign reports through its returned text; a design left without a brand is treated as
    // unreadable, and that text becomes the error.
    if (!document->Design.Brand) {
        error = message;
        return nullptr;
    }
    document->Design.SetDesignBrand(document->Design.Brand); // shapes the empty part
    return document;
}

int DesignCommand(const ToolArgs& args) {
    std::string error, message;
    auto document = LoadToolDesign(args, "design", error, message);
    if (!document)
        return Fail(error);
    // A loaded design with a message still prints: the message goes to standard error so that
    // standard output holds only the design.
    if (!message.empty())
        std::cerr << message << "\n";
    WriteOut(document->Text());
    return 0;
}

std::unique_ptr<DesignDocument> NewToolDesign(const ToolArgs& args, std::string& error,
                                              bool& brandUnknown) {
    auto document = std::make_unique<DesignDocument>();
    document->Library = LoadToolLibrary(args.Dir(), error);
    brandUnknown = false;
    if (!document->Library)
        return nullptr;
    // Options.at throws when --brand is absent, so callers must check that the option exists
    // first, as ImportTr2Command does.
    L_BRAND* brand = document->Library->FindBrand(args.Options.at("brand"));
    if (!brand) {
        error = "unknown brand " + args.Options.at("brand");
        brandUnknown = true;
        return nullptr;
    }
    document->Design.SetDesignBrand(brand);
    return document;
}

int ImportTr2Command(const ToolArgs& args) {
    std::string error;
    if (!NeedsOneFile(args, "import-tr2", error))
        return Fail(error);
    if (!args.Options.count("brand"))
        return UsageError("import-tr2 needs --brand NAME");
    bool brandUnknown = false;
    auto document = NewToolDesign(args, error, brandUnknown);
    if (!document)
        return Fail(error);
    // A non-empty message from ImportTr2 means the import failed, and nothing is printed.
    const std::string message = ImportTr2(document->Design, document->Freehand, args.Positional[0]);
    if (!message.empty())
        return Fail(message);
    WriteOut(document->Text());
    return 0;
}

int RoomCommand(const ToolArgs& args) {
    std::string error;
    if (!NeedsOneFile(args, "room", error))
        return Fail(error);
    auto room = std::make_unique<T_ROOM>();
    ViewOffset offset;
    room->RoomFileName = args.Positional[0];
    // Loads the room named on the command line, then writes it with its view offset as text.
    LoadRoom(*room, offset);
    TextWriter out;
    WriteRoom(*room, offset, out);
    WriteOut(out.Content());
    return 0;
}
