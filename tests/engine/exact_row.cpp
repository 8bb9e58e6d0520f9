#include "tests/engine/exact_row.h"

namespace pixmora {
namespace {

// The remainder of k * dy / dx in 0 .. dx - 1.
std::int64_t Remainder(std::int64_t dx, std::int64_t dy, std::int64_t k)
{
    const std::int64_t remainder = (k * dy) % dx;
    return remainder < 0 ? remainder + dx : remainder;
}

} // namespace

std::int64_t ExactRow(std::int64_t y0, std::int64_t dx, std::int64_t dy, std::int64_t k,
                      Halves halves)
{
    // The row below or at y0 + k * dy / dx, and the fraction above it, as a
    // remainder out of dx.
    const std::int64_t numerator = y0 * dx + k * dy;
    const std::int64_t remainder = Remainder(dx, dy, k);
    const std::int64_t below = (numerator - remainder) / dx;
    if (2 * remainder < dx) {
        return below;
    }
    if (2 * remainder > dx) {
        return below + 1;
    }
    if (halves == Halves::Up) {
        return below + 1;
    }
    return below % 2 == 0 ? below : below + 1;
}

bool IsHalfway(std::int64_t dx, std::int64_t dy, std::int64_t k)
{
    return 2 * Remainder(dx, dy, k) == dx;
}

} // namespace pixmora
