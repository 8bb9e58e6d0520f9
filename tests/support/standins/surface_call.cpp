/*
 * Prints a recorded call as short text, showing only the fields that its kind uses.
 */
#include "tests/support/standins/surface_call.h"

#include <iomanip>

namespace pixmora {

std::ostream& operator<<(std::ostream& out, const SurfaceCall& call)
{
    // Eight hex digits, so 255 prints as &H000000FF&. The decimal base and blank fill are put back
    // because they stay set on the stream, while the width lasts for one output only.
    const auto colour = [&out](Color color) -> std::ostream& {
        return out << "&H" << std::hex << std::uppercase << std::setw(8) << std::setfill('0')
                   << color << std::dec << std::setfill(' ') << '&';
    };
    switch (call.kind) {
    case SurfaceCall::Kind::ScaleHeight:
        return out << "ScaleHeight";
    case SurfaceCall::Kind::ForeColor:
        out << "ForeColor -> ";
        return colour(call.color);
    case SurfaceCall::Kind::SetForeColor:
        out << "ForeColor = ";
        return colour(call.color);
    case SurfaceCall::Kind::SetBackColor:
        out << "BackColor = ";
        return colour(call.color);
    case SurfaceCall::Kind::PSet:
        // Nine significant digits tell any two different floats apart: 0.1f prints as 0.100000001.
        out << "PSet (" << std::setprecision(9) << call.x << ", " << call.y << "), ";
        return colour(call.color);
    case SurfaceCall::Kind::Cls:
        return out << "Cls";
    }
    // Reached only by a kind that is none of the enumerators.
    return out << "unknown call";
}

} // namespace pixmora
