#pragma once

class QWidget;

namespace pixmora {

// The controls of Pixmora's windows have fixed positions and sizes, and the
// desktop's font may be too large for them. This gives root, and with it every
// control inside that has no font of its own, the largest font no larger than
// root's own at which every caption shows whole in the part of its control
// that no other control covers; where no font does, the smallest it goes
// down to.
void FitCaptionFont(QWidget& root);

} // namespace pixmora
