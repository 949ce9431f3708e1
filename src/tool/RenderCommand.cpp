/*
 * Holds the shared tool helpers and the render and report commands. PaintedDesign builds a
 * workspace in this order: panel view options, a copy of the loaded design with its freehand data,
 * heights, offset and room, then a repaint and an optional fit. Render saves the painted window
 * image as PNG, takes a GIF snapshot, or prints the set to PDF. Report writes an HTML track list
 * built from the same workspace.
 */
#include "PaintedDesign.h"
#include "ToolHeights.h"
#include "base/TextValues.h"
#include "check/HeightCheck.h"
#include "render/Repaint.h"
#include "report/SupportsHtml.h"
#include "report/TrackList.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>

// Takes the text after the last dot and lower-cases it, so "Plan.PNG" gives "png" and a name with
// no dot gives "".
std::string Extension(const std::string& name) {
    const size_t dot = name.find_last_of('.');
    std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

namespace {

// Prints the set on A4 at 300 dpi, titled with the design's file name, and reports true once
// printing returns.
bool WritePdf(Workspace& work, const std::string& name) {
    QPdfWriter pdf(QString::fromLocal8Bit(name.c_str()));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    pdf.setTitle(QString::fromLatin1(work.Design.Design.FileName.c_str()));
    PrintDesign(work.Set, pdf, false);
    return true;
}

} // namespace

// Without --room, room and offset are left untouched and the result is true.
bool LoadToolRoom(const ToolArgs& args, T_ROOM& room, ViewOffset& offset, std::string& error) {
    if (!args.Options.count("room"))
        return true;
    if (!FileReadable(args.Options.at("room"))) {
        error = "cannot read " + args.Options.at("room");
        return false;
    }
    room.RoomFileName = args.Options.at("room");
    LoadRoom(room, offset);
    return true;
}

// A batch tool needs no display; fonts need a GUI application all the same.
std::unique_ptr<QGuiApplication> GuiApplication() {
    // Applies only when no platform was chosen, so a platform set by the user or by
    // Render3DCommand stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QGuiApplication keeps references to argc and argv for as long as it exists.
    static int argc = 1;
    static char name[] = "vireldo-tool";
    static char* argv[] = {name, nullptr};
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    KeepNumbersInCLocale();
    return application;
}

// The design painted on the design canvas as the program paints it, with
// the command's view options; null with the reason in error.
std::unique_ptr<Workspace> PaintedDesign(const ToolArgs& args, const char* command,
                                         std::string& error, int& failure) {
    std::string message;
    auto work = std::make_unique<Workspace>();
    // The code is set before each stage, so a null result carries the code of the stage that
    // failed: a usage error for view options, and 1 for a failed design or room load.
    failure = USAGE_ERROR;
    if (!SetUpPanelOptions(args, work->Design, error))
        return nullptr;
    failure = 1;
    auto document = LoadToolDesign(args, command, error, message);
    if (!document)
        return nullptr;
    if (!message.empty())
        std::fprintf(stderr, "%s\n", message.c_str());
    work->Design.Design = document->Design;
    work->Design.Freehand = document->Freehand;
    work->ChosenHeights = ToolChosenHeights(args);
    // With --offset, the offset already set from the options stays; otherwise the document's saved
    // offset is used.
    if (!args.Options.count("offset"))
        work->Design.Offset = document->Offset;
    if (!LoadToolRoom(args, work->Room, work->Room.Offset, error))
        return nullptr;
    // The document moves into the workspace only after every failure path, and it stays there for
    // as long as the copied design needs it.
    work->Document = std::move(document);
    RepaintPanel(work->Set);
    if (args.Options.count("fit"))
        FitDesignInView(work->Set);
    return work;
}

int RenderCommand(const ToolArgs& args) {
    // Created before any check, because painting and saving need it, and it lasts until the
    // command returns.
    const auto application = GuiApplication();
    if (!args.Options.count("o"))
        return UsageError("render needs -o OUT (.png, .gif or .pdf)");
    const std::string out = args.Options.at("o");
    const std::string ext = Extension(out);
    if (ext != "png" && ext != "gif" && ext != "pdf")
        return UsageError("render writes .png, .gif or .pdf, not " + out);
    std::string error;
    int failure = 0;
    auto work = PaintedDesign(args, "render", error, failure);
    if (!work)
        return FailWith(failure, error);
    // PNG output saves the painted window image directly; GIF and PDF output go through their own
    // writers.
    const QImage& pixels = work->Design.WindowImage;
    const bool written = ext == "png"   ? pixels.save(QString::fromLocal8Bit(out.c_str()), "PNG")
                         : ext == "gif" ? SnapshotDesign(work->Design, out)
                                        : WritePdf(*work, out);
    return written ? 0 : Fail("cannot write " + out);
}

int ReportCommand(const ToolArgs& args) {
    const auto application = GuiApplication();
    std::string error;
    int failure = 0;
    auto work = PaintedDesign(args, "report", error, failure);
    if (!work)
        return FailWith(failure, error);
    TrackListUnits units;
    // Measurements are metric unless --feet is given.
    units.Metric = !args.Options.count("feet");
    C_VIRELDO& design = work->Design;
    T_DESIGN& layout = design.Design;
    const SystemHeights heights = ToolHeights(args, layout.Brand);
    WriteOut(BuildTrackListHtml(layout, design.View.Box, design.Zoom, units,
                                SupportsHtml(SupportsOf(layout, heights), units)));
    return 0;
}
