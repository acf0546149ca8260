/*
 * Removes the desktop-related variables from this process's environment and picks the offscreen
 * platform if none is set; Qt reads them at application start, so this has to run earlier.
 */
#include "PinnedDesktop.h"

#include <QByteArray>
#include <QtGlobal>

void PinTestDesktop() {
    for (const char* variable :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
          "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI",
          "QT_FONT_DPI", "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME", "QT_QPA_GENERIC_PLUGINS",
          "QT_QUICK_CONTROLS_STYLE", "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP",
          "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"}) {
        qunsetenv(variable);
    }
    // Widget tests draw off screen whatever the caller's display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // A platform the caller named is kept; a variable set to an empty string counts as not
        // set.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}
