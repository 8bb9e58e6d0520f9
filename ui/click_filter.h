#pragma once

#include <QObject>

class QWidget;

namespace pixmora {

// Makes a control that is no button clickable: it takes the left-button
// press, so that the release comes back to the control, and reports a release
// inside the control as a click. It is a child of the control it watches.
class ClickFilter : public QObject
{
    Q_OBJECT

public:
    explicit ClickFilter(QWidget& control);

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& control_;
};

} // namespace pixmora
