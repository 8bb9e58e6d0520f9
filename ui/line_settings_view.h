#pragma once

#include <QString>

namespace pixmora {
// What the line data dialog writes on the main window: the captions of its five
// settings labels and the thickness of its preview line.
class LineSettingsView
{
public:
    virtual ~LineSettingsView() = default;
    virtual void SetStartCaption(const QString& caption) = 0;     // lblStart
    virtual void SetEndCaption(const QString& caption) = 0;       // lblEnd
    virtual void SetWidthCaption(const QString& caption) = 0;     // lblWidth
    virtual void SetAlgorithmCaption(const QString& caption) = 0; // lblAlgorithm
    virtual void SetPrimitiveCaption(const QString& caption) = 0; // lblThickPrim
    virtual void SetThicknessPreview(int width) = 0;              // lineThick BorderWidth
};
} // namespace pixmora
