#pragma once

#include <QByteArray>
#include <QtGlobal>

// Window tests run offscreen on Linux (no X server needed), on a screen wide enough for the
// designed positions unless TARVIK_TEST_SCREEN names another of tests/support/screens; on
// Windows they run on the real windows platform and its desktop. Call before the application is
// made.
inline void UseTestPlatform() {
#ifndef _WIN32
    QByteArray screen = qgetenv("TARVIK_TEST_SCREEN");
    if (screen.isEmpty()) {
        screen = "wide";
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TARVIK_TEST_SCREENS "/" + screen + ".json");
#endif
}
