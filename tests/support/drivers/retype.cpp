/*
 * Edits a line edit through simulated key events, so that the box's own key handling takes part.
 */
#include "tests/support/drivers/retype.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

namespace pixmora {

void Retype(QLineEdit& box, const QString& text, Entry entry)
{
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    // Typing an empty string would send no key and leave the old text standing.
    if (text.isEmpty()) {
        QTest::keyClick(&box, Qt::Key_Delete);
    } else if (entry == Entry::Pasted) {
        // This replaces whatever the clipboard held.
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(&box, text);
    }
}

} // namespace pixmora
