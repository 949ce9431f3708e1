#pragma once
#include "scene3d/OrbitCamera.h"
#include "scene3d/RaceCamera.h"
#include "scene3d/SceneMeshes.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QVector3D>
#include <array>
#include <optional>
#include <vector>

class TrackGeometry;

// The 3D view's scene as its QML reads it: a geometry per track slot and
// one for the floor, and the camera. Each update hands the renderer only
// the meshes that changed. A small layout shows in full; in a large one a
// track near the camera shows in full, one far away as its road alone, so
// that the largest design stays quick to turn.
class Scene3D : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> meshes READ Geometries CONSTANT)
    Q_PROPERTY(QVector3D cameraPosition READ CameraPosition NOTIFY cameraChanged)
    Q_PROPERTY(QVector3D cameraRotation READ CameraRotation NOTIFY cameraChanged)
    Q_PROPERTY(float clipNear READ ClipNear NOTIFY cameraChanged)
    Q_PROPERTY(float clipFar READ ClipFar NOTIFY cameraChanged)
    Q_PROPERTY(float fieldOfView READ FieldOfView NOTIFY cameraChanged)
    Q_PROPERTY(QVariantList cars READ Cars NOTIFY carsChanged)
  public:
    explicit Scene3D(QObject* parent = nullptr);
    ~Scene3D() override;

    // Lays again what the design's change touched; the slots laid. The
    // design and layers must outlive the scene or its next update: a camera
    // move lays the tracks it brings near in full.
    std::vector<int> Update(T_DESIGN& design, const SystemHeights& heights, bool colorLanes,
                            const F_FREEHAND& room, const F_FREEHAND& drawing);
    const SceneMeshes& Meshes() const { return Kept; }
    const TrackGeometry& Geometry(int slot) const;
    const TrackGeometry& FloorGeometry() const;

    OrbitCamera Camera;
    // After a change of Camera: the view follows, and the tracks it came
    // near show in full.
    void CameraMoved();
    // Whether a track shows in full (else as its road alone).
    bool ShowsInFull(int slot) const { return ShownNear[static_cast<size_t>(slot)]; }
    void Fit(int width, int height);
    void Home(int width, int height);

    // The race's cars as simple bodies in their colours, sized for lanes that
    // far apart (cm); none when the race stops.
    void SetCars(const std::vector<CarPose3D>& cars, const std::vector<QColor>& colours,
                 float laneDistanceCm);
    QVariantList Cars() const { return CarBodies; }

    QList<QObject*> Geometries() const;
    QVector3D CameraPosition() const;
    QVector3D CameraRotation() const;
    float ClipNear() const;
    float ClipFar() const;
    float FieldOfView() const { return Camera.FieldOfViewDeg; }

  signals:
    void cameraChanged();
    void carsChanged();

  private:
    struct Source {
        T_DESIGN* Design;
        SystemHeights Heights;
        bool ColorLanes;
        const F_FREEHAND* Room;
        const F_FREEHAND* Drawing;
    };
    std::vector<bool> NearSlots() const;
    // Lays in full the tracks near the camera; hands over what changed.
    void Show(const std::vector<int>& farLaid, const std::vector<bool>& near);
    SceneMeshes Kept; // every track as its road alone, and the floor
    SceneMeshes Near; // the tracks near the camera in full
    std::optional<Source> Last;
    std::array<bool, MAX_TRACKS> ShownNear{}; // which mesh each geometry holds
    std::vector<TrackGeometry*> Tracks;       // by slot
    TrackGeometry* Floor = nullptr;
    QVariantList CarBodies;
};

// The QML scene of the 3D view, which reads a Scene3D named "layoutScene" (a View3D has a "scene"
// of its own).
inline const char* const SCENE_3D_QML = "qrc:/view3d/Scene3D.qml";
