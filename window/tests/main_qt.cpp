// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>

#include <gtest/gtest.h>

// Widget tests need one QApplication for the whole run. On Linux they are headless: CTest sets
// the offscreen platform, and so does this main when the list of tests is read at build time.
// On Windows they run on Qt's own Windows platform, the one the game ships with.
int main(int argc, char* argv[]) {
#ifndef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#endif
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
