#pragma once

#include "windowing/exit_deadline.h"

#include <QApplication>
#include <QTest>

// A Qt Test program's main as QTEST_MAIN writes it, whose shut-down has the
// program's own time limit: a test program that has passed ends as the
// program would, rather than staying in the window system's shut-down.
#define PIXMORA_WINDOW_TEST_MAIN(TestObject)                                                       \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        pixmora::ExitDeadline exitDeadline;                                                        \
        QApplication app(argc, argv);                                                              \
        QApplication::setAttribute(Qt::AA_Use96Dpi, true);                                         \
        TestObject testObject;                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return exitDeadline.Arm(QTest::qExec(&testObject, argc, argv));                            \
    }
