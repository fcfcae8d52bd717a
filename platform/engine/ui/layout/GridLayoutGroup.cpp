/*
 * Lays children out in a grid of equal cells. The two input methods turn the number of children
 * and the constraint into the space the grid asks for; SetCellsAlongAxis then sets the sizes for
 * axis 0 and the positions for axis 1. The passes build on each other: without a fixed count, the
 * number of columns comes from the rectangle's current width, so the width must be set before the
 * vertical input is calculated.
 */
#include "platform/engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Engine {

namespace {

// Rounds up; the small subtraction keeps a whole quotient from being pushed up by rounding. 7 by 3
// gives 3, and 6 by 3 gives 2.
int CeilDivide(int count, int by) {
    return Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(by) - 0.001f);
}

// How many cells of the size with the spacing fit in the length.
int CellsThatFit(float length, float padding, float cell, float spacing) {
    // Cells that take no room fit without limit, and dividing by their step would fail or turn the
    // sign.
    if (cell + spacing <= 0) {
        return INT_MAX;
    }
    // One spacing is added because n cells have n - 1 gaps. Length 320, padding 20, cell 90 and
    // spacing 15 give 315 / 105, so 3; the 0.001 protects such exact fits. At least one cell is
    // reported even when none fits.
    return std::max(1, Mathf::FloorToInt((length - padding + spacing + 0.001f) / (cell + spacing)));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(Children().size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDivide(count, constraintCount_);
    } else {
        minColumns = 1;
        // Prefers a block about as wide as it is high in cells: 10 children ask for 4 columns, but
        // can do with 1.
        preferredColumns = Mathf::CeilToInt(std::sqrt(static_cast<float>(count)));
    }
    const float padding = static_cast<float>(Padding().Horizontal());
    // The last column has no gap after it, so one spacing comes off: 3 columns of 90 with spacing
    // 15 and padding 20 ask for 320.
    SetLayoutInputForAxis(
        padding + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
        padding + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(Children().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDivide(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // Uses the width the rectangle has now. If 3 columns fit, 10 children need 4 rows.
        const int columns = CellsThatFit(Rect().Size().x, static_cast<float>(Padding().Horizontal()),
                                         cellSize_.x, spacing_.x);
        minRows = Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(columns));
    }
    const float minSpace = static_cast<float>(Padding().Vertical()) +
                           (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    // Minimum and preferred height are the same, as the rows follow from the columns.
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const std::vector<RectTransform*> children = RectChildren();
    const int count = static_cast<int>(children.size());
    // The sizes are set with the widths, the positions with the heights, once the sizes are known.
    if (axis == 0) {
        for (RectTransform* child : children) {
            // Positions are recorded here as well, although they are written only in the pass for
            // axis 1.
            MutableTracker().Add(*this, *child,
                                 DrivenTransformProperties::Anchors |
                                     DrivenTransformProperties::AnchoredPosition |
                                     DrivenTransformProperties::SizeDelta);
            child->SetAnchors(Vector2::Up(), Vector2::Up());
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    const Vector2 size = Rect().Size();
    int cellCountX = 1;
    int cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        // Fewer children than columns leave a single row; otherwise a part row counts as one: 10
        // in 4 columns is 2 + 1.
        if (count > cellCountX) {
            cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
        }
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (count > cellCountY) {
            cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
        }
    } else {
        cellCountX =
            CellsThatFit(size.x, static_cast<float>(Padding().Horizontal()), cellSize_.x, spacing_.x);
        cellCountY = CellsThatFit(size.y, static_cast<float>(Padding().Vertical()), cellSize_.y, spacing_.y);
    }
    // The corner's number is read as two bits: the remainder mirrors the columns and the quotient
    // the rows, so 3 mirrors both.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis = 0;
    int actualCellCountX = 0;
    int actualCellCountY = 0;
    // The block spans the cells used, except that a fixed count across the start axis is kept (rows of a
    // grid filled along its rows, columns of one filled down its columns).
    const int atLeastOne = std::max(count, 1);
    if (startAxis_ == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Limits the block to cells in use, so that alignment goes by what is filled: if 10
        // columns fit and there are 4 children, the block is 4 wide.
        actualCellCountX = std::clamp(cellCountX, 1, atLeastOne);
        // With 3 fixed rows and 4 children there are 2 columns, which fill only 2 rows; the block
        // still keeps the third.
        actualCellCountY = constraint_ == Constraint::FixedRowCount
                               ? std::min(cellCountY, atLeastOne)
                               : std::clamp(cellCountY, 1, std::max(1, CeilDivide(count, cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualCellCountY = std::clamp(cellCountY, 1, atLeastOne);
        actualCellCountX = constraint_ == Constraint::FixedColumnCount
                               ? std::min(cellCountX, atLeastOne)
                               : std::clamp(cellCountX, 1, std::max(1, CeilDivide(count, cellsPerMainAxis)));
    }
    const Vector2 requiredSpace(static_cast<float>(actualCellCountX) * cellSize_.x +
                                    static_cast<float>(actualCellCountX - 1) * spacing_.x,
                                static_cast<float>(actualCellCountY) * cellSize_.y +
                                    static_cast<float>(actualCellCountY - 1) * spacing_.y);
    const Vector2 startOffset(GetStartOffset(0, requiredSpace.x), GetStartOffset(1, requiredSpace.y));
    for (int i = 0; i < count; ++i) {
        int positionX = 0;
        int positionY = 0;
        if (startAxis_ == Axis::Horizontal) {
            // With 3 cells to a row, child 5 goes to column 2 of row 1, both counted from 0.
            positionX = i % cellsPerMainAxis;
            positionY = i / cellsPerMainAxis;
        } else {
            positionX = i / cellsPerMainAxis;
            positionY = i % cellsPerMainAxis;
        }
        if (cornerX == 1) {
            // Mirrors within the block's own cells, not all that would fit: of 3 columns, 0
            // becomes 2.
            positionX = actualCellCountX - 1 - positionX;
        }
        if (cornerY == 1) {
            positionY = actualCellCountY - 1 - positionY;
        }
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        // Each step is a cell plus a spacing: offset 10, cell 90 and spacing 15 put column 2 at
        // 220.
        SetChildAlongAxis(child, 0,
                          startOffset.x + (cellSize_.x + spacing_.x) * static_cast<float>(positionX),
                          cellSize_.x, 1);
        SetChildAlongAxis(child, 1,
                          startOffset.y + (cellSize_.y + spacing_.y) * static_cast<float>(positionY),
                          cellSize_.y, 1);
    }
}

}  // namespace Tovak::Engine
