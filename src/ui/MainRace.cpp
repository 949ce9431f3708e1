/*
 * Adds the lap-time views to the View menu: the car settings, the speed trace and side view docks
 * at the bottom, the 3D view dock at the right, and the race with its speed box. Each dock starts
 * hidden and is shown through its own toggle action. RefreshLapViews refreshes only the visible
 * views and restarts a running race. StopRace lets Escape and tab changes end a race.
 */
#include "Main.h"

#include "Icons.h"
#include "LayoutCheckDock.h"
#include "RaceView.h"
#include "SideViewDock.h"
#include "SpeedTraceDock.h"
#include "View3DDock.h"
#include "app/Appl.h"
#include "app/LapCommands.h"
#include "edit/CanvasPanel.h"
#include "i18n/Translate.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QToolBar>

// The lap times in the window: the car, the speed trace and the race view.
void TMainForm::BuildLapActions(QMenu* view) {
    QAction* car = NewAction("CarMenu", Texts::tr("C&ar..."), nullptr);
    connect(car, &QAction::triggered, this, [this] { CarCommand(ApplRef); });
    view->addAction(car);

    SpeedTrace = new TSpeedTraceDock(ApplRef, this);
    addDockWidget(Qt::BottomDockWidgetArea, SpeedTrace); // wide: distance runs sideways
    SpeedTrace->hide();
    QAction* trace = SpeedTrace->toggleViewAction();
    trace->setObjectName("SpeedTraceMenu");
    trace->setText(Texts::tr("Speed &Trace"));
    view->addAction(trace);

    SideView = new TSideViewDock(ApplRef, this);
    addDockWidget(Qt::BottomDockWidgetArea, SideView); // wide: distance runs sideways
    SideView->hide();
    QAction* side = SideView->toggleViewAction();
    side->setObjectName("SideViewMenu");
    side->setText(Texts::tr("Side &View"));
    view->addAction(side);

    View3D = new TView3DDock(ApplRef, this);
    addDockWidget(Qt::RightDockWidgetArea, View3D);
    View3D->hide();
    QAction* view3d = View3D->toggleViewAction();
    view3d->setObjectName("View3DMenu");
    view3d->setText(Texts::tr("&3D View"));
    view3d->setShortcut(QKeySequence(Qt::Key_F10));
    view->addAction(view3d);

    // The race view draws on the track canvas and is used by its overlay, so it has to exist
    // before the canvas is first painted.
    Racing = new TRaceView(ApplRef, *TrackCanvas, this);
    RaceAction = NewAction("RaceMenu", Texts::tr("&Race"), "race");
    RaceAction->setCheckable(true);
    RaceAction->setShortcut(QKeySequence(Qt::Key_F9));
    RaceAction->setToolTip(
        Texts::tr("Race: a car on every lane at its estimated speed (Escape stops)"));
    view->addAction(RaceAction);
    // Checking the action starts the race, and if Start fails the check is taken back. Unchecking
    // it stops the race.
    connect(RaceAction, &QAction::triggered, this, [this](bool on) {
        if (!on)
            Racing->Stop();
        else if (!Racing->Start())
            RaceAction->setChecked(false);
    });
    // However a race ends, Stopped clears the check, so the button always shows whether a race is
    // running.
    Racing->Stopped = [this] { RaceAction->setChecked(false); };
    View3D->SetRace(Racing);

    RaceSpeed = new QDoubleSpinBox(this);
    RaceSpeed->setObjectName("RaceSpeed");
    // The factor starts at 1.0 and moves in steps of 0.1, shown with one decimal, between
    // RACE_SLOWEST and RACE_FASTEST. Each change goes straight to the race view.
    RaceSpeed->setRange(RACE_SLOWEST, RACE_FASTEST);
    RaceSpeed->setSingleStep(0.1);
    RaceSpeed->setDecimals(1);
    RaceSpeed->setValue(1.0);
    RaceSpeed->setSuffix("x");
    RaceSpeed->setToolTip(Texts::tr("Speed of the race view: 0.1x to 4x real time"));
    connect(RaceSpeed, &QDoubleSpinBox::valueChanged, this,
            [this](double factor) { Racing->SetSpeedFactor(factor); });
    // Without a toolbar named FileToolbar, the race is reached only from the menu and the speed
    // box is placed nowhere.
    if (auto* bar = findChild<QToolBar*>("FileToolbar")) {
        bar->addAction(RaceAction);
        bar->addWidget(RaceSpeed);
    }
}

// What shows lap times follows a new design or car; a running race restarts
// on the new lanes.
void TMainForm::RefreshLapViews() {
    // Hidden views are skipped and refresh only when shown again.
    if (LayoutCheck && LayoutCheck->isVisible())
        LayoutCheck->Refresh();
    if (SpeedTrace && SpeedTrace->isVisible())
        SpeedTrace->Refresh();
    if (SideView && SideView->isVisible())
        SideView->Refresh();
    if (View3D && View3D->isVisible())
        View3D->Refresh();
    // If a running race cannot restart on the new lanes, the race action is unchecked.
    if (Racing && Racing->Running() && !Racing->Restart())
        RaceAction->setChecked(false);
}

// Escape stops a race before it leaves any editing.
bool TMainForm::StopRace() {
    // Returns true only when a race was running and has just been stopped. Callers go on with
    // their own work on false, as Cancel does.
    if (!Racing || !Racing->Running())
        return false;
    Racing->Stop();
    return true;
}
