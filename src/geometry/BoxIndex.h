#pragma once
#include <vector>

// A rectangle in world centimetres.
struct WorldBox {
    float MinX = 0.0f;
    float MinY = 0.0f;
    float MaxX = 0.0f;
    float MaxY = 0.0f;

    bool Meets(const WorldBox& other) const {
        return !(MaxX < other.MinX || MinX > other.MaxX || MaxY < other.MinY || MinY > other.MaxY);
    }
};

// Boxes numbered 0 .. n-1 kept on a grid of cells: the boxes that meet a
// rectangle are found without looking at every box, in their numbered order
// (the drawing order of the parts they stand for).
class BoxIndex {
  public:
    void Build(std::vector<WorldBox> boxes);

    int Count() const { return static_cast<int>(Boxes.size()); }
    const WorldBox& BoxOf(int i) const { return Boxes[i]; }
    // Box i lies elsewhere now: it is compared on its own until the grid is
    // built again, which happens once many boxes moved.
    void Move(int i, const WorldBox& box);
    // Every box meeting the query, ascending, into found (cleared first). Boxes
    // too large or not finite for the grid always come: their owner decides.
    void Meeting(const WorldBox& query, std::vector<int>& found) const;

  private:
    struct CellRange {
        int X0, Y0, X1, Y1;
    };
    CellRange CellsOf(const WorldBox& box) const;
    void Register(int i, const CellRange& cells, bool fill);

    std::vector<WorldBox> Boxes;
    WorldBox Grid;
    float CellSize = 1.0f;
    int Columns = 0;
    int Rows = 0;
    std::vector<int> CellStart; // Columns * Rows + 1 offsets into CellBoxes
    std::vector<int> CellBoxes;
    std::vector<int> Large;
    std::vector<char> Moved; // per box: left its cells
    std::vector<int> MovedBoxes;
};
