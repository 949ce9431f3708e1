#pragma once
#include "scene3d/Mesh3D.h"

#include <QQuick3DGeometry>

// One mesh of the scene as the renderer takes it: positions, normals and
// colours of Vertex3D, 32-bit indices. An empty mesh is hidden.
class TrackGeometry : public QQuick3DGeometry {
    Q_OBJECT
    Q_PROPERTY(bool filled READ Filled NOTIFY filledChanged)
  public:
    explicit TrackGeometry(QQuick3DObject* parent = nullptr);
    void SetMesh(const Mesh3D& mesh);
    bool Filled() const { return IsFilled; }
    // How often a mesh was handed to the renderer.
    int Uploads() const { return UploadCount; }
    int Triangles() const { return TriangleCount; }

  signals:
    void filledChanged();

  private:
    bool IsFilled = false;
    int UploadCount = 0;
    int TriangleCount = 0;
};
