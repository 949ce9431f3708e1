#include "Scene3D.h"

#include "TrackGeometry.h"

// The QML scene lives in a static library: its resource is brought in by hand.
static void LoadSceneResource() {
    Q_INIT_RESOURCE(view3d);
}

Scene3D::Scene3D(QObject* parent) : QObject(parent) {
    LoadSceneResource();
    for (int slot = 0; slot < MAX_TRACKS; ++slot)
        Tracks.push_back(new TrackGeometry);
    Floor = new TrackGeometry;
}

Scene3D::~Scene3D() {
    // Geometries belong to no scene of their own: the view that showed them
    // is gone before the scene.
    for (TrackGeometry* geometry : Tracks)
        delete geometry;
    delete Floor;
}

std::vector<int> Scene3D::Update(T_DESIGN& design, const SystemHeights& heights, bool colorLanes,
                                 const F_FREEHAND& room, const F_FREEHAND& drawing) {
    const std::vector<int> laid = Kept.Update(design, heights, colorLanes, room, drawing);
    for (int slot : laid)
        Tracks[static_cast<size_t>(slot)]->SetMesh(Kept.Track(slot));
    if (Kept.FloorChanged())
        Floor->SetMesh(Kept.Floor());
    if (!laid.empty())
        emit cameraChanged(); // the clip planes follow the scene
    return laid;
}

const TrackGeometry& Scene3D::Geometry(int slot) const {
    return *Tracks[static_cast<size_t>(slot)];
}

const TrackGeometry& Scene3D::FloorGeometry() const {
    return *Floor;
}

void Scene3D::Fit(int width, int height) {
    Camera.Fit(Kept.LayoutBounds().Empty() ? Kept.Bounds() : Kept.LayoutBounds(), width, height);
    emit cameraChanged();
}

void Scene3D::Home(int width, int height) {
    Camera.Home(Kept.LayoutBounds().Empty() ? Kept.Bounds() : Kept.LayoutBounds(), width, height);
    emit cameraChanged();
}

void Scene3D::SetCars(const std::vector<CarPose3D>& cars, const std::vector<QColor>& colours,
                      float laneDistanceCm) {
    // A body a lane wide less a little, twice that long, a third as high;
    // the built-in cube measures 100 on each side.
    const float width = 0.7f * laneDistanceCm;
    const QVector3D size(width / 100, width * 0.45f / 100, width * 2.1f / 100);
    QVariantList bodies;
    for (size_t i = 0; i < cars.size(); ++i) {
        const Point3D& p = cars[i].Position;
        QVariantMap body;
        body["position"] = QVector3D(p.X, p.Y + width * 0.45f / 2, p.Z);
        body["turn"] = BodyTurnDeg(cars[i].Heading);
        body["color"] = i < colours.size() ? colours[i] : QColor(Qt::red);
        body["size"] = size;
        bodies.append(body);
    }
    CarBodies = bodies;
    emit carsChanged();
}

QList<QObject*> Scene3D::Geometries() const {
    QList<QObject*> all{Floor};
    for (TrackGeometry* geometry : Tracks)
        all.append(geometry);
    return all;
}

QVector3D Scene3D::CameraPosition() const {
    const Point3D p = Camera.Position();
    return {p.X, p.Y, p.Z};
}

QVector3D Scene3D::CameraRotation() const {
    const Point3D r = Camera.EulerRotation();
    return {r.X, r.Y, r.Z};
}

float Scene3D::ClipNear() const {
    return Camera.NearPlane(Kept.Bounds());
}

float Scene3D::ClipFar() const {
    return Camera.FarPlane(Kept.Bounds());
}
