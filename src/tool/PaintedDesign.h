#pragma once
#include "DesignDocument.h"
#include "render/Repaint.h"

#include <QGuiApplication>
#include <memory>

// The canvases with the design canvas's start-up view options.
struct Workspace : StandaloneCanvases {
    std::unique_ptr<DesignDocument> Document; // what the copied design refers to

    Workspace() { Design.Grid = Design.ShowPoints = true; }
};

// A batch tool needs no display; fonts need a GUI application all the same.
std::unique_ptr<QGuiApplication> GuiApplication();

// The design painted on the design canvas as the program paints it, with
// the command's view options (and --room); null with the reason in error
// and the exit code in failure (a usage error for a bad view option).
std::unique_ptr<Workspace> PaintedDesign(const ToolArgs& args, const char* command,
                                         std::string& error, int& failure);

// Reads the room --room names into room and its scroll offset (nothing
// without it); false with the reason in error when the file cannot be read.
bool LoadToolRoom(const ToolArgs& args, T_ROOM& room, ViewOffset& offset, std::string& error);

// The file name's extension in lower case.
std::string Extension(const std::string& name);
