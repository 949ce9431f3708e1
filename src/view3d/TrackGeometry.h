#pragma once
#include "scene3d/Mesh3D.h"

#include <QQuick3DGeometry>

// One mesh of the scene as the renderer takes it: positions, normals and
// colours of Vertex3D, 32-bit indices. An empty mesh is hidden.
class TrackGeometry : public QQuick3DGeometry {
    Q_OBJECT
    Q_PROPERTY(bool filled READ Filled NOTIFY filledChanged)
    Q_PROPERTY(bool castsShadows READ CastsShadows CONSTANT)
  public:
    // The floor casts none: a plane in its own shadow map shows as stripes.
    explicit TrackGeometry(bool castsShadows = true, QQuick3DObject* parent = nullptr);
    void SetMesh(const Mesh3D& mesh);
    bool Filled() const { return IsFilled; }
    bool CastsShadows() const { return Shadows; }
    // How often a mesh was handed to the renderer.
    int Uploads() const { return UploadCount; }
    int Triangles() const { return TriangleCount; }

  signals:
    void filledChanged();

  private:
    bool Shadows = true;
    bool IsFilled = false;
    int UploadCount = 0;
    int TriangleCount = 0;
};
