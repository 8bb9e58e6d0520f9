/*
 * Turns a left press and release into one click, on the release.
 */
#include "ui/controls/left_click.h"

#include <QMouseEvent>
#include <QWidget>

namespace pixmora {

bool TakeLeftClick(const QWidget& control, QMouseEvent& event, const std::function<void()>& click)
{
    if (event.button() != Qt::LeftButton) {
        return false;
    }
    event.accept();
    // A release outside is taken too but clicks nothing, so dragging off cancels.
    if (event.type() == QEvent::MouseButtonRelease &&
        control.rect().contains(event.position().toPoint())) {
        click();
    }
    return true;
}

} // namespace pixmora
