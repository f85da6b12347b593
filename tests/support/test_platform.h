#pragma once

#include <QtGlobal>

// Window tests run offscreen on Linux (no X server needed) and on the real windows platform on
// Windows, where they check what the user there gets. Call before the application is made.
inline void UseTestPlatform() {
#ifndef _WIN32
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
}
