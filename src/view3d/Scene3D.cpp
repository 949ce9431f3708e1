#include "Scene3D.h"

#include "TrackGeometry.h"

#include <algorithm>
#include <cmath>

// The QML scene lives in a static library: its resource is brought in by hand.
static void LoadSceneResource() {
    Q_INIT_RESOURCE(view3d);
}

Scene3D::Scene3D(QObject* parent) : QObject(parent) {
    LoadSceneResource();
    for (int slot = 0; slot < MAX_TRACKS; ++slot)
        Tracks.push_back(new TrackGeometry);
    Floor = new TrackGeometry(false);
}

Scene3D::~Scene3D() {
    // Geometries belong to no scene of their own: the view that showed them
    // is gone before the scene.
    for (TrackGeometry* geometry : Tracks)
        delete geometry;
    delete Floor;
}

namespace {

// Beyond this a slot (0.8 cm) is less than a pixel of an 800-pixel view.
constexpr float NEAR_CM = 800.0f;
// A layout whose roads alone come to fewer triangles than this is drawn in
// full wherever the camera is: some 400,000 triangles in all, quick to turn.
constexpr int FULL_DETAIL_ROAD_TRIANGLES = 40000;

float DistanceToBox(const Point3D& p, const Box3D& box) {
    const float dx = std::max({box.Min.X - p.X, 0.0f, p.X - box.Max.X});
    const float dy = std::max({box.Min.Y - p.Y, 0.0f, p.Y - box.Max.Y});
    const float dz = std::max({box.Min.Z - p.Z, 0.0f, p.Z - box.Max.Z});
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

std::vector<int> Scene3D::Update(T_DESIGN& design, const SystemHeights& heights, bool colorLanes,
                                 const F_FREEHAND& room, const F_FREEHAND& drawing) {
    const std::vector<int> laid =
        Kept.Update(design, heights, colorLanes, room, drawing, MeshDetail::RoadOnly);
    Last = Source{&design, heights, colorLanes, &room, &drawing};
    Show(laid, NearSlots());
    if (Kept.FloorChanged())
        Floor->SetMesh(Kept.Floor());
    if (!laid.empty())
        emit cameraChanged(); // the clip planes follow the scene
    return laid;
}

std::vector<bool> Scene3D::NearSlots() const {
    std::vector<bool> near(MAX_TRACKS, false);
    int roads = 0;
    for (int slot = 0; slot < MAX_TRACKS; ++slot)
        roads += Kept.Track(slot).TriangleCount();
    const bool small = roads < FULL_DETAIL_ROAD_TRIANGLES;
    const Point3D eye = Camera.Position();
    for (int slot = 0; slot < MAX_TRACKS; ++slot) {
        const Box3D& box = Kept.Track(slot).Bounds;
        near[static_cast<size_t>(slot)] =
            !box.Empty() && (small || DistanceToBox(eye, box) < NEAR_CM);
    }
    return near;
}

void Scene3D::Show(const std::vector<int>& farLaid, const std::vector<bool>& near) {
    if (!Last)
        return;
    const std::vector<int> nearLaid =
        Near.Update(*Last->Design, Last->Heights, Last->ColorLanes, *Last->Room, *Last->Drawing,
                    MeshDetail::Full, near);
    auto laid = [](const std::vector<int>& list, int slot) {
        return std::find(list.begin(), list.end(), slot) != list.end();
    };
    for (int slot = 0; slot < MAX_TRACKS; ++slot) {
        const size_t at = static_cast<size_t>(slot);
        const bool full = near[at];
        if (full == ShownNear[at] && !laid(full ? nearLaid : farLaid, slot))
            continue;
        Tracks[at]->SetMesh(full ? Near.Track(slot) : Kept.Track(slot));
        ShownNear[at] = full;
    }
}

void Scene3D::CameraMoved() {
    const std::vector<bool> near = NearSlots();
    if (Last && !std::equal(near.begin(), near.end(), ShownNear.begin()))
        Show({}, near);
    emit cameraChanged();
}

const TrackGeometry& Scene3D::Geometry(int slot) const {
    return *Tracks[static_cast<size_t>(slot)];
}

const TrackGeometry& Scene3D::FloorGeometry() const {
    return *Floor;
}

void Scene3D::Fit(int width, int height) {
    Camera.Fit(Kept.LayoutBounds().Empty() ? Kept.Bounds() : Kept.LayoutBounds(), width, height);
    CameraMoved();
}

void Scene3D::Home(int width, int height) {
    Camera.Home(Kept.LayoutBounds().Empty() ? Kept.Bounds() : Kept.LayoutBounds(), width, height);
    CameraMoved();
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
