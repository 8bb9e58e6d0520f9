/*
 * Wraps a function that gives an icon in an icon engine that calls it only when a picture or size
 * is first wanted; painting, pixmaps and sizes then go through the icon it keeps.
 */
#include "ui/look/icon_read_when_drawn.h"

#include <QIconEngine>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <utility>

namespace pixmora {

namespace {

class ReadWhenDrawnEngine final : public QIconEngine
{
public:
    explicit ReadWhenDrawnEngine(std::function<QIcon()> read) : read_(std::move(read)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    // Asked as the icon is handed to a control: answered without reading.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("pixmora.readWhenDrawn"); }
    // A clone made before the first reading reads for itself later; one made after it takes the
    // icon along.
    QIconEngine* clone() const override { return new ReadWhenDrawnEngine(*this); }

private:
    const QIcon& Icon()
    {
        // Empty means not read yet, so even a null icon from read_ is kept and not asked for
        // again.
        if (!icon_) {
            icon_ = read_();
        }
        return *icon_;
    }

    std::function<QIcon()> read_;
    std::optional<QIcon> icon_;
};

} // namespace

QIcon IconReadWhenDrawn(std::function<QIcon()> read)
{
    // The QIcon owns the engine; read must not be empty, and what it captures must stay valid
    // until that first reading.
    return QIcon(new ReadWhenDrawnEngine(std::move(read)));
}

} // namespace pixmora
