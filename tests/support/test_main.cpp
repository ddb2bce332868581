/*
 * Prepares Google Mock and the process before the application exists, then runs the tests.
 */
#include <QGuiApplication>
#include <gmock/gmock.h>

#include "support/harness.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Corvane::Harness::PrepareProcess();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
