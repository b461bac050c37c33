/*
 * Builds a grid over the ground in two phases: Add collects spheres, and Seal picks a cell size
 * and packs their numbers cell by cell into one array. Each sphere is filed only under the cell of
 * its centre, so a query widens its range by the largest filed radius to find those that reach in
 * from next door. Spheres that would spoil this go to `everywhere` instead.
 */
#include "engine/physics/detail/BoundsGrid.h"

#include <cmath>

#include "engine/physics/detail/GroundPlace.h"

namespace engine {
namespace {

/// Smaller cells hold too little to pay for looking them up.
constexpr float SmallestCell = 2;

}  // namespace

void BoundsGrid::Clear() {
    entries.clear();
    everywhere.clear();
    cellStarts.clear();
    cellItems.clear();
    // Seal only ever raises this, so a stale value would widen the queries of the next grid.
    largestRadius = 0;
    columns = 0;
    rows = 0;
}

void BoundsGrid::Add(Vec3 center, float radius) {
    // A sphere lands in exactly one of the two lists, so their sizes add up to the number added so
    // far.
    const auto number = static_cast<std::uint32_t>(entries.size() + everywhere.size());
    if (IsPlaceableOnGround(center.x) && IsPlaceableOnGround(center.z) && IsPlaceableOnGround(radius)) {
        entries.push_back({center.x, center.z, radius, number});
    } else {
        everywhere.push_back(number);
    }
}

void BoundsGrid::Seal() {
    cellStarts.assign(1, 0);
    // On a cleared grid the columns and rows stay zero, so a query finds no cells and visits
    // `everywhere` alone.
    if (entries.empty()) return;

    float lastX = originX = entries.front().x;
    float lastZ = originZ = entries.front().z;
    for (const Entry& entry : entries) {
        originX = std::min(originX, entry.x);
        originZ = std::min(originZ, entry.z);
        lastX = std::max(lastX, entry.x);
        lastZ = std::max(lastZ, entry.z);
    }
    // About as many cells as spheres, however they spread.
    const float width = lastX - originX;
    const float depth = lastZ - originZ;
    const auto count = static_cast<float>(entries.size());
    // 100 spheres over 100 by 100 get cells of 10. The last term serves spheres in a line, where
    // the area is zero: 100 of them along 1000 also get 10, not 500 columns of the smallest size.
    cellSize = std::max({SmallestCell, std::sqrt(width * depth / count), (width + depth) / count});
    columns = static_cast<int>(width / cellSize) + 1;
    rows = static_cast<int>(depth / cellSize) + 1;

    // Must come before the counting below, and keeps one huge sphere from raising `largestRadius`
    // for every query.
    std::erase_if(entries, [this](const Entry& entry) {
        if (entry.radius <= cellSize) return false;
        everywhere.push_back(entry.number);
        return true;
    });
    cellStarts.assign(static_cast<std::size_t>(columns) * rows + 1, 0);
    for (const Entry& entry : entries) {
        largestRadius = std::max(largestRadius, entry.radius);
        // Counted one place further on, so that the running sum turns counts into starts: cells
        // holding 2, 0 and 1 give 0, 2, 0, 1 and then 0, 2, 2, 3.
        ++cellStarts[Row(entry.z) * columns + Column(entry.x) + 1];
    }
    for (std::size_t cell = 1; cell < cellStarts.size(); ++cell) cellStarts[cell] += cellStarts[cell - 1];
    // Filling moves these positions forward, while `cellStarts` has to stay as it is for the
    // queries.
    std::vector<std::uint32_t> next(cellStarts.begin(), cellStarts.end() - 1);
    cellItems.resize(entries.size());
    for (const Entry& entry : entries)
        cellItems[next[Row(entry.z) * columns + Column(entry.x)]++] = entry.number;
}

BoundsGrid::CellRange BoundsGrid::RangeOf(Vec3 center, float radius) const {
    // The margin covers rounding, so that no sphere that the exact test would take is left out.
    const float reach =
        (radius + largestRadius) * 1.001f +
        1e-5f * (std::abs(center.x) + std::abs(center.z) + std::abs(originX) + std::abs(originZ)) + 1e-4f;
    const auto [firstColumn, lastColumn] =
        Span(center.x - reach - originX, center.x + reach - originX, columns);
    const auto [firstRow, lastRow] = Span(center.z - reach - originZ, center.z + reach - originZ, rows);
    // One axis alone may miss the grid; emptying both ends the row loop at once.
    if (firstColumn > lastColumn || firstRow > lastRow) return {0, -1, 0, -1};
    return {firstColumn, lastColumn, firstRow, lastRow};
}

std::pair<int, int> BoundsGrid::Span(float low, float high, int cells) const {
    low /= cellSize;
    high /= cellSize;
    const auto count = static_cast<float>(cells);
    // With cells of 10 and 11 columns, -5 to 25 gives columns 0 to 2, while -20 to -5 gives none.
    if (high < 0 || low >= count) return {0, -1};
    // What is not a number reaches everywhere.
    return {low > 0 ? static_cast<int>(low) : 0, high < count ? static_cast<int>(high) : cells - 1};
}

int BoundsGrid::Column(float x) const {
    // The clamp keeps the index into `cellStarts` valid whatever the rounding.
    return std::clamp(static_cast<int>((x - originX) / cellSize), 0, columns - 1);
}

int BoundsGrid::Row(float z) const {
    return std::clamp(static_cast<int>((z - originZ) / cellSize), 0, rows - 1);
}

}  // namespace engine
