#pragma once

namespace pixmora {

// Whether the program runs under Wine, Windows' programming interface on
// another system, rather than on Windows: some window-system behaviour there
// is that of the X display beneath, not of Windows.
bool UnderWine();

} // namespace pixmora
