#pragma once

#include <string>

namespace pixmora {

// How the engine tells the user something: a modal message with one OK button
// and the title "Pixmora". Show returns when the user has dismissed it. The
// main window binds its modal message box; the engine knows only this
// interface.
class MessageBox
{
public:
    virtual ~MessageBox() = default;
    virtual void Show(const std::string& prompt) = 0;
};

} // namespace pixmora
