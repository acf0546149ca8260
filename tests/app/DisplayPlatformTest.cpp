/*
 * Feeds PreferredPlatform eight made-up environments and compares the platform name it picks. The
 * function reads variables through a callback, so the test hands it a map instead of changing the
 * real environment. The table expects xcb where Wayland signs and DISPLAY meet without
 * QT_QPA_PLATFORM, and an empty answer in the other cases.
 */
#include "DisplayPlatform.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

struct EnvironmentCase {
    const char* name;
    std::map<std::string, QByteArray> environment;
    // Empty when PreferredPlatform is to name no platform.
    QByteArray platform;
};

void PrintTo(const EnvironmentCase& c, std::ostream* os) {
    *os << c.name;
}

class PlatformChoice : public testing::TestWithParam<EnvironmentCase> {};

} // namespace

TEST_P(PlatformChoice, X11UnderWaylandUnlessTheUserChose) {
    const EnvironmentCase& c = GetParam();
    const QByteArray chosen = PreferredPlatform([&c](const char* name) {
        const auto found = c.environment.find(name);
        // An absent variable reads as an empty QByteArray, so a case lists just the variables it
        // sets.
        return found == c.environment.end() ? QByteArray() : found->second;
    });
    // Compared as std::string, which gtest prints as text when the two differ.
    EXPECT_EQ(chosen.toStdString(), c.platform.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, PlatformChoice,
    testing::Values(
        EnvironmentCase{
            "WaylandWithXWayland", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, "xcb"},
        EnvironmentCase{"WaylandSessionTypeWithXWayland",
                        {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":1"}},
                        "xcb"},
        EnvironmentCase{"WaylandWithoutXWayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, ""},
        EnvironmentCase{
            "UserChoseWayland",
            {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}},
            ""},
        EnvironmentCase{
            "UserChoseOffscreen",
            {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "offscreen"}},
            ""},
        EnvironmentCase{"X11Session", {{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}}, ""},
        EnvironmentCase{"PlainX11", {{"DISPLAY", ":0"}}, ""},
        EnvironmentCase{"NoDisplayAtAll", {}, ""}),
    [](const testing::TestParamInfo<EnvironmentCase>& test) {
        // Forms part of the test's name, so it must be unique and hold no spaces or hyphens.
        return std::string(test.param.name);
    });
