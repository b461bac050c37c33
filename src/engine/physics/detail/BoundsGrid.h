#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Sorts spheres into square cells across the ground, so that a query looks only at the spheres near it.
/// Heights do not count. A sphere wider than a cell, or too far out to place, is looked at by every query.
class BoundsGrid {
public:
    /// Forgets every sphere.
    void Clear();
    /// Numbers the spheres from 0 in the order of adding.
    void Add(Vec3 center, float radius);
    /// Call after the last `Add` and before the first query.
    void Seal();

    /// Calls `visit(number)` once for every sphere that may meet the given one, and for some that do not,
    /// in no particular order. Returns false, having called nothing, for a query that covers so much of the
    /// grid that a plain look at every sphere costs less.
    template <class F>
    bool VisitNear(Vec3 center, float radius, F&& visit) const {
        const CellRange range = RangeOf(center, radius);
        if (range.IsWide(columns, rows)) return false;
        for (const std::uint32_t number : everywhere) visit(number);
        for (int row = range.firstRow; row <= range.lastRow; ++row) {
            const int first = row * columns;
            const auto begin = cellItems.begin() + cellStarts[first + range.firstColumn];
            const auto end = cellItems.begin() + cellStarts[first + range.lastColumn + 1];
            std::for_each(begin, end, visit);
        }
        return true;
    }

private:
    struct Entry {
        float x;
        float z;
        float radius;
        std::uint32_t number;
    };

    /// Inclusive; empty when a last one is below its first.
    struct CellRange {
        int firstColumn, lastColumn, firstRow, lastRow;

        bool IsWide(int columns, int rows) const {
            return lastRow >= firstRow &&
                   2 * (lastColumn - firstColumn + 1) * (lastRow - firstRow + 1) > columns * rows;
        }
    };

    CellRange RangeOf(Vec3 center, float radius) const;
    /// The cells, along one axis, from `low` to `high` past the origin.
    std::pair<int, int> Span(float low, float high, int cells) const;
    int Column(float x) const;
    int Row(float z) const;

    std::vector<Entry> entries;
    std::vector<std::uint32_t> everywhere;
    float originX = 0;
    float originZ = 0;
    float cellSize = 1;
    /// Of the spheres in cells.
    float largestRadius = 0;
    int columns = 0;
    int rows = 0;
    /// Where each cell's spheres start in `cellItems`, row by row, and one past the last.
    std::vector<std::uint32_t> cellStarts;
    std::vector<std::uint32_t> cellItems;
};

}  // namespace engine
