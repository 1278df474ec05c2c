"""Watches one X display for the first window that a newly started client paints.

Drawing is seen through a DAMAGE object on the root window, created before the client
starts: every request that changes the screen wakes the watcher, which then reads the
new top-level windows' pixels back. Nothing polls the server while nothing is drawn.
"""

import ctypes
import select
import time
from typing import NamedTuple

_IS_VIEWABLE = 2
_INPUT_OUTPUT = 1
_Z_PIXMAP = 2
_DAMAGE_REPORT_NON_EMPTY = 3
_DAMAGE_NOTIFY = 0


class Paint(NamedTuple):
    at_ns: int
    check_ns: int


class _WindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int),
        ("y", ctypes.c_int),
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("border_width", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p),
        ("root", ctypes.c_ulong),
        ("c_class", ctypes.c_int),
        ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int),
        ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong),
        ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int),
        ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int),
        ("map_state", ctypes.c_int),
        ("all_event_masks", ctypes.c_long),
        ("your_event_mask", ctypes.c_long),
        ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int),
        ("screen", ctypes.c_void_p),
    ]


class _Image(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.c_void_p),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
    ]


class _Event(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
# A window may vanish between listing and reading it; such errors are expected, not fatal.
_ignore_errors = _ERROR_HANDLER(lambda display, event: 0)


def _load():
    x11 = ctypes.CDLL("libX11.so.6")
    damage = ctypes.CDLL("libXdamage.so.1")
    ptr, ulong, cint = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int
    x11.XOpenDisplay.restype = ptr
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ptr]
    x11.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
    x11.XSetErrorHandler.restype = ptr
    x11.XDefaultScreen.argtypes = [ptr]
    x11.XRootWindow.argtypes = [ptr, cint]
    x11.XRootWindow.restype = ulong
    x11.XDisplayWidth.argtypes = [ptr, cint]
    x11.XDisplayHeight.argtypes = [ptr, cint]
    x11.XDefaultDepth.argtypes = [ptr, cint]
    x11.XConnectionNumber.argtypes = [ptr]
    x11.XPending.argtypes = [ptr]
    x11.XNextEvent.argtypes = [ptr, ctypes.POINTER(_Event)]
    x11.XSync.argtypes = [ptr, cint]
    x11.XQueryTree.argtypes = [
        ptr,
        ulong,
        ctypes.POINTER(ulong),
        ctypes.POINTER(ulong),
        ctypes.POINTER(ctypes.POINTER(ulong)),
        ctypes.POINTER(ctypes.c_uint),
    ]
    x11.XFree.argtypes = [ptr]
    x11.XGetWindowAttributes.argtypes = [ptr, ulong, ctypes.POINTER(_WindowAttributes)]
    x11.XGetImage.argtypes = [ptr, ulong, cint, cint, ctypes.c_uint, ctypes.c_uint, ulong, cint]
    x11.XGetImage.restype = ctypes.POINTER(_Image)
    x11.XDestroyImage.argtypes = [ctypes.POINTER(_Image)]
    damage.XDamageQueryExtension.argtypes = [ptr, ctypes.POINTER(cint), ctypes.POINTER(cint)]
    damage.XDamageCreate.argtypes = [ptr, ulong, cint]
    damage.XDamageCreate.restype = ulong
    damage.XDamageSubtract.argtypes = [ptr, ulong, ulong, ulong]
    return x11, damage


class PaintWatch:
    """One connection to a display; first_paint() times a client's first visible picture."""

    def __init__(self, display_name):
        self._x11, self._damage = _load()
        self._x11.XSetErrorHandler(_ignore_errors)
        self._dpy = self._x11.XOpenDisplay(display_name.encode())
        if not self._dpy:
            raise RuntimeError(f"cannot open display {display_name}")
        screen = self._x11.XDefaultScreen(self._dpy)
        self._root = self._x11.XRootWindow(self._dpy, screen)
        self._screen_w = self._x11.XDisplayWidth(self._dpy, screen)
        self._screen_h = self._x11.XDisplayHeight(self._dpy, screen)
        # Only the depth's planes: the pad byte of a 32-bit pixel holds whatever the client
        # put there (Qt's images carry alpha), which is not a colour on the screen.
        self._planes = (1 << self._x11.XDefaultDepth(self._dpy, screen)) - 1
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not self._damage.XDamageQueryExtension(self._dpy, event_base, error_base):
            raise RuntimeError(f"display {display_name} has no DAMAGE extension")
        self._damage_event = event_base.value + _DAMAGE_NOTIFY
        self._root_damage = self._damage.XDamageCreate(
            self._dpy, self._root, _DAMAGE_REPORT_NON_EMPTY
        )
        self._x11.XSync(self._dpy, 0)

    def close(self):
        self._x11.XCloseDisplay(self._dpy)

    def top_levels(self):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        if not self._x11.XQueryTree(self._dpy, self._root, root, parent, children, count):
            return set()
        windows = {children[i] for i in range(count.value)}
        if children:
            self._x11.XFree(children)
        return windows

    def _interior(self, window):
        """The window's inside (no border) on the screen, when it is viewable."""
        attributes = _WindowAttributes()
        if not self._x11.XGetWindowAttributes(self._dpy, window, attributes):
            return None
        a = attributes
        if a.map_state != _IS_VIEWABLE or a.c_class != _INPUT_OUTPUT or a.override_redirect:
            return None
        left = max(a.x + a.border_width, 0)
        top = max(a.y + a.border_width, 0)
        right = min(a.x + a.border_width + a.width, self._screen_w)
        bottom = min(a.y + a.border_width + a.height, self._screen_h)
        if right - left < 2 or bottom - top < 2:
            return None
        return left, top, right - left, bottom - top

    def _shows_picture(self, rect):
        """True once the area holds more than one colour: more than a background fill."""
        left, top, width, height = rect
        image = self._x11.XGetImage(
            self._dpy, self._root, left, top, width, height, self._planes, _Z_PIXMAP
        )
        if not image:
            return False
        try:
            stride = image.contents.bytes_per_line
            pixel = image.contents.bits_per_pixel // 8
            data = ctypes.string_at(image.contents.data, stride * height)
        finally:
            self._x11.XDestroyImage(image)
        if stride != width * pixel:
            data = b"".join(
                data[row * stride : row * stride + width * pixel] for row in range(height)
            )
        # Whole pixels only: a non-overlapping count that covers the area is all one colour.
        return data.count(data[:pixel]) != width * height

    def _painted_window(self, before):
        for window in self.top_levels() - before:
            rect = self._interior(window)
            if rect and self._shows_picture(rect):
                return window
        return None

    def _drain_damage(self):
        event = _Event()
        woken = False
        while self._x11.XPending(self._dpy):
            self._x11.XNextEvent(self._dpy, event)
            woken = woken or event.type == self._damage_event
        if woken:
            # Drawing after this request raises a new event; drawing before it is on screen.
            self._damage.XDamageSubtract(self._dpy, self._root_damage, 0, 0)
        return woken

    def first_paint(self, before, deadline):
        """When a window not in `before` first shows a picture: a Paint whose `at_ns` is the
        monotonic time the read-back confirmed it and `check_ns` how long that read-back
        took (the resolution), or None when none does by `deadline` (monotonic seconds)."""
        fd = self._x11.XConnectionNumber(self._dpy)
        self._drain_damage()
        self._x11.XSync(self._dpy, 0)
        while True:
            checked = time.monotonic_ns()
            if self._painted_window(before):
                now = time.monotonic_ns()
                return Paint(now, now - checked)
            while not self._drain_damage():
                remaining = deadline - time.monotonic()
                if remaining <= 0:
                    return None
                select.select([fd], [], [], remaining)

    def wait_gone(self, before, deadline):
        """Waits until only the windows in `before` are left (a client has closed)."""
        while self.top_levels() - before and time.monotonic() < deadline:
            time.sleep(0.01)
