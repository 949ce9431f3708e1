/*
 * Renders a Scene3D into an image without showing a window. ViewOf loads the scene's QML into a
 * QQuickView, with the scene set as the "layoutScene" context property. RenderScene then grabs
 * that view and brings the picture to the asked size.
 */
#include "Render3D.h"

#include "Scene3D.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <memory>

namespace {

std::unique_ptr<QQuickView> ViewOf(Scene3D& scene, QSize size, QString* error) {
    auto view = std::make_unique<QQuickView>();
    view->rootContext()->setContextProperty("layoutScene", &scene);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setSource(QUrl(SCENE_3D_QML));
    // On a load failure the first QML error is reported, or a general text when there is none. The
    // null view makes RenderScene return a null image.
    if (view->status() != QQuickView::Ready || !view->rootObject()) {
        if (error)
            *error = view->errors().isEmpty() ? QString("the 3D scene did not load")
                                              : view->errors().first().toString();
        return nullptr;
    }
    view->resize(size);
    // A window never shown is never resized: the scene takes the size itself.
    view->rootObject()->setSize(size);
    // create() gives the view its native window without showing it.
    view->create();
    return view;
}

} // namespace

QImage RenderScene(Scene3D& scene, QSize size, QString* error) {
    // The view is destroyed on return, after the grab.
    const std::unique_ptr<QQuickView> view = ViewOf(scene, size, error);
    if (!view)
        return {};
    QImage image = view->grabWindow();
    if (image.isNull() && error)
        *error = "no OpenGL to draw with";
    // A grab of any other size is scaled to the asked size.
    return image.size() == size ? image : image.scaled(size);
}
