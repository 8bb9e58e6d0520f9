#include "tests/support/drivers/posted_sentinel.h"

#include <QMetaObject>
#include <QObject>
#include <QTest>

namespace pixmora {

bool WaitForPostedSentinel()
{
    // The receiver goes with this call, so that a sentinel that came too late
    // is dropped rather than delivered into a later test.
    QObject receiver;
    bool delivered = false;
    const auto deliver = [&delivered] { delivered = true; };
    QMetaObject::invokeMethod(&receiver, deliver, Qt::QueuedConnection);
    return QTest::qWaitFor([&delivered] { return delivered; });
}

} // namespace pixmora
