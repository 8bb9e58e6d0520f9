#pragma once

#include <QAccessibleWidget>

namespace pixmora {

class PicArea;

// The drawing area as a screen reader finds it: a picture, named and described
// as the area is. Left to Qt it would be a plain widget, which reaches AT-SPI
// as a filler, the role screen readers pass over.
class AccessiblePicArea : public QAccessibleWidget
{
public:
    explicit AccessiblePicArea(PicArea* area);

    // Has Qt make one for every drawing area; each area calls it when it is made.
    static void Use();
};

} // namespace pixmora
