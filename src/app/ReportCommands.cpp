#include "ReportCommands.h"

#include "Appl.h"
#include "LapCommands.h"
#include "base/TextWriter.h"
#include "base/UiText.h"
#include "check/HeightCheck.h"
#include "design/DesignCopy.h"
#include "report/LapTimesHtml.h"
#include "report/SupportsHtml.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QThreadPool>
#include <memory>

namespace {

const char* const INFO_FILE = "info.html";
const char* const TRACKLIST_FILE = "diy.html";
const char* const SNAPSHOT_FILE = "screen.gif";

// Writes a report file into the report folder; the folder, or empty after
// telling the user why not.
std::string WriteReportFile(A_APPL& appl, const char* name, const std::string& html) {
    std::string why;
    const std::string folder = ReportFolder(appl, why);
    if (!folder.empty() && WriteFileAtomically(folder + name, html))
        return folder;
    ShowAppError(appl, why.empty()
                           ? Texts::Fill(Texts::Mark("Cannot write file %1 !"), {folder + name})
                           : why);
    return std::string();
}

} // namespace

namespace {

TrackListUnits UnitsOf(const A_APPL& appl) {
    TrackListUnits units;
    units.Metric = appl.Metric;
    units.DecimalPoint = QLocale().decimalPoint().at(0).toLatin1();
    return units;
}

} // namespace

std::string TrackListOfDesign(A_APPL& appl) {
    C_VIRELDO& design = appl.Design;
    const TrackListUnits units = UnitsOf(appl);
    return BuildTrackListHtml(design.Design, design.View.Box, design.Zoom, units,
                              SupportsHtml(SupportsOf(design.Design, DesignHeights(appl)), units));
}

namespace {

// The Info page of a design: its track list with the car's lap times and the
// supports to buy under it.
TrackListPage InfoPage(T_DESIGN& design, const BoundingBox& box, float zoom,
                       const TrackListUnits& units, const CarPreset& car,
                       const SystemHeights& heights) {
    const std::string laps =
        LapTimesHtml(SimulateDesign(design, car.Values, heights.LevelMm), car.Name, units);
    const std::string supports = SupportsHtml(SupportsOf(design, heights), units);
    return BuildTrackListPage(design, box, zoom, units, laps + supports);
}

} // namespace

TrackListPage InfoPageOfDesign(A_APPL& appl) {
    C_VIRELDO& design = appl.Design;
    return InfoPage(design.Design, design.View.Box, design.Zoom, UnitsOf(appl), appl.RaceCar,
                    DesignHeights(appl));
}

std::string ReportFolder(const A_APPL& appl, std::string& why) {
    if (QFileInfo(QString::fromStdString(appl.ProgramDir)).isWritable())
        return appl.ProgramDir;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!data.isEmpty() && QDir().mkpath(data) && QFileInfo(data).isWritable())
        return QDir(data).absolutePath().toStdString() + "/";
    why = Texts::Fill(
        Texts::Mark("Cannot write the track list: neither %1 nor the user's data folder can be "
                    "written !"),
        {appl.ProgramDir});
    return std::string();
}

void RefreshInfoPage(A_APPL& appl) {
    // A hidden page waits: showing it writes the file afresh, and a large
    // design's list costs seconds to lay out.
    if (appl.CurrentTab != TAB_INFO)
        return;
    TrackListPage page = InfoPageOfDesign(appl);
    // A file of an older design still being written away must not land after this one.
    appl.InfoWriter->clear();
    appl.InfoWriter->waitForDone();
    // The page shows even when the file cannot be written: the user is told.
    WriteReportFile(appl, INFO_FILE, TrackListHtml(page));
    if (appl.Window)
        appl.Window->ShowInfoPage(std::move(page));
}

void WriteInfoFileAway(A_APPL& appl) {
    std::string why;
    const std::string folder = ReportFolder(appl, why);
    if (folder.empty())
        return; // the page says why when it shows
    // The window only copies; a large design's list takes a tenth of a second.
    const auto copy = std::make_shared<DesignCopy>(CopyWithBrand(appl.Design.Design));
    const BoundingBox box = appl.Design.View.Box;
    const float zoom = appl.Design.Zoom;
    const TrackListUnits units = UnitsOf(appl);
    const CarPreset car = appl.RaceCar;
    const SystemHeights heights = DesignHeights(appl);
    appl.InfoWriter->clear(); // a file asked for earlier and not yet begun is stale
    appl.InfoWriter->start([=, file = folder + INFO_FILE] {
        WriteFileAtomically(file,
                            TrackListHtml(InfoPage(*copy->Design, box, zoom, units, car, heights)));
    });
}

void FlushInfoFile(A_APPL& appl) {
    appl.InfoWriter->waitForDone();
}

void ShowTracklistCommand(A_APPL& appl) {
    if (appl.CurrentPanel() != &appl.Design) {
        ShowAppMessage(
            appl, Texts::Mark("Please set current tab panel to 'Design' to use this function!"));
        return;
    }
    const std::string folder = WriteReportFile(appl, TRACKLIST_FILE, TrackListOfDesign(appl));
    if (folder.empty())
        return;
    if (!SnapshotDesign(appl.Design, folder + SNAPSHOT_FILE))
        ShowAppError(appl,
                     Texts::Fill(Texts::Mark("Cannot write file %1 !"), {folder + SNAPSHOT_FILE}));
    const std::string page = folder + TRACKLIST_FILE;
    if (appl.Window && !appl.Window->OpenInBrowser(page))
        ShowAppMessage(appl,
                       Texts::Fill(Texts::Mark("No web browser opens the track list here. It is "
                                               "written to:\n%1"),
                                   {page}));
}
