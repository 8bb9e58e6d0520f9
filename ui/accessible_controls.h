#pragma once

namespace pixmora {

// Lets screen readers find the program's own clickable controls, the settings
// labels and the colour swatches, as the buttons they act as. Each of those
// controls calls it when it is made.
void UseAccessibleControls();

} // namespace pixmora
