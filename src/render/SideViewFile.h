#pragma once
#include "report/SideView.h"

#include <QRectF>
#include <string>

class QPainter;

// The size a side view is written at as a picture.
constexpr int SIDE_VIEW_FILE_WIDTH = 1200;
constexpr int SIDE_VIEW_FILE_HEIGHT = 400;

// A .svg or .png picture or a .csv table of the side view, by the file
// name's extension, put in place only once complete; false for another
// extension or when it cannot be written.
bool WriteSideViewFile(const SideView& view, const std::string& fileName,
                       const SideViewWords& words = {});
// The picture drawn into a rectangle of a painter (a widget, a page): at the
// area's own size up to mostWidth units, scaled beyond, so that the thousands
// of dots of a page get texts that can be read.
void PaintSideView(const SideView& view, QPainter& painter, const QRectF& area,
                   const SideViewWords& words = {}, int mostWidth = SIDE_VIEW_FILE_WIDTH);
