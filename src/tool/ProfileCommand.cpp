#include "DesignDocument.h"
#include "PaintedDesign.h"
#include "base/TextValues.h"
#include "base/TextWriter.h"
#include "report/SideView.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr int CHART_WIDTH = 1200;
constexpr int CHART_HEIGHT = 400;

bool WritePng(const std::string& svg, const std::string& out) {
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    QImage image(CHART_WIDTH, CHART_HEIGHT, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.save(QString::fromLocal8Bit(out.c_str()), "PNG");
}

} // namespace

int ProfileCommand(const ToolArgs& args) {
    if (!args.Options.count("o"))
        return UsageError("profile needs -o OUT (.svg, .png or .csv)");
    const std::string out = args.Options.at("o");
    const std::string ext = Extension(out);
    if (ext != "svg" && ext != "png" && ext != "csv")
        return UsageError("profile writes .svg, .png or .csv, not " + out);
    std::string error, message;
    auto document = LoadToolDesign(args, "profile", error, message);
    if (!document)
        return Fail(error);
    T_DESIGN& design = document->Design;
    const int number =
        args.Options.count("track") ? ClampToInt32(ParseLong(args.Options.at("track"))) : 1;
    int slot = -1;
    for (int s = 0; s < MAX_TRACKS; ++s)
        if (design.Tracks[s].InUse && design.TrackNumber(s) == number)
            slot = s;
    if (slot < 0)
        return UsageError("--track needs the number of a track of the design");
    const SideView view =
        SideViewOf(design, slot, design.Brand ? DefaultHeightsFor(*design.Brand) : SystemHeights{});
    if (ext == "csv")
        return WriteFileAtomically(out, SideViewCsv(view)) ? 0 : Fail("cannot write " + out);
    const std::string svg = SideViewSvg(view, CHART_WIDTH, CHART_HEIGHT);
    if (ext == "svg")
        return WriteFileAtomically(out, svg) ? 0 : Fail("cannot write " + out);
    const auto application = GuiApplication();
    return WritePng(svg, out) ? 0 : Fail("cannot write " + out);
}
