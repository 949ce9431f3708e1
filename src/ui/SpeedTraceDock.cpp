/*
 * Provides a dock that charts the simulated speed along one closed track. Refresh simulates the
 * whole design with the race car's values, keeps the laps of closed tracks only and lists them.
 * ShowChosen passes the chosen laps and their lane colours to TSpeedTraceChart. The chart copies
 * them and repaints, or paints a plain background when no track is chosen. Refresh runs each time
 * the dock becomes visible.
 */
#include "SpeedTraceDock.h"

#include "app/Appl.h"
#include "app/LapCommands.h"
#include "i18n/Translate.h"
#include "render/RaceDraw.h"
#include "render/SpeedTrace.h"

#include <QComboBox>
#include <QPainter>
#include <QVBoxLayout>

TSpeedTraceDock::TSpeedTraceDock(A_APPL& appl, QWidget* parent)
    : QDockWidget(Texts::tr("Speed Trace"), parent), ApplRef(appl) {
    setObjectName("SpeedTraceDock");
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    TrackChoice = new QComboBox(body);
    TrackChoice->setObjectName("SpeedTraceTrack");
    layout->addWidget(TrackChoice);
    Chart = new TSpeedTraceChart(body);
    Chart->setObjectName("SpeedTraceChart");
    layout->addWidget(Chart, 1);
    setWidget(body);
    connect(TrackChoice, &QComboBox::currentIndexChanged, this, &TSpeedTraceDock::ShowChosen);
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            Refresh();
    });
}

void TSpeedTraceDock::Refresh() {
    const int kept = TrackChoice->currentIndex();
    Laps.clear();
    // Open tracks are dropped, so row i of the list is Laps[i].
    for (TrackLaps& track : SimulateDesign(ApplRef.Design.Design, ApplRef.RaceCar.Values,
                                           DesignHeights(ApplRef).LevelMm))
        if (track.Closed)
            Laps.push_back(std::move(track));
    // Keeps the rebuild from calling ShowChosen for each row; it runs once at the end.
    const QSignalBlocker quiet(TrackChoice);
    TrackChoice->clear();
    for (const TrackLaps& track : Laps)
        TrackChoice->addItem(Texts::tr("Track %1, car %2")
                                 .arg(track.Number)
                                 .arg(QString::fromLatin1(ApplRef.RaceCar.Name.c_str())));
    if (Laps.empty())
        TrackChoice->addItem(Texts::tr("No closed track"));
    // The earlier row is kept when it still exists. Otherwise the last row is chosen, or the
    // placeholder at 0 when there is no track.
    TrackChoice->setCurrentIndex(std::clamp(kept, 0, TrackChoice->count() - 1));
    ShowChosen();
}

void TSpeedTraceDock::ShowChosen() {
    const int index = TrackChoice->currentIndex();
    const bool valid = index >= 0 && index < static_cast<int>(Laps.size());
    // The colours stay default-constructed when there is no track. The chart then paints only its
    // background and never uses them.
    QColor colours[2];
    if (valid)
        CarColours(*ApplRef.DrawList, ApplRef.Design.Design.Tracks[Laps[index].Slot], colours);
    Chart->Show(valid ? &Laps[index] : nullptr, colours, ApplRef.Metric);
}

TSpeedTraceChart::TSpeedTraceChart(QWidget* parent) : QWidget(parent) {
    setMinimumSize(260, 180);
}

void TSpeedTraceChart::Show(const TrackLaps* track, const QColor colours[2], bool metric) {
    HasTrack = track != nullptr;
    // The laps are copied, so the chart does not depend on Laps staying as it is. With null, the
    // old copy stays but is not drawn.
    if (track)
        Track = *track;
    Colours[0] = colours[0];
    Colours[1] = colours[1];
    Metric = metric;
    update();
}

void TSpeedTraceChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (HasTrack)
        DrawSpeedTrace(painter, rect(), Track, Colours, Metric);
    else
        painter.fillRect(rect(), palette().window());
}
