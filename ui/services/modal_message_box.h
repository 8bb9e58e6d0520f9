#pragma once

#include "engine/message_box.h"

class QWidget;

namespace pixmora {

// The engine's messages as real message boxes: modal, owned by the window
// (so they open above it, centred on it), titled "Pixmora", with the prompt as
// plain text, one OK button and no icon.
class ModalMessageBox : public MessageBox
{
public:
    explicit ModalMessageBox(QWidget& owner) : owner_(owner) {}

    void Show(const std::string& prompt) override;

private:
    QWidget& owner_;
};

} // namespace pixmora
