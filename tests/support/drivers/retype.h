#pragma once

class QLineEdit;
class QString;

namespace pixmora {

// How a user puts text into a box.
enum class Entry
{
    Typed,  // key by key
    Pasted, // through the clipboard: text no keyboard types (control
            // characters, marks, other scripts), or long text
};

// Replaces a box's text as a user does: selects all of it with Ctrl+A, then
// enters the text; empty text deletes what was selected.
void Retype(QLineEdit& box, const QString& text, Entry entry = Entry::Typed);

} // namespace pixmora
