#include "check/HeightCheck.h"
#include "defs/DefinitionsFile.h"
#include "design/DesignFile.h"
#include "design/LayoutText.h"
#include "view3d/Render3D.h"
#include "view3d/Scene3D.h"
#include "view3d/TrackGeometry.h"

#include <QGuiApplication>
#include <QTest>
#include <cmath>
#include <memory>

namespace {

constexpr QSize PICTURE(640, 400);

// A straight's lane 1 or middle line in the world, v along it from its start.
struct Line {
    PartFrame Frame;
    float U;
    float WorldX(float v) const { return Frame.WorldX(U, v); }
    float WorldY(float v) const { return Frame.WorldY(U, v); }
};

// Where two straights of a track cross: the parts and how far along each.
struct Crossing {
    int Upper = -1, Lower = -1;
    float AlongUpper = 0, AlongLower = 0;
};

Line LineOf(const T_PLACED& placed, float u) {
    return {PartFrame(placed.StartPose(), 1.0f), u};
}

Crossing FindCrossing(T_TRACK& track) {
    const T_PLACEMENT& placement = PlaceTrackAlone(track);
    Crossing found;
    for (int i = 0; i < placement.Count; ++i)
        for (int j = i + 2; j < placement.Count; ++j) {
            const T_PLACED& a = placement.Entries[static_cast<size_t>(i)];
            const T_PLACED& b = placement.Entries[static_cast<size_t>(j)];
            if (a.Part->Def->Type != PT_Straight || b.Part->Def->Type != PT_Straight)
                continue;
            const Line la = LineOf(a, a.Part->Def->StraightWidth / 2);
            const Line lb = LineOf(b, b.Part->Def->StraightWidth / 2);
            // a(s) = b(t): solve the 2 x 2 system.
            const float ax = la.WorldX(0), ay = la.WorldY(0);
            const float dax = la.WorldX(1) - ax, day = la.WorldY(1) - ay;
            const float bx = lb.WorldX(0), by = lb.WorldY(0);
            const float dbx = lb.WorldX(1) - bx, dby = lb.WorldY(1) - by;
            const float det = dax * -dby - day * -dbx;
            if (std::fabs(det) < 1e-3f)
                continue;
            const float s = ((bx - ax) * -dby - (by - ay) * -dbx) / det;
            const float t = (dax * (by - ay) - day * (bx - ax)) / det;
            if (s < 0 || s > a.Part->Def->StraightLength || t < 0 ||
                t > b.Part->Def->StraightLength)
                continue;
            const bool aUpper = a.Part->Height > b.Part->Height;
            found = aUpper ? Crossing{i, j, s, t} : Crossing{j, i, t, s};
        }
    return found;
}

bool Reddish(QRgb pixel) {
    return qRed(pixel) > 120 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

} // namespace

class View3DTest : public QObject {
    Q_OBJECT
    std::unique_ptr<L_DEFINITIONS> Library = std::make_unique<L_DEFINITIONS>();
    L_PARTDEF EmptyDef;
    std::unique_ptr<T_DESIGN> Design;
    SystemHeights Heights;
    F_FREEHAND Room, Drawing;

    void Open(const char* name) {
        Design = std::make_unique<T_DESIGN>(&EmptyDef);
        Design->FileName = std::string(VIRELDO_FIXTURES) + name;
        ViewOffset offset;
        QCOMPARE(LoadDesign(*Design, *Library, offset, Drawing), std::string());
        Heights = DefaultHeightsFor(*Design->Brand);
    }
  private slots:
    void initTestCase() {
        FillAngleTable();
        LoadDefinitions(*Library, VIRELDO_DATA);
    }

    // Seen from above where the roads cross, the upper road lies in front:
    // its first lane's slot runs on unbroken over the crossing, while the
    // lower road's is hidden under the upper road's surface.
    void theUpperRoadIsInFrontWhereTheRoadsCross() {
        Open("bridge8_s132sport.tr3");
        T_TRACK& track = Design->Tracks[0];
        const Crossing crossing = FindCrossing(track);
        QVERIFY(crossing.Upper >= 0);
        QVERIFY(track.Parts[crossing.Upper].Height > track.Parts[crossing.Lower].Height);
        const T_PLACEMENT& placement = PlaceTrackAlone(track);
        const T_PLACED upper = placement.Entries[static_cast<size_t>(crossing.Upper)];
        const T_PLACED lower = placement.Entries[static_cast<size_t>(crossing.Lower)];
        const L_PARTDEF& def = *upper.Part->Def;
        const float lane1 = def.StraightWidth / 2 - def.LaneDistance / 2;

        Scene3D scene;
        scene.Update(*Design, Heights, true, Room, Drawing);
        const Line middle = LineOf(upper, def.StraightWidth / 2);
        scene.Camera.Target = {middle.WorldX(crossing.AlongUpper), 0,
                               middle.WorldY(crossing.AlongUpper)};
        scene.Camera.ElevationDeg = MAX_ELEVATION_DEG;
        scene.Camera.Distance = 120;
        scene.CameraMoved();
        const QImage image = RenderScene(scene, PICTURE);
        QCOMPARE(image.size(), PICTURE);
        // The share of a slot's pixels within the other road's breadth that
        // show red, at the road's own height.
        auto redShare = [&](const T_PLACED& placed, float along, int level) {
            const Line slot = LineOf(placed, lane1);
            int red = 0, all = 0;
            for (float v = along - 6; v <= along + 6; v += 0.25f) {
                float sx, sy;
                const float y = level * Heights.LevelMm / 10;
                if (!scene.Camera.Project({slot.WorldX(v), y, slot.WorldY(v)}, PICTURE.width(),
                                          PICTURE.height(), sx, sy))
                    continue;
                red += Reddish(image.pixel(int(sx), int(sy)));
                ++all;
            }
            return all ? float(red) / all : 0.0f;
        };
        const float upperRed = redShare(upper, crossing.AlongUpper, upper.Part->Height);
        const float lowerRed = redShare(lower, crossing.AlongLower, lower.Part->Height);
        QVERIFY2(upperRed > 0.9f, qPrintable(QString::number(upperRed)));
        QVERIFY2(lowerRed < 0.3f, qPrintable(QString::number(lowerRed)));
    }

    // Seen from the side, the road's top edge stands on the screen where its
    // profile's height projects: a raised run higher than the flat road.
    void theRoadsScreenHeightFollowsItsProfile() {
        Design = std::make_unique<T_DESIGN>(&EmptyDef);
        Design->SetDesignBrand(Library->FindBrand("S132SPORT"));
        Heights = DefaultHeightsFor(*Design->Brand);
        const LayoutTextResult read =
            ReadLayoutText(*Design->Brand, "S350 S350 S350^4 S350^4 S350^4 S350 S350");
        QCOMPARE(read.Error, std::string());
        T_TRACK& track = *Design->AllocateTrack();
        for (const T_PART& part : read.Parts)
            track.InsertCopyAfter(nullptr, part);
        const TrackProfile profile = ProfileOf(track, false, Heights.LevelMm);
        Scene3D scene;
        scene.Update(*Design, Heights, true, Room, Drawing);
        // From +x, a little above the road, looking across it at its far edge.
        scene.Camera.Target = {7.8f, 5.0f, 122.5f};
        scene.Camera.AzimuthDeg = 90;
        scene.Camera.ElevationDeg = 5;
        scene.Camera.Distance = 240;
        scene.CameraMoved();
        const QImage image = RenderScene(scene, PICTURE);
        auto road = [](QRgb p) {
            return qRed(p) < 170 && std::abs(qRed(p) - qGreen(p)) < 12 &&
                   std::abs(qGreen(p) - qBlue(p)) < 12;
        };
        float flatY = 0, raisedY = 0;
        for (int k : {0, 3, 6}) { // flat, raised, flat
            const PartSlope& part = profile.Parts[static_cast<size_t>(k)];
            const float height = (part.StartMm + part.EndMm) / 20;
            float sx, sy;
            QVERIFY(scene.Camera.Project({0.0f, height, 35.0f * k + 17.5f}, PICTURE.width(),
                                         PICTURE.height(), sx, sy));
            const int x = int(sx), y = int(std::lround(sy));
            QVERIFY2(!road(image.pixel(x, y - 3)), qPrintable(QString("part %1 above").arg(k)));
            QVERIFY2(road(image.pixel(x, y + 3)), qPrintable(QString("part %1 below").arg(k)));
            (k == 3 ? raisedY : flatY) = sy;
        }
        QVERIFY2(raisedY < flatY - 10, qPrintable(QString("%1 / %2").arg(raisedY).arg(flatY)));
    }

    // A picture of the requested size, the layout in it: not all background.
    void aPictureHasTheSizeAskedAndShowsTheLayout() {
        Open("bridge8_s132sport.tr3");
        Scene3D scene;
        scene.Update(*Design, Heights, true, Room, Drawing);
        scene.Home(320, 200);
        QString error;
        const QImage image = RenderScene(scene, QSize(320, 200), &error);
        QCOMPARE(error, QString());
        QCOMPARE(image.size(), QSize(320, 200));
        // Neither sky nor floor: the sky in a corner, the floor just outside
        // the layout.
        const QRgb sky = image.pixel(0, 0);
        const Box3D layout = scene.Meshes().LayoutBounds();
        float fx, fy;
        QVERIFY(scene.Camera.Project({layout.Min.X - 10, FloorHeightCm(Heights), layout.Max.Z + 10},
                                     320, 200, fx, fy));
        const QRgb floor = image.pixel(int(fx), int(fy));
        auto unlike = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                       std::abs(qBlue(a) - qBlue(b)) >
                   40;
        };
        QVERIFY(unlike(sky, floor));
        int road = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                road += unlike(image.pixel(x, y), sky) && unlike(image.pixel(x, y), floor);
        QVERIFY2(road > 500, qPrintable(QString::number(road)));
    }

    // An edit hands the renderer the edited track's mesh alone.
    void anEditUploadsOnlyTheEditedTrack() {
        Open("bridge8_s132sport.tr3");
        T_TRACK& copy = *Design->AllocateTrack();
        copy = Design->Tracks[0];
        copy.X += 500;
        Scene3D scene;
        scene.Update(*Design, Heights, true, Room, Drawing);
        QCOMPARE(scene.Geometry(0).Uploads(), 1);
        QCOMPARE(scene.Geometry(1).Uploads(), 1);
        QCOMPARE(scene.Geometry(2).Uploads(), 0);
        QVERIFY(scene.Geometry(1).Filled());
        QVERIFY(!scene.Geometry(2).Filled());
        QVERIFY(copy.ChangeHeight(0, 0, 1));
        QCOMPARE(scene.Update(*Design, Heights, true, Room, Drawing), std::vector<int>{1});
        QCOMPARE(scene.Geometry(0).Uploads(), 1);
        QCOMPARE(scene.Geometry(1).Uploads(), 2);
        QCOMPARE(scene.FloorGeometry().Uploads(), 1);
    }

    // In a large layout a track near the camera shows in full, one far away
    // as its road alone; the camera moving over hands each the other mesh,
    // once. A small layout shows in full from anywhere.
    void nearTracksInFullFarOnesAsTheirRoad() {
        Open("bridge8_s132sport.tr3");
        {
            Scene3D small;
            small.Camera.Distance = 20000;
            small.Update(*Design, Heights, true, Room, Drawing);
            QVERIFY(small.ShowsInFull(0));
        }
        const LayoutTextResult straights = ReadLayoutText(*Design->Brand, "2000*S350");
        QCOMPARE(straights.Error, std::string());
        for (int t = 1; t < 13; ++t) { // 24,000 straights: a large layout
            T_TRACK& track = *Design->AllocateTrack();
            track.X = 1000.0f * t;
            for (const T_PART& part : straights.Parts)
                track.InsertCopyAfter(nullptr, part);
        }
        Scene3D scene;
        scene.Camera.Target = {150, 0, 150};
        scene.Camera.Distance = 300;
        scene.Update(*Design, Heights, true, Room, Drawing);
        QVERIFY(scene.ShowsInFull(0));
        QVERIFY(!scene.ShowsInFull(1));
        QCOMPARE(scene.Geometry(1).Uploads(), 1);
        const int farTriangles = scene.Geometry(1).Triangles();
        const int bridgeTriangles = scene.Geometry(0).Triangles();

        scene.Camera.Target = {1008, 0, 150}; // over the first long track
        scene.CameraMoved();
        QVERIFY(!scene.ShowsInFull(0));
        QVERIFY(scene.ShowsInFull(1));
        QCOMPARE(scene.Geometry(0).Uploads(), 2);
        QCOMPARE(scene.Geometry(1).Uploads(), 2);
        QVERIFY(scene.Geometry(0).Triangles() * 3 < bridgeTriangles);
        QVERIFY(scene.Geometry(1).Triangles() > 3 * farTriangles);
        scene.CameraMoved(); // nothing came nearer
        QCOMPARE(scene.Geometry(1).Uploads(), 2);
    }

    // A race's car shows where it stands, in its colour, standing on the
    // road, a lane wide less a little and about twice as long as wide.
    void aCarShowsWhereItStandsInItsColour() {
        Open("bridge8_s132sport.tr3");
        Scene3D scene;
        scene.Update(*Design, Heights, true, Room, Drawing);
        const float lanes = 7.8f;
        const CarPose3D car{{40, 0, 40}, 0.0}; // heading along +x
        scene.SetCars({car}, {QColor(0, 0, 255)}, lanes);
        QCOMPARE(scene.Cars().size(), 1);
        const QVariantMap body = scene.Cars()[0].toMap();
        const QVector3D size = body["size"].value<QVector3D>() * 100; // the cube is 100 a side
        const QVector3D at = body["position"].value<QVector3D>();
        QCOMPARE(at.y() - size.y() / 2, car.Position.Y); // on the road
        QVERIFY(size.x() > 0.5f * lanes && size.x() < lanes);
        QVERIFY(size.y() > 0.2f * size.x() && size.y() < size.x());
        QVERIFY(size.z() > 1.8f * size.x() && size.z() < 2.5f * size.x());

        scene.Camera.Target = car.Position;
        scene.Camera.ElevationDeg = MAX_ELEVATION_DEG;
        scene.Camera.Distance = 60;
        scene.CameraMoved();
        const QImage image = RenderScene(scene, PICTURE);
        auto blue = [&](int x, int y) {
            const QRgb p = image.pixel(x, y);
            return qBlue(p) > 120 && qRed(p) < 80 && qGreen(p) < 80;
        };
        const int cx = PICTURE.width() / 2, cy = PICTURE.height() / 2;
        QVERIFY(blue(cx, cy));
        int across = 0, along = 0; // blue pixels through the middle
        for (int x = 0; x < PICTURE.width(); ++x)
            along += blue(x, cy);
        for (int y = 0; y < PICTURE.height(); ++y)
            across += blue(cx, y);
        const float ratio = float(along) / std::max(across, 1);
        QVERIFY2(ratio > 1.7f && ratio < 2.6f,
                 qPrintable(QString("%1 / %2").arg(along).arg(across)));
    }
};

QTEST_MAIN(View3DTest)
#include "View3DTest.moc"
