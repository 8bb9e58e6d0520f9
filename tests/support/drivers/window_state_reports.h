#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QWindow;

namespace pixmora {

// The states the window system itself reports for a platform window, as they
// come (a spontaneous state change): not the states Qt sets on its own as a
// program asks for one, which say nothing of what the window system did.
class WindowStateReports : public QObject
{
public:
    explicit WindowStateReports(QWindow& window);

    // Whether a report so far holds every one of states.
    bool Reported(Qt::WindowStates states) const;
    // The reports so far, for a failure to tell.
    QString Described() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWindow& window_;
    QList<Qt::WindowStates> reported_;
};

// Qt's names of the states, "WindowMinimized|WindowMaximized" say.
QString StatesNamed(Qt::WindowStates states);

} // namespace pixmora
