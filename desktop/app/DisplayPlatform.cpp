/*
 * Decides from environment variables whether Qt should use X11, and passes the choice on through
 * QT_QPA_PLATFORM, which Qt reads when the application object is created.
 */
#include "DisplayPlatform.h"

#include <QtGlobal>

QByteArray PreferredPlatform(const std::function<QByteArray(const char*)>& variable) {
    if (!variable("QT_QPA_PLATFORM").isEmpty()) {
        return {};
    }
    // The two signs Qt itself reads to pick its Wayland plugin.
    const bool wayland =
        !variable("WAYLAND_DISPLAY").isEmpty() || variable("XDG_SESSION_TYPE") == "wayland";
    // Without DISPLAY there is no X server to name, so xcb could not start.
    if (wayland && !variable("DISPLAY").isEmpty()) {
        return "xcb";
    }
    return {};
}

void PreferX11UnderWayland() {
    const QByteArray platform = PreferredPlatform([](const char* name) { return qgetenv(name); });
    if (!platform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", platform);
    }
}
