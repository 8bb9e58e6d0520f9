#pragma once

#include <QPoint>
#include <QPointF>
#include <QWidget>

namespace pixmora {

// A straight line between two points of its parent, drawn solid in the
// window's text colour. Its BorderWidth is the stroke width in pixels; the
// widget covers the line and its stroke and nothing else, so it stays out of
// the way of the controls around it.
class LineShape : public QWidget
{
    Q_OBJECT

public:
    LineShape(QPoint from, QPoint to, QWidget* parent);

    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FitGeometry();
    QPointF StrokeShift() const;

    QPoint from_;
    QPoint to_;
    int borderWidth_ = 1;
};

} // namespace pixmora
