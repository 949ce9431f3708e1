#include "BenchCanvas.h"
#include "view3d/Scene3D.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QSurfaceFormat>
#include <benchmark/benchmark.h>
#include <memory>

// The 3D view's costs beside the 2D canvas's, in one run: laying the meshes,
// a frame while orbiting (drawn off screen and read back, at 1280 x 800), and
// the canvas's full repaint of the same design. Needs OpenGL: run it on an X
// server, e.g. xvfb-run -a -s "-screen 0 1280x1024x24" bench/scene3d_bench.

namespace {

const SystemHeights HEIGHTS;
const F_FREEHAND NO_ROOM;

MaxDesign& Largest() {
    static MaxDesign design;
    return design;
}

MaxDesign& Typical() {
    static MaxDesign design;
    static bool laid = false;
    if (!laid)
        TypicalDesign(design);
    laid = true;
    return design;
}

MaxDesign& DesignOf(const benchmark::State& state) {
    return state.range(0) == 0 ? Typical() : Largest();
}

int PartsOf(T_DESIGN& design) {
    int parts = 0;
    for (const T_TRACK& track : design.Tracks)
        parts += track.InUse ? track.PartCount : 0;
    return parts;
}

} // namespace

// Every track's mesh laid anew: what opening the view costs. Argument 2: in
// full (0) or the road alone (1), as tracks far from the camera show.
static void BM_Scene3DMeshes(benchmark::State& state) {
    MaxDesign& source = DesignOf(state);
    const MeshDetail detail = state.range(1) == 0 ? MeshDetail::Full : MeshDetail::RoadOnly;
    size_t triangles = 0;
    for (auto _ : state) {
        SceneMeshes scene;
        scene.Update(*source.Design, HEIGHTS, true, NO_ROOM, *source.Freehand, detail);
        triangles = 0;
        for (int slot = 0; slot < MAX_TRACKS; ++slot)
            triangles += static_cast<size_t>(scene.Track(slot).TriangleCount());
    }
    state.counters["parts"] = PartsOf(*source.Design);
    state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_Scene3DMeshes)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One part raised: only its track's mesh is laid again.
static void BM_Scene3DEditOneTrack(benchmark::State& state) {
    MaxDesign& source = Largest();
    SceneMeshes scene;
    scene.Update(*source.Design, HEIGHTS, true, NO_ROOM, *source.Freehand);
    T_TRACK& track = source.Design->Tracks[5];
    int step = 1;
    for (auto _ : state) {
        track.ChangeHeight(100, 100, step);
        step = -step;
        scene.Update(*source.Design, HEIGHTS, true, NO_ROOM, *source.Freehand);
    }
}
BENCHMARK(BM_Scene3DEditOneTrack)->Unit(benchmark::kMillisecond)->UseRealTime();

// A frame while orbiting: the camera turns two degrees, the scene is drawn
// on the screen (argument 1: the largest design).
static void BM_Scene3DOrbitFrame(benchmark::State& state) {
    MaxDesign& source = DesignOf(state);
    Scene3D scene;
    scene.Update(*source.Design, HEIGHTS, true, NO_ROOM, *source.Freehand);
    scene.Home(CANVAS_WIDTH, CANVAS_HEIGHT);
    QQuickView view;
    view.rootContext()->setContextProperty("layoutScene", &scene);
    view.setSource(QUrl(SCENE_3D_QML));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(CANVAS_WIDTH, CANVAS_HEIGHT);
    view.show();
    QEventLoop frame;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &frame, &QEventLoop::quit);
    frame.exec(); // the first frame: the meshes handed over, the shaders made
    for (auto _ : state) {
        scene.Camera.Orbit(5, 0);
        scene.CameraMoved();
        frame.exec();
    }
    state.counters["parts"] = PartsOf(*source.Design);
}
BENCHMARK(BM_Scene3DOrbitFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 2D canvas's full repaint of the same designs, the whole design in view.
static void BM_Canvas2DFitRepaint(benchmark::State& state) {
    Canvas canvas(DesignOf(state));
    canvas.Fit();
    for (auto _ : state)
        RepaintPanel(canvas.Set);
    state.counters["parts"] = canvas.Placement->Count;
}
BENCHMARK(BM_Canvas2DFitRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb"); // the offscreen platform has no OpenGL
    // Frames drawn on this thread, one per change, none waiting for a vsync.
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
