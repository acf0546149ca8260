#include "WindowFrame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <optional>

#if QT_CONFIG(xcb)
#include <algorithm>
#include <array>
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
// long.
constexpr std::chrono::milliseconds kLongestWait(500);
// The answer comes within a fraction of a millisecond, and the name window
// waits for it before it is shown.
constexpr std::chrono::microseconds kPollInterval(100);

template <typename T> std::unique_ptr<T, decltype(&std::free)> Owned(T* reply) {
    return {reply, &std::free};
}

xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* connection, std::string_view name) {
    return xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
}

xcb_atom_t AtomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t asked) {
    const auto reply = Owned(xcb_intern_atom_reply(connection, asked, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_get_property_cookie_t AskProperty(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t property, xcb_atom_t type) {
    return xcb_get_property(connection, 0, window, property, type, 0, 4096);
}

// The 32-bit values of a window's property; none when it is not set.
std::vector<std::uint32_t> PropertyOf(xcb_connection_t* connection,
                                      xcb_get_property_cookie_t asked) {
    const auto reply = Owned(xcb_get_property_reply(connection, asked, nullptr));
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

std::vector<std::uint32_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t property, xcb_atom_t type) {
    return PropertyOf(connection, AskProperty(connection, window, property, type));
}

struct Atoms {
    // All asked for before any answer is read: one round trip to the server.
    explicit Atoms(xcb_connection_t* connection)
        : Atoms(connection, {AskAtom(connection, "_NET_FRAME_EXTENTS"),
                             AskAtom(connection, "_NET_REQUEST_FRAME_EXTENTS"),
                             AskAtom(connection, "_NET_SUPPORTED"),
                             AskAtom(connection, "_NET_SUPPORTING_WM_CHECK")}) {}
    Atoms(xcb_connection_t* connection, const std::array<xcb_intern_atom_cookie_t, 4>& asked)
        : frameExtents(AtomOf(connection, asked[0]))
        , requestFrameExtents(AtomOf(connection, asked[1]))
        , supported(AtomOf(connection, asked[2]))
        , supportingWmCheck(AtomOf(connection, asked[3])) {}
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
    const auto checkAsked = AskProperty(connection, root, atoms.supportingWmCheck, XCB_ATOM_WINDOW);
    const auto supportedAsked = AskProperty(connection, root, atoms.supported, XCB_ATOM_ATOM);
    const auto check = PropertyOf(connection, checkAsked);
    const auto supported = PropertyOf(connection, supportedAsked);
    return check.size() == 1 &&
           Property(connection, check[0], atoms.supportingWmCheck, XCB_ATOM_WINDOW) == check &&
           std::find(supported.begin(), supported.end(), atoms.requestFrameExtents) !=
               supported.end();
}

// A question about a window's frame, put to the X window manager; the
// answer comes as a property of the window.
struct Question {
    xcb_connection_t* connection;
    xcb_window_t window;
    Atoms atoms;
};

// Puts the question about `window`, where a window manager that answers runs.
std::optional<Question> Put(QWidget* window) {
    // Other platforms (offscreen among them) may answer with no connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window->winId());
    const auto treeAsked = xcb_query_tree(connection, id);
    const Atoms atoms(connection);
    const auto tree = Owned(xcb_query_tree_reply(connection, treeAsked, nullptr));
    if (!tree) {
        return std::nullopt;
    }

    // Sent before the window manager is known to answer, so that it works on
    // the answer meanwhile; where none answers, no one reads it.
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atoms.requestFrameExtents;
    xcb_send_event(connection, 0, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
    if (!WindowManagerAnswers(connection, tree->root, atoms)) {
        return std::nullopt;
    }
    return Question{connection, id, atoms};
}

// The frame extents, in device pixels, once the window manager has set them.
std::optional<QMargins> AnswerTo(const Question& question) {
    // Qt's own thread reads the connection's events, so the answer is looked
    // for in the property rather than waited for as an event.
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (true) {
        if (auto answer = FrameExtents(question.connection, question.window, question.atoms)) {
            return answer;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

#else

struct Question {};

std::optional<Question> Put(QWidget*) {
    return std::nullopt;
}

std::optional<QMargins> AnswerTo(const Question&) {
    return std::nullopt;
}

#endif

// The run's one question: put, then answered.
bool asked = false;
std::optional<Question> unanswered;
std::optional<QMargins> extents; // device pixels

} // namespace

void AskWindowFrame(QWidget* window) {
    if (!asked) {
        asked = true;
        unanswered = Put(window);
    }
}

QMargins WindowFrameMargins(QWidget* window) {
    AskWindowFrame(window);
    if (unanswered) {
        extents = AnswerTo(*unanswered);
        unanswered.reset();
    }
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
