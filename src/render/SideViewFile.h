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
// The picture drawn into a rectangle of a painter (a page, a widget).
void PaintSideView(const SideView& view, QPainter& painter, const QRectF& area,
                   const SideViewWords& words = {});
