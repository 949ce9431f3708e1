/*
 * Carries one Mesh3D to Qt Quick 3D. The constructor declares the interleaved vertex layout once.
 * SetMesh copies the vertex and index bytes, updates the bounds and counters, asks for a redraw
 * and signals when the mesh turns empty or filled.
 */
#include "TrackGeometry.h"

#include <QVector3D>

TrackGeometry::TrackGeometry(bool castsShadows, QQuick3DObject* parent)
    : QQuick3DGeometry(parent), Shadows(castsShadows) {
    // One vertex is one Vertex3D. Position, normal and colour are float fields read at the offsets
    // of X, NX and R, and the indices are 32-bit to match Mesh3D's uint32_t.
    setStride(sizeof(Vertex3D));
    setPrimitiveType(PrimitiveType::Triangles);
    addAttribute(Attribute::PositionSemantic, offsetof(Vertex3D, X), Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, offsetof(Vertex3D, NX), Attribute::F32Type);
    addAttribute(Attribute::ColorSemantic, offsetof(Vertex3D, R), Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
}

void TrackGeometry::SetMesh(const Mesh3D& mesh) {
    setVertexData(QByteArray(reinterpret_cast<const char*>(mesh.Vertices.data()),
                             static_cast<qsizetype>(mesh.Vertices.size() * sizeof(Vertex3D))));
    setIndexData(QByteArray(reinterpret_cast<const char*>(mesh.Indices.data()),
                            static_cast<qsizetype>(mesh.Indices.size() * sizeof(uint32_t))));
    // An empty mesh keeps the previous bounds.
    if (!mesh.Empty())
        setBounds(QVector3D(mesh.Bounds.Min.X, mesh.Bounds.Min.Y, mesh.Bounds.Min.Z),
                  QVector3D(mesh.Bounds.Max.X, mesh.Bounds.Max.Y, mesh.Bounds.Max.Z));
    // Each call counts as an upload, an empty mesh included.
    ++UploadCount;
    TriangleCount = mesh.TriangleCount();
    update();
    // Signals only when the mesh changes between empty and filled.
    if (IsFilled != !mesh.Empty()) {
        IsFilled = !mesh.Empty();
        emit filledChanged();
    }
}
