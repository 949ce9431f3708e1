/*
 * Builds a 1280 x 800 canvas with grid and points shown around a copy of a design, which Fit
 * repaints and then fits into view; TypicalDesign clears the freehand layer and lays the typical
 * ovals.
 */
#pragma once
#include "MaxDesign.h"
#include "render/Repaint.h"

constexpr int CANVAS_WIDTH = 1280;
constexpr int CANVAS_HEIGHT = 800;

// The design canvas with its start-up view options around a design.
struct Canvas : StandaloneCanvases {
    explicit Canvas(MaxDesign& source) {
        Design.Grid = Design.ShowPoints = true;
        Design.SetSize(CANVAS_WIDTH, CANVAS_HEIGHT);
        Design.Design = *source.Design;
    }
    void Fit() {
        RepaintPanel(Set);
        FitDesignInView(Set);
    }
};

inline void TypicalDesign(MaxDesign& design) {
    design.Freehand->ClearLayer();
    LayTypicalOvals(*design.Design);
}
