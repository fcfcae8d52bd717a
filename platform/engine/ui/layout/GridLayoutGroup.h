#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/layout/LayoutGroup.h"

namespace Tovak::Engine {

// Lays the children out in a grid of cells of one size, filling rows (or columns) from a corner. The
// number of columns is fixed, or of rows, or (flexible) as many as fit in the rectangle; the children get the
// cell size, and the block of cells is placed in the rectangle by the alignment. Its layout input: the
// width of the columns it needs (at least one; preferred, the square root of the count, rounded up, unless
// fixed) and the height of the rows those make.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { SetLayoutProperty(startCorner_, corner); }
    // The direction cells are filled in first: along rows or down columns.
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { SetLayoutProperty(startAxis_, axis); }
    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { SetLayoutProperty(cellSize_, size); }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { SetLayoutProperty(spacing_, spacing); }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { SetLayoutProperty(constraint_, constraint); }
    // Columns or rows of a fixed constraint; values below 1 are taken as 1.
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count) { SetLayoutProperty(constraintCount_, count < 1 ? 1 : count); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace Tovak::Engine
