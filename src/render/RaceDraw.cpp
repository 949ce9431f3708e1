/*
 * Builds and draws the race view laid over the canvas. SceneOf turns the race's present car states
 * into CarMarks at canvas pixels, using the canvas mapping, and adds one board line per car from
 * BoardLine. CarColours reads the two lane colours from the drawn placement. FrameRegion compares
 * two scenes to find the pixels a frame must repaint, using CarBox and BoardBox. These share
 * CarSize and the board constants with DrawRace, so the repainted region covers what DrawRace
 * draws.
 */
#include "RaceDraw.h"

#include "base/TextValues.h"
#include "i18n/LocalNumber.h"
#include "i18n/Translate.h"
#include "toolkit/Colors.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace {

// A 1:32 car is about 14 by 6 cm; never smaller than can be seen.
constexpr float CAR_LENGTH_CM = 14.0f;
constexpr float CAR_WIDTH_CM = 6.0f;
constexpr float CAR_LEAST_LENGTH = 12.0f; // pixels
constexpr float CAR_LEAST_WIDTH = 6.0f;
constexpr int BOARD_MARGIN = 6;
constexpr int BOARD_CORNER = 18; // clear of the ruler bands and their long ticks

// Zoom scales centimetres to pixels, with a floor on each side: at zoom 0.5 the car would be 7 by
// 3 pixels and is drawn 12 by 6; at zoom 2 it is 28 by 12.
QSizeF CarSize(float zoom) {
    return {std::max(CAR_LENGTH_CM * zoom, CAR_LEAST_LENGTH),
            std::max(CAR_WIDTH_CM * zoom, CAR_LEAST_WIDTH)};
}

bool Plain(Rgb a, Rgb b) {
    return a == b; // silver, black or white: the lanes are not coloured
}

} // namespace

// Red and green stay when the placement has no entry for the track's first part. Only the first
// matching entry is read, and its colours are used only when its two lanes differ.
void CarColours(const T_PLACEMENT& drawn, const T_TRACK& track, QColor colours[2]) {
    colours[0] = ToQColor(RGB_RED);
    colours[1] = ToQColor(RGB_GREEN);
    for (int i = 0; i < drawn.Count; ++i) {
        const T_PLACED& entry = drawn.Entries[i];
        if (entry.Part != &track.Parts[0])
            continue;
        if (!Plain(entry.FirstLaneColor, entry.SecondLaneColor)) {
            colours[0] = ToQColor(entry.FirstLaneColor);
            colours[1] = ToQColor(entry.SecondLaneColor);
        }
        return;
    }
}

// Lane and lap are shown counting from one, and the lap is the one being run: Lane 0 with Laps 2
// reads "lane 1: lap 3". The last lap time, to three decimals, appears only once a lap is done.
QString BoardLine(const RaceCar& car, const CarState& state) {
    QString line = Texts::tr("Track %1 lane %2: lap %3")
                       .arg(car.TrackNumber)
                       .arg(car.Lane + 1)
                       .arg(state.Laps + 1);
    if (state.Laps > 0)
        line += Texts::tr(", last %1 s").arg(Texts::ShownNumber(FormatFixed(state.LastLap, 3)));
    return line;
}

RaceScene SceneOf(const Race& race, const std::vector<QColor>& colours,
                  const CanvasMapping& mapping) {
    RaceScene scene;
    const std::vector<RaceCar>& cars = race.Entrants();
    // states is read with the same index as cars, so it needs an entry for every entrant.
    const std::vector<CarState> states = race.States();
    for (size_t i = 0; i < cars.size(); ++i) {
        const CarState& state = states[i];
        // World to canvas is origin plus world times zoom: with OriginX 100, X 20 and zoom 3, the
        // car sits at x 160.
        const QPointF at(mapping.OriginX + state.Spot.X * mapping.Zoom,
                         mapping.OriginY + state.Spot.Y * mapping.Zoom);
        // An entrant with no colour given is drawn red.
        scene.Cars.push_back({at, state.Spot.Heading, i < colours.size() ? colours[i] : Qt::red});
        scene.Board << BoardLine(cars[i], state);
    }
    return scene;
}

QRect CarBox(const CarMark& car, float zoom) {
    const QSizeF size = CarSize(zoom);
    // Half the diagonal bounds the body at any heading, and the 2 pixels cover the pen and
    // antialiasing. At zoom 1 the car is 14 by 6: hypot 15.23, half 7.62, rounded up to 8, plus 2
    // gives reach 10, so the box is 21 by 21 around the floored centre.
    const int reach = static_cast<int>(std::ceil(std::hypot(size.width(), size.height()) / 2)) + 2;
    return QRect(static_cast<int>(std::floor(car.At.x())) - reach,
                 static_cast<int>(std::floor(car.At.y())) - reach, 2 * reach + 1, 2 * reach + 1);
}

// The board is as wide as its widest line plus both margins, and as high as its lines plus both
// margins, always at the same corner. DrawRace measures with the painter's font, so the font given
// here must be that font for the box to match.
QRect BoardBox(const QStringList& board, const QFont& font) {
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : board)
        width = std::max(width, metrics.horizontalAdvance(line));
    return QRect(BOARD_CORNER, BOARD_CORNER, width + 2 * BOARD_MARGIN,
                 static_cast<int>(board.size()) * metrics.height() + 2 * BOARD_MARGIN);
}

QRegion FrameRegion(const RaceScene& before, const RaceScene& after, float zoom,
                    const QFont& font) {
    QRegion dirty;
    for (const RaceScene* scene : {&before, &after})
        for (const CarMark& car : scene->Cars)
            dirty += CarBox(car, zoom);
    // Both old and new boxes are added because the board may have shrunk.
    if (before.Board != after.Board) {
        dirty += BoardBox(before.Board, font);
        dirty += BoardBox(after.Board, font);
    }
    return dirty;
}

void DrawRace(QPainter& painter, const RaceScene& scene, float zoom) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF size = CarSize(zoom);
    const QRectF body(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    for (const CarMark& car : scene.Cars) {
        QTransform turn;
        turn.translate(car.At.x(), car.At.y());
        // The car's own x axis lies along its heading, so the body's right side is its front.
        // setTransform replaces any transform the painter had.
        turn.rotateRadians(car.Heading);
        painter.setTransform(turn);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(car.Colour);
        painter.drawRoundedRect(body, size.height() / 3, size.height() / 3);
        // The nose: a white stripe at the front shows which way the car runs.
        painter.setBrush(Qt::white);
        // The stripe starts a fifth of the length back from the front and is a sixth long, so it
        // stops just short of the front edge. It is centred across a third of the width.
        painter.drawRect(QRectF(body.right() - size.width() / 5, -size.height() / 6,
                                size.width() / 6, size.height() / 3));
    }
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false); // the board stays inside its box
    if (!scene.Board.isEmpty()) {
        const QRect box = BoardBox(scene.Board, painter.font());
        painter.setPen(Qt::black);
        // A mostly opaque white, so the track shows faintly under the board.
        painter.setBrush(QColor(255, 255, 255, 220));
        // With a one-pixel pen, a QRect outline reaches one pixel past its right and bottom edges;
        // shrinking by one keeps it inside BoardBox.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        const QFontMetrics metrics(painter.font());
        // Line i's baseline lies at the top margin, plus i line heights, plus the font's ascent.
        for (int i = 0; i < scene.Board.size(); ++i)
            painter.drawText(box.left() + BOARD_MARGIN,
                             box.top() + BOARD_MARGIN + i * metrics.height() + metrics.ascent(),
                             scene.Board[i]);
    }
    painter.restore();
}
