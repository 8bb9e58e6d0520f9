#pragma once

class QWidget;

namespace pixmora {

// The controls of Pixmora's windows have fixed positions and sizes, and the
// desktop's font may be too large for them. This gives root, and with it every
// control inside that has no font of its own, the largest font no larger than
// root's own at which every caption shows whole in the part of its control
// that no other control covers.
void FitCaptionFont(QWidget& root);

} // namespace pixmora
