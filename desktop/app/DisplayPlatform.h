#pragma once

#include <QByteArray>
#include <functional>

// The Qt platform plugin to ask for before the application object exists, or
// an empty array to leave Qt's own choice. In a Wayland session the
// compositor places windows itself and ignores "stay on top", so the name
// window would be neither centred nor kept above; where XWayland is there
// (DISPLAY is set) the program runs on X11 instead. A platform the user
// chose through QT_QPA_PLATFORM always stands.
//
// `variable` reads one environment variable (empty when unset).
QByteArray PreferredPlatform(const std::function<QByteArray(const char*)>& variable);

// Puts PreferredPlatform into effect for this process.
void PreferX11UnderWayland();
