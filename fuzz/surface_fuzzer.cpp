// Sets pixels at any single-precision column and row, NaN, infinities and
// values far beyond any integer included, and checks that the raster then
// holds exactly the pixels that contain the points inside the 400 x 300 area
// and nothing else. The engine only ever hands the surface coordinates near
// the area, so this is where a careless float-to-integer conversion shows.
//
// An input is a list of pixels, each:
//   colour     one byte: bit 0, a ForeColor (4 bytes) follows
//   x, y       a float each (4 bytes, the machine's byte order)

#include "fuzz/byte_reader.h"
#include "fuzz/checking_surface.h"
#include "fuzz/require.h"
#include "surface/color.h"
#include "surface/raster_surface.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pixmora;
    using namespace pixmora::fuzz;

    // As in the engine fuzzer, one area for every input; the checking surface
    // follows its picture from input to input.
    static RasterSurface raster;
    static CheckingSurface surface(raster);
    surface.SetForeColor(kBlack);

    ByteReader reader(data, size);
    surface.BeginLine();
    while (!reader.AtEnd()) {
        if ((reader.Byte() & 1U) != 0) {
            surface.EndLine();
            surface.SetForeColor(reader.Raw<Color>());
            surface.BeginLine();
        }
        const float x = reader.Raw<float>();
        const float y = reader.Raw<float>();
        // The engine's steps for one pixel.
        static_cast<void>(surface.ScaleHeight());
        surface.PSet(x, y, surface.ForeColor());
    }
    surface.EndLine();
    Require(surface.RasterMatches(), "a pixel changed that no PSet inside the area asked for");
    return 0;
}
