#include "surface/qt/accessible_pic_area.h"

#include "surface/qt/pic_area.h"

namespace pixmora {

namespace {

QAccessibleInterface* AccessibleFor(const QString& /*className*/, QObject* object)
{
    if (auto* area = qobject_cast<PicArea*>(object)) {
        return new AccessiblePicArea(area);
    }
    return nullptr;
}

} // namespace

AccessiblePicArea::AccessiblePicArea(PicArea* area) : QAccessibleWidget(area, QAccessible::Graphic)
{
}

// Qt keeps each factory once, however often it is installed.
void AccessiblePicArea::Use()
{
    QAccessible::installFactory(&AccessibleFor);
}

} // namespace pixmora
