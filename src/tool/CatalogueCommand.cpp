/*
 * Writes one brand's catalogue as a .png, .svg or .pdf. It checks --brand, -o and the output
 * suffix before loading the library of the tool's folder, because those checks need no files. It
 * then looks the brand up by name and returns 0 when the file is written, or a failure otherwise.
 */
#include "PaintedDesign.h"
#include "defs/Definitions.h"
#include "render/Catalogue.h"

int CatalogueCommand(const ToolArgs& args) {
    const auto application = GuiApplication();
    if (!args.Options.count("brand"))
        return UsageError("catalogue needs --brand NAME");
    if (!args.Options.count("o"))
        return UsageError("catalogue needs -o OUT (.png, .svg or .pdf)");
    const std::string out = args.Options.at("o");
    if (!HasCatalogueSuffix(out))
        return UsageError("catalogue writes .png, .svg or .pdf, not " + out);
    std::string error;
    const auto library = LoadToolLibrary(args.Dir(), error);
    if (!library)
        return Fail(error);
    const std::string& name = args.Options.at("brand");
    const L_BRAND* brand = library->FindBrand(name);
    if (!brand)
        return Fail("unknown brand " + name);
    return WriteCatalogue(*brand, out) ? 0 : Fail("cannot write " + out);
}
