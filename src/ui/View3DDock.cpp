#include "View3DDock.h"

#include "app/Appl.h"
#include "app/DesignCommands.h"
#include "app/LapCommands.h"
#include "i18n/Translate.h"
#include "view3d/Scene3D.h"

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
constexpr int WHEEL_NOTCH = 120;

} // namespace

TView3DWidget::TView3DWidget(Scene3D& scene, QWidget* parent)
    : QQuickWidget(parent), SceneRef(scene) {
    setObjectName("View3DCanvas");
    setFocusPolicy(Qt::StrongFocus);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    rootContext()->setContextProperty("layoutScene", &scene);
    setSource(QUrl(SCENE_3D_QML));
    setMinimumSize(200, 150);
}

void TView3DWidget::resizeEvent(QResizeEvent* event) {
    QQuickWidget::resizeEvent(event);
    if (!Moved)
        SceneRef.Home(width(), height());
}

void TView3DWidget::mousePressEvent(QMouseEvent* event) {
    Moved = true;
    Last = event->position().toPoint();
    Panning = event->button() == Qt::MiddleButton ||
              (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier));
    Dragging = event->button() == Qt::LeftButton || Panning;
    setFocus();
}

void TView3DWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!Dragging)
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
    const float notches = static_cast<float>(event->angleDelta().y()) / WHEEL_NOTCH;
    if (notches == 0.0f)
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
    row->addWidget(FitButton);
    row->addWidget(HomeButton);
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
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            Refresh();
    });
}

void TView3DDock::MakeView() {
    // Made when first shown: the scene's engine costs a start-up nothing.
    View = new TView3DWidget(*Scene, widget());
    View->setToolTip(Texts::tr("Drag to turn, wheel to zoom, middle-drag or Shift-drag to move"));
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
    if (!Placed && !Scene->Meshes().LayoutBounds().Empty()) {
        Scene->Home(std::max(View->width(), 1), std::max(View->height(), 1));
        Placed = true;
    }
}

void TView3DDock::SaveImage() {
    const std::string layout = ProposedName(ApplRef, ApplRef.Design.Design.FileName, "png");
    const std::string proposed = layout.substr(0, layout.size() - 4) + "-3d.png";
    const std::string name = ApplRef.Dialogs().SaveFile(
        {Texts::Mark("Save 3D View as Image"), Texts::Mark("PNG picture|*.png|JPEG picture|*.jpg"),
         "png", DialogFolder(ApplRef), proposed});
    if (name.empty())
        return;
    QString target = QString::fromLocal8Bit(name.c_str());
    const QString ext = QFileInfo(target).suffix().toLower();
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
    ApplRef.LastUsedPath = FolderOf(target.toLocal8Bit().toStdString());
}
