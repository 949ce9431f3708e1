/*
 * Writes a side view as a CSV table, an SVG picture or a PNG image, chosen by the file name's
 * extension, and paints it into a painter's rectangle. Every picture starts as the SVG text from
 * SideViewSvg. Painting renders that text with QSvgRenderer. The PNG path paints it into a white
 * image of the fixed file size and then saves that image through QSaveFile.
 */
#include "SideViewFile.h"

#include "base/TextWriter.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <algorithm>

namespace {

bool WritePng(const SideView& view, const QString& fileName, const SideViewWords& words) {
    QImage image(SIDE_VIEW_FILE_WIDTH, SIDE_VIEW_FILE_HEIGHT, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintSideView(view, painter, image.rect(), words);
    painter.end();
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

} // namespace

void PaintSideView(const SideView& view, QPainter& painter, const QRectF& area,
                   const SideViewWords& words, int mostWidth) {
    // Example: an area 4800 units wide with mostWidth 1200 gives shrink 4, so the SVG is laid out
    // 1200 wide and render stretches it back to 4800. Narrower areas keep shrink 1, and the inner
    // max(1, …) stops a mostWidth of 0 from dividing by zero.
    const double shrink = std::max(1.0, area.width() / std::max(1, mostWidth));
    const int width = std::max(1, static_cast<int>(area.width() / shrink));
    const int height = std::max(1, static_cast<int>(area.height() / shrink));
    QSvgRenderer renderer(QByteArray::fromStdString(SideViewSvg(view, width, height, words)));
    renderer.render(&painter, area);
}

bool WriteSideViewFile(const SideView& view, const std::string& fileName,
                       const SideViewWords& words) {
    const QString name = QString::fromLocal8Bit(fileName.c_str());
    const QString ext = QFileInfo(name).suffix().toLower();
    if (ext == "csv")
        return WriteFileAtomically(fileName, SideViewCsv(view));
    if (ext == "svg")
        return WriteFileAtomically(
            fileName, SideViewSvg(view, SIDE_VIEW_FILE_WIDTH, SIDE_VIEW_FILE_HEIGHT, words));
    if (ext == "png")
        return WritePng(view, name, words);
    return false;
}
