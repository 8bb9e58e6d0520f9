#pragma once

#include <QAnyStringView>
#include <QObject>
#include <QString>
#include <QtGlobal>

namespace pixmora {

// The control of the given kind and object name below parent, for the tests
// and tools that drive the windows from outside, as a user would. One that
// asks for a control the window lacks cannot go on, so it stops there. The
// name is taken as a view: given as a temporary QString, GCC 13 and later
// would take the control returned for a reference into that string
// (-Wdangling-reference) when the caller keeps it by reference.
template <typename Control> Control& Find(QObject& parent, QAnyStringView name)
{
    const QString wanted = name.toString();
    auto* control = parent.findChild<Control*>(wanted);
    if (control == nullptr) {
        qFatal("%s has no %s", qPrintable(parent.objectName()), qPrintable(wanted));
    }
    return *control;
}

} // namespace pixmora
