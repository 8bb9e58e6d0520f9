#pragma once

#include <cstdint>

namespace pixmora {

// How a row exactly halfway between two rows is chosen.
enum class Halves
{
    ToEven, // the direct methods round halves to even
    Up      // Bresenham's decision value steps up on a tie
};

// The row of a line from (x0, y0) to (x0 + dx, y0 + dy), whole numbers and
// dx > 0, at k columns after its start: y0 + k * dy / dx rounded to a whole
// row, worked out in integers so that it carries no rounding error of its own.
std::int64_t ExactRow(std::int64_t y0, std::int64_t dx, std::int64_t dy, std::int64_t k,
                      Halves halves);

// Whether y0 + k * dy / dx lies exactly halfway between two rows.
bool IsHalfway(std::int64_t dx, std::int64_t dy, std::int64_t k);

} // namespace pixmora
