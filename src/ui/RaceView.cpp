/*
 * Drives the race animation on the design canvas. Begin starts the Race model, picks one lane
 * colour per entrant and starts a frame timer. Each timeout advances the model by the real time
 * measured since the last frame, then calls Frame. Frame builds the next scene, repaints only the
 * region covering the old and the new scene, and keeps the new one in Shown for Draw to paint.
 * Halt stops the timer and the model and clears whatever is still drawn.
 */
#include "RaceView.h"

#include "app/Appl.h"
#include "app/LapCommands.h"
#include "base/UiText.h"
#include "edit/CanvasPanel.h"

#include <QPainter>

namespace {

constexpr int FRAME_MS = 16; // about the display's rate

} // namespace

TRaceView::TRaceView(A_APPL& appl, TCanvasPanel& canvas, QObject* parent)
    : QObject(parent), ApplRef(appl), Canvas(canvas) {
    Timer.setTimerType(Qt::PreciseTimer);
    // 16 ms gives about 60 frames a second. The precise timer type keeps the intervals close to
    // that.
    Timer.setInterval(FRAME_MS);
    connect(&Timer, &QTimer::timeout, this, [this] {
        // restart returns the milliseconds since the last start and resets the clock, so 17 ms
        // gives 0.017 s. Late frames therefore move the cars further, and the race keeps pace with
        // real time.
        const double seconds = Clock.restart() / 1000.0;
        Tick(seconds);
    });
}

bool TRaceView::Start() {
    if (Begin())
        return true;
    ShowAppMessage(ApplRef,
                   Texts::Mark("No track to race on: the race view needs a closed track."));
    return false;
}

bool TRaceView::Restart() {
    return Begin();
}

bool TRaceView::Begin() {
    // Halting first means a restart never leaves a second timer run or an old scene behind.
    Halt(); // a restart: the button stays down
    T_DESIGN& design = ApplRef.Design.Design;
    if (!Model.Start(design, ApplRef.RaceCar.Values, DesignHeights(ApplRef).LevelMm))
        return false;
    Colours.clear();
    for (const RaceCar& car : Model.Entrants()) {
        QColor lanes[2];
        CarColours(*ApplRef.DrawList, design.Tracks[car.Slot], lanes);
        // Colours follows the order of Model.Entrants, one entry per car, taking that car's lane
        // from its track's two lane colours.
        Colours.push_back(lanes[car.Lane]);
    }
    // The first frame is drawn before the clock starts, so the first tick measures from the start
    // of the race.
    Frame();
    Clock.start();
    Timer.start();
    return true;
}

void TRaceView::Stop() {
    const bool wasRunning = Model.Running();
    Halt();
    // Stopped runs only when a race was actually running, so stopping an idle view has no effect
    // on the button.
    if (wasRunning && Stopped)
        Stopped();
}

void TRaceView::Halt() {
    Timer.stop();
    Model.Stop();
    // Skipped when no cars are shown, so halting an idle view repaints nothing.
    if (!Shown.Cars.empty())
        Frame(); // the cars and the board go
}

void TRaceView::Tick(double seconds) {
    Model.Advance(seconds);
    Frame();
}

void TRaceView::Frame() {
    const C_VIRELDO& design = ApplRef.Design;
    const CanvasMapping mapping{design.OriginX(), design.OriginY(), design.Zoom};
    RaceScene next = SceneOf(Model, Colours, mapping);
    const QRegion dirty = FrameRegion(Shown, next, design.Zoom, Canvas.font());
    Shown = std::move(next);
    Canvas.update(dirty);
}

void TRaceView::Draw(QPainter& painter) const {
    if (!Shown.Cars.empty())
        DrawRace(painter, Shown, ApplRef.Design.Zoom);
}
