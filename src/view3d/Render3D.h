#pragma once
#include <QImage>
#include <QSize>
#include <QString>

class Scene3D;

// The scene drawn into a picture of the given size from its camera, off
// screen. OpenGL must be at hand (a desktop, or an X server such as Xvfb
// with Mesa's software renderer); a null image and the reason otherwise.
QImage RenderScene(Scene3D& scene, QSize size, QString* error = nullptr);
