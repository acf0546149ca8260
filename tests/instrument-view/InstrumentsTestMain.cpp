/*
 * Runs the GoogleTest suites under one QApplication, pinning the desktop before Qt starts unless
 * tests are only listed.
 */
#include "PinnedDesktop.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    PinTestDesktop();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
