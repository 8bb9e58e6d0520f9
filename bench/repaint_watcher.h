#pragma once

#include <QObject>
#include <chrono>

class QWidget;

namespace pixmora::bench {

// Tells when a widget has been repainted. Qt paints a widget while it handles
// the update request that update() posted; once the event loop has passed the
// paint event on, that paint and the flush of its window are done.
class RepaintWatcher : public QObject
{
public:
    // Watches `widget`, which must outlive it.
    explicit RepaintWatcher(QWidget& widget);
    ~RepaintWatcher() override;
    RepaintWatcher(const RepaintWatcher&) = delete;
    RepaintWatcher& operator=(const RepaintWatcher&) = delete;

    // Forgets earlier paints: the next wait waits for a new one.
    void Arm() { painted_ = false; }

    // Runs the event loop until the widget has been painted since Arm, or
    // until `limit` has passed. Returns whether it was painted.
    bool WaitForPaint(std::chrono::milliseconds limit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& widget_;
    bool painted_ = false;
};

} // namespace pixmora::bench
