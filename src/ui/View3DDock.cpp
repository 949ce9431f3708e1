/*
 * Shows the design in 3D and follows a running race. TView3DWidget turns mouse, wheel and keys
 * into camera moves on a Scene3D it shares with the dock. The dock builds the button row and
 * creates that widget on its first Refresh. It refreshes the scene from the application's design
 * each time it becomes visible. While it shows and a race is set, a timer calls FollowRace to
 * place the cars and, outside orbit mode, put the camera behind or inside one. The dock parents
 * the scene and deletes the view first.
 */
#include "View3DDock.h"

#include "RaceView.h"
#include "app/Appl.h"
#include "app/DesignCommands.h"
#include "app/LapCommands.h"
#include "i18n/Translate.h"
#include "view3d/Scene3D.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QMouseEvent>
#include <QPushButton>
#include <QQmlContext>
#include <QSaveFile>
#include <QVBoxLayout>
#include <cmath>

namespace {

// A wheel notch moves the camera this share of the way to the pointer.
constexpr float ZOOM_PER_NOTCH = 0.85f;
// One standard wheel notch in Qt's angleDelta units.
constexpr int WHEEL_NOTCH = 120;
// About 30 race frames a second.
constexpr int RACE_FRAME_MS = 33;

} // namespace

TView3DWidget::TView3DWidget(Scene3D& scene, QWidget* parent)
    : QQuickWidget(parent), SceneRef(scene) {
    setObjectName("View3DCanvas");
    setFocusPolicy(Qt::StrongFocus);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    // Set before setSource so that the scene already exists under this name when the QML loads.
    rootContext()->setContextProperty("layoutScene", &scene);
    setSource(QUrl(SCENE_3D_QML));
    setMinimumSize(200, 150);
}

void TView3DWidget::resizeEvent(QResizeEvent* event) {
    QQuickWidget::resizeEvent(event);
    // Until the first press or zoom, every resize reframes the start view for the new size.
    if (!Moved)
        SceneRef.Home(width(), height());
}

void TView3DWidget::mousePressEvent(QMouseEvent* event) {
    // Any press, even one with no drag, ends the start view's following of later resizes.
    Moved = true;
    Last = event->position().toPoint();
    // A right press neither pans nor orbits, because Dragging stays false for it.
    Panning = event->button() == Qt::MiddleButton ||
              (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier));
    Dragging = event->button() == Qt::LeftButton || Panning;
    setFocus();
}

void TView3DWidget::mouseMoveEvent(QMouseEvent* event) {
    // Outside orbit mode the race camera owns the view, so drags are ignored, though the press has
    // already set Moved.
    if (!Dragging || !Free)
        return;
    const QPoint at = event->position().toPoint();
    const QPoint delta = at - Last;
    Last = at;
    if (Panning)
        SceneRef.Camera.Pan(static_cast<float>(delta.x()), static_cast<float>(delta.y()), height());
    else
        SceneRef.Camera.Orbit(static_cast<float>(delta.x()), static_cast<float>(delta.y()));
    SceneRef.CameraMoved();
}

void TView3DWidget::mouseReleaseEvent(QMouseEvent*) {
    Dragging = Panning = false;
}

void TView3DWidget::wheelEvent(QWheelEvent* event) {
    // Example: a delta of 240 is 2 notches, a factor of 0.85² = 0.7225, moving in. A delta of −120
    // gives 0.85⁻¹ ≈ 1.18, moving out. Small touchpad deltas give fractions of a notch.
    const float notches = static_cast<float>(event->angleDelta().y()) / WHEEL_NOTCH;
    if (notches == 0.0f || !Free)
        return;
    Moved = true;
    // Toward the floor under the pointer; above the horizon, toward the middle.
    Point3D toward = SceneRef.Camera.Target;
    const QPointF at = event->position();
    SceneRef.Camera.PlaneAt(static_cast<float>(at.x()), static_cast<float>(at.y()), width(),
                            height(), 0.0f, toward);
    SceneRef.Camera.ZoomToward(toward, std::pow(ZOOM_PER_NOTCH, notches));
    SceneRef.CameraMoved();
}

void TView3DWidget::keyPressEvent(QKeyEvent* event) {
    // Only F and Home are handled here; any other key goes to the base class.
    if (event->key() == Qt::Key_F)
        SceneRef.Fit(width(), height());
    else if (event->key() == Qt::Key_Home)
        SceneRef.Home(width(), height());
    else
        QQuickWidget::keyPressEvent(event);
}

TView3DDock::TView3DDock(A_APPL& appl, QWidget* parent)
    : QDockWidget(Texts::tr("3D View"), parent), ApplRef(appl) {
    setObjectName("View3DDock");
    Scene = new Scene3D(this);
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    auto* row = new QHBoxLayout;
    FitButton = new QPushButton(Texts::tr("Fit"), body);
    FitButton->setObjectName("View3DFit");
    FitButton->setToolTip(Texts::tr("The whole layout in view (F)"));
    HomeButton = new QPushButton(Texts::tr("Start View"), body);
    HomeButton->setObjectName("View3DHome");
    HomeButton->setToolTip(Texts::tr("From the front, the whole layout in view (Home)"));
    ViewFrom = new QComboBox(body);
    ViewFrom->setObjectName("View3DFrom");
    ViewFrom->addItems({Texts::tr("Orbit"), Texts::tr("Chase car"), Texts::tr("Driver's eye")});
    ViewFrom->setToolTip(
        Texts::tr("While the race runs, follow a car from behind or from its seat"));
    FollowedCar = new QComboBox(body);
    FollowedCar->setObjectName("View3DCar");
    row->addWidget(FitButton);
    row->addWidget(HomeButton);
    row->addWidget(ViewFrom);
    row->addWidget(FollowedCar);
    row->addStretch(1);
    layout->addLayout(row);
    setWidget(body);
    connect(FitButton, &QPushButton::clicked, this, [this] {
        if (View)
            Scene->Fit(View->width(), View->height());
    });
    connect(HomeButton, &QPushButton::clicked, this, [this] {
        if (View)
            Scene->Home(View->width(), View->height());
    });
    // Edits made while the dock was hidden show up on the next showing. Race frames run only while
    // the dock is visible and a race is set.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            Refresh();
        if (visible && RaceRef)
            RaceFrames.start(RACE_FRAME_MS);
        else
            RaceFrames.stop();
    });
    // Orbit mode (index 0) hands the camera back to the user and resets it to the start view. The
    // follow modes lock out mouse control so that FollowRace can place the camera.
    connect(ViewFrom, &QComboBox::currentIndexChanged, this, [this](int mode) {
        if (View)
            View->Free = mode == 0;
        if (mode == 0 && View)
            Scene->Home(View->width(), View->height());
    });
    connect(&RaceFrames, &QTimer::timeout, this, &TView3DDock::FollowRace);
}

void TView3DDock::SetRace(const TRaceView* race) {
    // Only stored: the frame timer is started by the visibility handler, and FollowRace reads this
    // pointer on each frame.
    RaceRef = race;
}

void TView3DDock::ListCars() {
    // Called from FollowRace after its null check, so RaceRef is set here.
    const Race& race = RaceRef->Racing();
    FollowedCar->clear();
    T_DESIGN& design = ApplRef.Design.Design;
    // Both tables are cleared and indexed by the car's slot, not by entrant order, so two cars of
    // one track share an entry.
    Profiles.assign(MAX_TRACKS, TrackProfile{});
    LaneDistances.assign(MAX_TRACKS, 0.0f);
    for (const RaceCar& car : race.Entrants()) {
        FollowedCar->addItem(Texts::tr("Track %1 lane %2").arg(car.TrackNumber).arg(car.Lane + 1));
        const size_t slot = static_cast<size_t>(car.Slot);
        T_TRACK& track = design.Tracks[slot];
        // Races run on closed tracks only.
        Profiles[slot] = ProfileOf(track, true, DesignHeights(ApplRef).LevelMm);
        // The lane distance comes from the first part with a positive value. Once one is set,
        // later cars on the same slot keep it.
        for (int i = 0; i < track.PartCount && LaneDistances[slot] <= 0.0f; ++i)
            LaneDistances[slot] = track.Parts[i].Def->LaneDistance;
    }
    // FollowRace lists the cars again only when the number of entrants changes.
    CarsListed = race.Entrants().size();
}

void TView3DDock::FollowRace() {
    if (!View || !RaceRef)
        return;
    const Race& race = RaceRef->Racing();
    if (!race.Running()) {
        // When a race stops, the cars and the car list are cleared once. CarsListed at 0 keeps
        // this from repeating on every frame.
        if (CarsListed > 0) {
            Scene->SetCars({}, {}, 0.0f);
            FollowedCar->clear();
            CarsListed = 0;
        }
        return;
    }
    if (CarsListed != race.Entrants().size())
        ListCars();
    const std::vector<CarState> states = race.States();
    std::vector<CarPose3D> poses;
    std::vector<QColor> colours;
    for (size_t i = 0; i < states.size(); ++i) {
        const size_t slot = static_cast<size_t>(race.Entrants()[i].Slot);
        // States and entrants are taken to share their order, so entrant i's slot chooses the
        // profile for state i.
        poses.push_back(CarPoseOf(states[i].Spot, Profiles[slot]));
        const auto& marks = RaceRef->Scene().Cars;
        // A car without a mark in the race view is drawn red.
        colours.push_back(i < marks.size() ? marks[i].Colour : QColor(Qt::red));
    }
    // With no car chosen, the combo's index of −1 is clamped to the first car.
    const int followed = std::clamp(FollowedCar->currentIndex(), 0, int(poses.size()) - 1);
    const size_t slot = static_cast<size_t>(race.Entrants()[size_t(followed)].Slot);
    Scene->SetCars(poses, colours, LaneDistances[slot]);
    if (ViewFrom->currentIndex() == 0)
        return;
    // Index 1 is the chase view; any other follow index is the driver's eye.
    const CameraMode mode = ViewFrom->currentIndex() == 1 ? CameraMode::Chase : CameraMode::Driver;
    Scene->Camera = FollowCamera(poses[size_t(followed)], mode, LaneDistances[slot]);
    Scene->CameraMoved();
}

void TView3DDock::MakeView() {
    // Made when first shown: the scene's engine costs a start-up nothing.
    View = new TView3DWidget(*Scene, widget());
    // The view takes the mode that was chosen before it existed.
    View->Free = ViewFrom->currentIndex() == 0;
    View->setToolTip(Texts::tr("Drag to turn, wheel to zoom, middle-drag or Shift-drag to move"));
    // A stretch of 1 gives the view all the height below the button row.
    static_cast<QVBoxLayout*>(widget()->layout())->addWidget(View, 1);
}

TView3DDock::~TView3DDock() {
    delete View; // before the scene it shows
    View = nullptr;
}

void TView3DDock::Refresh() {
    if (!View)
        MakeView();
    Scene->Update(ApplRef.Design.Design, DesignHeights(ApplRef), ApplRef.Design.ColorLanes,
                  ApplRef.Room.Layer, ApplRef.Design.Freehand);
    // The first time the layout has any extent, the camera is put at the start view, once. The max
    // with 1 guards a view that has no size yet.
    if (!Placed && !Scene->Meshes().LayoutBounds().Empty()) {
        Scene->Home(std::max(View->width(), 1), std::max(View->height(), 1));
        Placed = true;
    }
}

void TView3DDock::SaveImage() {
    const std::string layout = ProposedName(ApplRef, ApplRef.Design.Design.FileName, "png");
    // Drops the last four characters and adds "-3d.png". For example, "oval.png" becomes
    // "oval-3d.png".
    const std::string proposed = layout.substr(0, layout.size() - 4) + "-3d.png";
    const std::string name = ApplRef.Dialogs().SaveFile(
        {Texts::Mark("Save 3D View as Image"), Texts::Mark("PNG picture|*.png|JPEG picture|*.jpg"),
         "png", DialogFolder(ApplRef), proposed});
    if (name.empty())
        return;
    QString target = QString::fromLocal8Bit(name.c_str());
    const QString ext = QFileInfo(target).suffix().toLower();
    // Any other ending gets ".png" added, so "plan.bmp" becomes "plan.bmp.png".
    if (ext != "png" && ext != "jpg" && ext != "jpeg")
        target += ".png";
    // Written beside the old file and put in its place only when complete.
    QSaveFile file(target);
    if (!View)
        Refresh();
    const QImage picture = View->grabFramebuffer();
    if (picture.isNull() || !file.open(QIODevice::WriteOnly) ||
        !picture.save(&file, QFileInfo(target).suffix().toUpper().toLatin1().constData()) ||
        !file.commit()) {
        ShowAppError(ApplRef, Texts::Fill(Texts::Mark("Cannot write file %1 !"),
                                          {target.toLocal8Bit().toStdString()}));
        return;
    }
    // The folder is remembered only after a successful write.
    ApplRef.LastUsedPath = FolderOf(target.toLocal8Bit().toStdString());
}
