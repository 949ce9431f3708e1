import QtQuick
import QtQuick3D

// The layout in 3D: every mesh of the scene in its vertex colours, a sun
// that casts soft shadows, a fill light, and the camera the scene moves.
View3D {
    id: view
    environment: SceneEnvironment {
        clearColor: "#dde6ee"
        backgroundMode: SceneEnvironment.Color
        antialiasingMode: SceneEnvironment.ProgressiveAA
        antialiasingQuality: SceneEnvironment.Medium
    }
    PerspectiveCamera {
        position: layoutScene.cameraPosition.times(10)
        eulerRotation: layoutScene.cameraRotation
        clipNear: layoutScene.clipNear * 10
        clipFar: layoutScene.clipFar * 10
        fieldOfView: layoutScene.fieldOfView
    }
    DirectionalLight {
        eulerRotation: Qt.vector3d(-60, -35, 0)
        brightness: 0.85
        ambientColor: Qt.rgba(0.42, 0.42, 0.45, 1.0)
        castsShadow: true
        shadowFactor: 55
    }
    DirectionalLight {
        eulerRotation: Qt.vector3d(-25, 150, 0)
        brightness: 0.3
    }
    DefaultMaterial {
        id: painted
        vertexColorsEnabled: true
        cullMode: Material.NoCulling
        specularAmount: 0.05
    }
    Node {
        scale: Qt.vector3d(10, 10, 10)
        Repeater3D {
            model: layoutScene.meshes
            Model {
                geometry: modelData
                visible: modelData.filled
                castsShadows: modelData.castsShadows
                materials: [painted]
            }
        }
        // The race's cars.
        Repeater3D {
            model: layoutScene.cars
            Model {
                source: "#Cube"
                position: modelData.position
                eulerRotation: Qt.vector3d(0, modelData.turn, 0)
                scale: modelData.size
                materials: [
                    DefaultMaterial {
                        diffuseColor: modelData.color
                    }
                ]
            }
        }
    }
}
