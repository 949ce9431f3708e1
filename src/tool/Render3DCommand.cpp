/*
 * Renders a design, optionally with a room, as a 3D picture in PNG or JPG. Size and camera options
 * are checked before the design and room are loaded. When there is no display, the process then
 * runs itself again under xvfb-run and selects the xcb platform. It then builds the scene, homes
 * it and applies any --camera override. Finally it draws the scene and saves it through QSaveFile,
 * which replaces the target file only on commit.
 */
#include "DesignDocument.h"
#include "PaintedDesign.h"
#include "ToolHeights.h"
#include "base/TextValues.h"
#include "room/Room.h"
#include "view3d/Render3D.h"
#include "view3d/Scene3D.h"

#include <QGuiApplication>
#include <QSaveFile>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace {

// Inclusive pixel limits for each side given with --size.
constexpr int MIN_SIDE = 16;
constexpr int MAX_SIDE = 8192;
// Set in the environment before the re-run, so the child process sees it and does not start
// xvfb-run again.
constexpr const char* UNDER_XVFB = "VIRELDO_RENDER3D_XVFB";

// Splits at the first 'x': "1920x1080" gives 1920 and 1080, while "1920" or a side outside 16 to
// 8192 fails. On failure, width and height may already be overwritten, but the caller then stops
// with a usage error.
bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    width = ClampToInt32(ParseLong(text.substr(0, x)));
    height = ClampToInt32(ParseLong(text.substr(x + 1)));
    return width >= MIN_SIDE && width <= MAX_SIDE && height >= MIN_SIDE && height <= MAX_SIDE;
}

// AZIMUTH,ELEVATION,DISTANCE in degrees and centimetres; a distance of 0
// fits the layout from that direction.
bool ParseCamera(const std::string& text, float& azimuth, float& elevation, float& distance) {
    // If there is no first comma, the second search starts at npos and finds nothing, so the check
    // below fails.
    const size_t a = text.find(','), b = text.find(',', a == std::string::npos ? a : a + 1);
    if (a == std::string::npos || b == std::string::npos)
        return false;
    azimuth = static_cast<float>(ParseDouble(text.substr(0, a)));
    // The middle field is b-a-1 characters long: for "30,40,0", a is 2 and b is 5, so the field is
    // "40".
    elevation = static_cast<float>(ParseDouble(text.substr(a + 1, b - a - 1)));
    distance = static_cast<float>(ParseDouble(text.substr(b + 1)));
    // Rejects non-finite figures and negative distances.
    return std::isfinite(azimuth) && std::isfinite(elevation) && std::isfinite(distance) &&
           distance >= 0.0f;
}

// Without a display the tool runs itself again on an X server of its own
// (xvfb-run): OpenGL wants one. Returns only when that cannot be done.
void RunUnderXvfb(int width, int height) {
    // Returns at once when a display exists or when this process is already the re-run.
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty(UNDER_XVFB))
        return;
    // The kernel stores the process's own arguments separated by NUL bytes, and these are read
    // back as words.
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::vector<std::string> words;
    for (std::string word; std::getline(in, word, '\0');)
        words.push_back(word);
    if (words.empty())
        return;
    // The virtual screen matches the render size at 24-bit depth.
    const std::string screen =
        "-screen 0 " + std::to_string(width) + "x" + std::to_string(height) + "x24";
    // -a lets xvfb-run pick a free server number; the original arguments follow unchanged.
    std::vector<std::string> command{"xvfb-run", "-a", "-s", screen};
    command.insert(command.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (std::string& word : command)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // A successful execvp never returns. If it fails, control falls back to the caller, which then
    // reports the missing display.
    setenv(UNDER_XVFB, "1", 1);
    execvp("xvfb-run", argv.data());
}

} // namespace

int Render3DCommand(const ToolArgs& args) {
    if (!args.Options.count("o"))
        return UsageError("render3d needs -o OUT (.png or .jpg)");
    const std::string out = args.Options.at("o");
    const std::string ext = Extension(out);
    if (ext != "png" && ext != "jpg" && ext != "jpeg")
        return UsageError("render3d writes .png or .jpg, not " + out);
    int width = 1280, height = 800;
    if (args.Options.count("size") && !ParseSize(args.Options.at("size"), width, height))
        return UsageError("--size needs WxH, each from 16 to 8192 pixels");
    // These defaults apply only when --camera is given; otherwise the view Home chooses is kept.
    float azimuth = 0.0f, elevation = 40.0f, distance = 0.0f;
    const bool camera = args.Options.count("camera") > 0;
    if (camera && !ParseCamera(args.Options.at("camera"), azimuth, elevation, distance))
        return UsageError("--camera needs AZIMUTH,ELEVATION,DISTANCE (degrees, degrees, cm)");
    std::string error, message;
    auto document = LoadToolDesign(args, "render3d", error, message);
    if (!document)
        return Fail(error);
    if (!message.empty())
        std::fprintf(stderr, "%s\n", message.c_str());
    T_ROOM room;
    ViewOffset offset;
    if (!LoadToolRoom(args, room, offset, error))
        return Fail(error);
    // Called only after the design and room have loaded, so their read errors are reported before
    // any X server is started.
    RunUnderXvfb(width, height);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return Fail("render3d needs OpenGL on an X server: set DISPLAY, or install xvfb "
                    "(xvfb-run) to draw without a desktop");
    // Chosen only when the user set no platform, so GuiApplication below keeps this choice instead
    // of its offscreen default.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb"); // the offscreen platform has no OpenGL
    const auto application = GuiApplication();
    Scene3D scene;
    T_DESIGN& design = document->Design;
    scene.Update(design, ToolHeights(args, design.Brand), true, room.Layer, document->Freehand);
    // Home sets the view for this image size; a given --camera then changes it.
    scene.Home(width, height);
    if (camera) {
        scene.Camera.AzimuthDeg = azimuth;
        // Elevation is clamped into the allowed range, while azimuth is used as given.
        scene.Camera.ElevationDeg = std::clamp(elevation, MIN_ELEVATION_DEG, MAX_ELEVATION_DEG);
        if (distance > 0.0f)
            scene.Camera.Distance = std::clamp(distance, MIN_DISTANCE_CM, MAX_DISTANCE_CM);
        else
            scene.Fit(width, height);
        // Called only when the camera fields were changed above.
        scene.CameraMoved();
    }
    QString why;
    const QImage image = RenderScene(scene, QSize(width, height), &why);
    if (image.isNull())
        return Fail("cannot draw the 3D view: " + why.toStdString());
    QSaveFile file(QString::fromLocal8Bit(out.c_str()));
    // Both jpg and jpeg are saved in JPG format; the target is replaced only if save and commit
    // both succeed.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, ext == "png" ? "PNG" : "JPG") ||
        !file.commit())
        return Fail("cannot write " + out);
    return 0;
}
