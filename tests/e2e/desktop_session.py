"""A throw-away desktop for driving the real program from outside: Xvfb, the
accessibility bus, openbox, and helpers to find, type into and close windows.
Run it inside `dbus-run-session` so the session bus is private."""

import os
import shutil
import signal
import subprocess
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
from Xlib import X, Xatom, display as xdisplay  # noqa: E402
from Xlib.protocol import event as xevent  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def wait_for(predicate, what, timeout=20.0, interval=0.05, on_timeout=None):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            detail = ": " + on_timeout() if on_timeout else ""
            raise AssertionError("timed out waiting for " + what + detail)
        time.sleep(interval)


class DesktopSession:
    """window_manager: "openbox"; "none"; or "silent", a stand-in that says it
    answers requests for frame extents and never does."""

    def __init__(self, width, height, window_manager="openbox"):
        self.width, self.height = width, height
        self.window_manager = window_manager
        self.processes = []
        self.runtime_dir = tempfile.mkdtemp(prefix="cylinder-lab-e2e-")
        os.chmod(self.runtime_dir, 0o700)
        self.env = dict(os.environ)
        self.env.update({
            "XDG_RUNTIME_DIR": self.runtime_dir,
            "GSETTINGS_BACKEND": "memory",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_QPA_PLATFORM": "xcb",
            # The program's own locale: Russian, as on the machines it is
            # made for. Qt reads it without a generated C library locale.
            "LANG": "ru_RU.UTF-8",
        })
        # Qt's defaults, whatever the desktop this runs from has set: no
        # scaling, font DPI, style or theme of the user's.
        for variable in ("LC_ALL", "LC_NUMERIC", "WAYLAND_DISPLAY", "QT_ACCESSIBILITY",
                         "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                         "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY",
                         "QT_USE_PHYSICAL_DPI", "QT_FONT_DPI", "QT_STYLE_OVERRIDE",
                         "QT_QPA_PLATFORMTHEME", "QT_QPA_GENERIC_PLUGINS", "XDG_CURRENT_DESKTOP",
                         "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                         "GNOME_DESKTOP_SESSION_ID"):
            self.env.pop(variable, None)

    # --- start and stop -------------------------------------------------

    def start(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             "%dx%dx24" % (self.width, self.height), "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.processes.append(xvfb)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise AssertionError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number
        os.environ["DISPLAY"] = self.env["DISPLAY"]
        self.x = xdisplay.Display(self.env["DISPLAY"])

        self.run(["setxkbmap", "-layout", "us,ru"])
        self.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_for(self.accessibility_bus_up, "the accessibility bus")
        os.environ["XDG_RUNTIME_DIR"] = self.runtime_dir
        if self.window_manager == "openbox":
            self.spawn(["openbox", "--sm-disable", "--config-file",
                        os.path.join(HERE, "openbox-rc.xml")])
            wait_for(self.window_manager_running, "the window manager")
        elif self.window_manager == "silent":
            self.claim_window_manager()
        self.run(["xdotool", "mousemove", str(self.width - 1), str(self.height - 1)])
        return self

    def accessibility_bus_up(self):
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
            env=self.env, capture_output=True, text=True)
        return "boolean true" in result.stdout

    def window_manager_running(self):
        atom = self.x.intern_atom("_NET_SUPPORTING_WM_CHECK")
        return self.x.screen().root.get_full_property(atom, X.AnyPropertyType) is not None

    def claim_window_manager(self):
        """Announces a window manager, as EWMH has one do, that answers
        requests for frame extents; nothing ever answers them."""
        root = self.x.screen().root
        check = root.create_window(-1, -1, 1, 1, 0, X.CopyFromParent)
        check_atom = self.x.intern_atom("_NET_SUPPORTING_WM_CHECK")
        for window in (root, check):
            window.change_property(check_atom, Xatom.WINDOW, 32, [check.id])
        check.change_property(self.x.intern_atom("_NET_WM_NAME"),
                              self.x.intern_atom("UTF8_STRING"), 8, b"silent")
        root.change_property(self.x.intern_atom("_NET_SUPPORTED"), Xatom.ATOM, 32,
                             [self.x.intern_atom(name) for name in (
                                 "_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK",
                                 "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS")])
        self.x.sync()

    def spawn(self, command, env=None, **kwargs):
        process = subprocess.Popen(command, env=self.env if env is None else env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def run(self, command):
        # The desktop's own tools get a locale the C library surely has:
        # xdotool needs one to type anything beyond ASCII.
        env = dict(self.env, LANG="C.UTF-8")
        return subprocess.run(command, env=env, check=True, capture_output=True, text=True)

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.runtime_dir, ignore_errors=True)

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()

    # --- windows ----------------------------------------------------------

    def client_windows(self):
        atom = self.x.intern_atom("_NET_CLIENT_LIST")
        prop = self.x.screen().root.get_full_property(atom, X.AnyPropertyType)
        return [self.x.create_resource_object("window", w) for w in (prop.value if prop else [])]

    def window_pid(self, window):
        try:
            prop = window.get_full_property(self.x.intern_atom("_NET_WM_PID"), X.AnyPropertyType)
        except Exception:
            return None
        return prop.value[0] if prop and len(prop.value) else None

    def window_titled(self, title, pid):
        """The client window with this title that belongs to process pid."""
        for window in self.client_windows():
            if self.window_pid(window) == pid and self.title(window) == title:
                return window
        return None

    def top_level_windows(self, pid):
        """Process pid's shown top-level windows, managed or not: the root's
        children, or with a window manager the clients inside its frames."""
        found = []
        for child in self.x.screen().root.query_tree().children:
            for window in [child] + list(child.query_tree().children):
                if self.window_pid(window) == pid and self.is_viewable(window):
                    found.append(window)
        return found

    def is_viewable(self, window):
        try:
            return window.get_attributes().map_state == X.IsViewable
        except Exception:
            return False

    def frame_extents(self, window):
        """What the window manager draws around the window: left, right, top,
        bottom."""
        extents = window.get_full_property(self.x.intern_atom("_NET_FRAME_EXTENTS"),
                                           X.AnyPropertyType)
        return tuple(extents.value) if extents else (0, 0, 0, 0)

    def has_frame_extents(self, window):
        """Whether the window manager has said what frame it draws around the
        window, which it does once it has framed it."""
        return window.get_full_property(self.x.intern_atom("_NET_FRAME_EXTENTS"),
                                        X.AnyPropertyType) is not None

    def frame_origin(self, window):
        """The top-left corner of the window's outer frame on the screen."""
        left, _, top, _ = self.frame_extents(window)
        origin = window.translate_coords(self.x.screen().root, 0, 0)
        return (-origin.x - left, -origin.y - top)

    def frame_rect(self, window):
        """The window's outer frame on the screen: left, top, width, height."""
        left, right, top, bottom = self.frame_extents(window)
        geometry = window.get_geometry()
        return self.frame_origin(window) + (geometry.width + left + right,
                                            geometry.height + top + bottom)

    def client_rect(self, window):
        """The window's client area on the screen: left, top, width, height."""
        origin = window.translate_coords(self.x.screen().root, 0, 0)
        geometry = window.get_geometry()
        return (-origin.x, -origin.y, geometry.width, geometry.height)

    def stacking(self):
        """The managed windows' ids, bottom to top."""
        prop = self.x.screen().root.get_full_property(
            self.x.intern_atom("_NET_CLIENT_LIST_STACKING"), X.AnyPropertyType)
        return list(prop.value) if prop else []

    def title(self, window):
        try:
            prop = window.get_full_property(self.x.intern_atom("_NET_WM_NAME"), 0)
        except Exception:
            return None
        if prop is None:
            return None
        value = prop.value
        return value.decode("utf-8") if isinstance(value, bytes) else value

    def icon_sizes(self, window):
        """The sizes, (width, height), of the images in the window's icon."""
        prop = window.get_full_property(self.x.intern_atom("_NET_WM_ICON"), X.AnyPropertyType)
        values = list(prop.value) if prop else []
        sizes, at = [], 0
        while at + 2 <= len(values):
            width, height = values[at], values[at + 1]
            sizes.append((width, height))
            at += 2 + width * height
        return sizes

    def net_wm_state(self, window):
        prop = window.get_full_property(self.x.intern_atom("_NET_WM_STATE"), X.AnyPropertyType)
        return {self.x.get_atom_name(a) for a in (prop.value if prop else [])}

    def active_window_id(self):
        prop = self.x.screen().root.get_full_property(
            self.x.intern_atom("_NET_ACTIVE_WINDOW"), X.AnyPropertyType)
        return prop.value[0] if prop and len(prop.value) else None

    def request_close(self, window):
        """What a window manager sends when the user closes a window: a
        polite WM_DELETE_WINDOW request, for a desktop without one."""
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        message = xevent.ClientMessage(
            window=window, client_type=protocols,
            data=(32, [self.x.intern_atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        self.x.sync()

    def close_as_user(self, window):
        """Alt+F4 on the window once the window manager has made it active;
        the window manager turns it into a polite close request. A window
        manager that has only just taken the window in may miss the first
        press, so it is pressed again while the window stays up."""
        for attempt in range(3):
            if attempt:
                print("Alt+F4 pressed again (attempt %d)" % (attempt + 1), flush=True)
            self.run(["xdotool", "windowactivate", "--sync", str(window.id)])
            wait_for(lambda: self.active_window_id() == window.id, "the window to be active", 5)
            self.run(["xdotool", "key", "--clearmodifiers", "alt+F4"])
            try:
                wait_for(lambda: not self.is_viewable(window), "the window to close", 3)
                return
            except AssertionError:
                pass
        raise AssertionError("Alt+F4 did not close the window")

    def screenshot(self, path, window=None):
        """The whole screen, or just the window with its frame."""
        self.run(["import", "-window", "root", path])
        if window is not None:
            extents = window.get_full_property(self.x.intern_atom("_NET_FRAME_EXTENTS"),
                                               X.AnyPropertyType)
            left, right, top, bottom = extents.value if extents else (0, 0, 0, 0)
            geometry = window.get_geometry()
            x, y = self.frame_origin(window)
            self.run(["convert", path, "-crop", "%dx%d+%d+%d" % (
                geometry.width + left + right, geometry.height + top + bottom, x, y),
                "+repage", path])

    # --- accessibility ----------------------------------------------------

    def accessible_application(self, name, pid):
        """The application of that name that process pid put on the bus."""
        def find():
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                child = desktop.get_child_at_index(i)
                try:
                    if child is not None and child.get_name() == name \
                            and child.get_process_id() == pid:
                        return child
                except Exception:
                    pass  # an application leaving the bus as it is asked
            return None
        return wait_for(find, "the application %s (process %d) on the accessibility bus"
                        % (name, pid))


def find_accessible(root, predicate):
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if predicate(node):
            return node
        stack.extend(node.get_child_at_index(i) for i in range(node.get_child_count()))
    return None


def centre_of(accessible):
    rect = accessible.get_extents(Atspi.CoordType.SCREEN)
    return rect.x + rect.width // 2, rect.y + rect.height // 2
