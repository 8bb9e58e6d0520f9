/*
 * Filters Qt's list of top-level widgets by isVisible(), so windows that exist but are hidden are
 * left out.
 */
#include "tests/support/drivers/visible_windows.h"

#include <QApplication>
#include <QWidget>

namespace pixmora {

QWidgetList VisibleWindows()
{
    QWidgetList visible;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            visible << widget;
        }
    }
    return visible;
}

} // namespace pixmora
