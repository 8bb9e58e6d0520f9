#pragma once

#include "ui/line_settings_view.h"

#include <QStringList>

namespace pixmora {

// Stands in for the main window: keeps what the line data dialog writes on it,
// starting from the window's own start-up captions, and the order of the writes.
class RecordingSettingsView : public LineSettingsView
{
public:
    void SetStartCaption(const QString& caption) override { Record(start, "start", caption); }
    void SetEndCaption(const QString& caption) override { Record(end, "end", caption); }
    void SetWidthCaption(const QString& caption) override { Record(width, "width", caption); }
    void SetAlgorithmCaption(const QString& caption) override
    {
        Record(algorithm, "algorithm", caption);
    }
    void SetPrimitiveCaption(const QString& caption) override
    {
        Record(primitive, "primitive", caption);
    }
    void SetThicknessPreview(int borderWidth) override
    {
        thickness = borderWidth;
        writes << QStringLiteral("thickness=%1").arg(borderWidth);
    }

    QString start = QStringLiteral("(0,0)");
    QString end = QStringLiteral("(100,100)");
    QString width = QStringLiteral("1");
    QString algorithm = QStringLiteral("Bresenham's Algorithm");
    QString primitive = QStringLiteral("Pixel Replication");
    int thickness = 1;
    // One entry for each write, as "label=caption".
    QStringList writes;

private:
    void Record(QString& label, const char* name, const QString& caption)
    {
        label = caption;
        writes << QLatin1String(name) + QLatin1Char('=') + caption;
    }
};

} // namespace pixmora
