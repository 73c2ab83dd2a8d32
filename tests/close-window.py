#!/usr/bin/env python3
"""Asks an X11 window to close, as its title bar's button would. xdotool can only destroy it."""
import ctypes
import struct
import sys

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
display = ctypes.c_void_p(x11.XOpenDisplay(None))
window = int(sys.argv[1])
protocols, delete = (x11.XInternAtom(display, name, 0) for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))

CLIENT_MESSAGE = 33
event = struct.pack("iLiPLLil", CLIENT_MESSAGE, 0, 1, display.value, window, protocols, 32, delete).ljust(192, b"\0")
x11.XSendEvent(display, ctypes.c_ulong(window), 0, ctypes.c_long(0), event)
x11.XCloseDisplay(display)
