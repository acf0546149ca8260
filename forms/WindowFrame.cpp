#include "WindowFrame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <optional>

#if QT_CONFIG(xcb)
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>
#include <xcb/xcb.h>
#endif

namespace {

#if QT_CONFIG(xcb)

// A window manager that claims to answer but does not is waited for this
// long, once per run.
constexpr std::chrono::milliseconds kLongestWait(500);
constexpr std::chrono::milliseconds kPollInterval(1);

template <typename T> std::unique_ptr<T, decltype(&std::free)> Owned(T* reply) {
    return {reply, &std::free};
}

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    const auto reply = Owned(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a window's property; none when it is not set.
std::vector<std::uint32_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t property, xcb_atom_t type) {
    const auto reply = Owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 4096), nullptr));
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

struct Atoms {
    explicit Atoms(xcb_connection_t* connection)
        : frameExtents(Atom(connection, "_NET_FRAME_EXTENTS"))
        , requestFrameExtents(Atom(connection, "_NET_REQUEST_FRAME_EXTENTS"))
        , supported(Atom(connection, "_NET_SUPPORTED"))
        , supportingWmCheck(Atom(connection, "_NET_SUPPORTING_WM_CHECK")) {}
    xcb_atom_t frameExtents, requestFrameExtents, supported, supportingWmCheck;
};

std::optional<QMargins> FrameExtents(xcb_connection_t* connection, xcb_window_t window,
                                     const Atoms& atoms) {
    const auto extents = Property(connection, window, atoms.frameExtents, XCB_ATOM_CARDINAL);
    if (extents.size() != 4) {
        return std::nullopt;
    }
    // Left, right, top, bottom.
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                    static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

// A window manager runs (its check window names itself, which one that has
// gone leaves undone) and says it answers requests for frame extents.
bool WindowManagerAnswers(xcb_connection_t* connection, xcb_window_t root, const Atoms& atoms) {
    const auto check = Property(connection, root, atoms.supportingWmCheck, XCB_ATOM_WINDOW);
    if (check.size() != 1 ||
        Property(connection, check[0], atoms.supportingWmCheck, XCB_ATOM_WINDOW) != check) {
        return false;
    }
    const auto supported = Property(connection, root, atoms.supported, XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), atoms.requestFrameExtents) !=
           supported.end();
}

// The frame extents the X window manager gives the window, in device pixels.
std::optional<QMargins> AskWindowManager(QWidget* window) {
    // Other platforms (offscreen among them) may answer with no connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    const Atoms atoms(connection);
    if (auto known = FrameExtents(connection, id, atoms)) {
        return known;
    }

    static bool windowManagerSilent = false;
    const auto tree =
        Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr));
    if (windowManagerSilent || !tree || !WindowManagerAnswers(connection, tree->root, atoms)) {
        return std::nullopt;
    }

    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atoms.requestFrameExtents;
    xcb_send_event(connection, 0, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);

    // Qt's own thread reads the connection's events, so the answer is looked
    // for in the property rather than waited for as an event.
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (true) {
        if (auto answer = FrameExtents(connection, id, atoms)) {
            return answer;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            windowManagerSilent = true;
            return std::nullopt;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

#else

std::optional<QMargins> AskWindowManager(QWidget*) {
    return std::nullopt;
}

#endif

} // namespace

QMargins WindowFrameMargins(QWidget* window) {
    const std::optional<QMargins> extents = AskWindowManager(window);
    if (!extents) {
        return kClassicFrame;
    }
    // The window manager counts device pixels, the window's geometry
    // device-independent ones.
    const qreal ratio = window->devicePixelRatioF();
    return {qRound(extents->left() / ratio), qRound(extents->top() / ratio),
            qRound(extents->right() / ratio), qRound(extents->bottom() / ratio)};
}

void SetOuterFrame(QWidget* window, const QRect& frame) {
    const QRect client = frame.marginsRemoved(WindowFrameMargins(window));
    window->setGeometry(client);
    // A hidden widget passes its geometry on to its native window only when
    // shown, and one shown maximised never does: the window manager would
    // have no frame to restore it to.
    if (QWindow* handle = window->windowHandle()) {
        handle->setGeometry(client);
    }
}
