#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace pixmora {

// The control of the given kind and object name below parent, for the tests
// and tools that drive the windows from outside, as a user would. One that
// asks for a control the window lacks cannot go on, so it stops there.
template <typename Control> Control& Find(QObject& parent, const QString& name)
{
    auto* control = parent.findChild<Control*>(name);
    if (control == nullptr) {
        qFatal("%s has no %s", qPrintable(parent.objectName()), qPrintable(name));
    }
    return *control;
}

} // namespace pixmora
