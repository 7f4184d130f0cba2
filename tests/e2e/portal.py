"""A stand-in for the desktop portal's colour picker on a private session
bus: org.freedesktop.portal.Screenshot.PickColor at
/org/freedesktop/portal/desktop of org.freedesktop.portal.Desktop, answering
through the Request/Response protocol of the published interface.

usage: portal.py LOG ANSWERS [VERSION]

The Screenshot interface's version property is VERSION (2 unless given:
PickColor came with version 2).

Each PickColor takes the first line of the file ANSWERS (and removes it):
  answer R G B   Response 0 with the colour (three doubles)
  cancel         Response 1, the user cancelled
  other          Response 2, the picker ended some other way
  error          the call itself fails with a portal error
  silent         the request is made and never answered
  nocolor        Response 0 without a colour
  wrongtype      Response 0 with the colour as a string
  twodoubles     Response 0 with a colour of two doubles
  badsignal      a Response of the wrong signature
No line left is "silent". Every call and every Close of a request is
written to LOG, one line each; "ready" once the name is owned.
"""

import os
import sys

import dbus
import dbus.lowlevel
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

PORTAL = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
REQUEST = "org.freedesktop.portal.Request"


def log(line):
    with open(sys.argv[1], "a") as out:
        out.write(line + "\n")


def next_answer():
    try:
        with open(sys.argv[2]) as answers:
            lines = answers.read().splitlines()
    except FileNotFoundError:
        lines = []
    with open(sys.argv[2], "w") as answers:
        answers.write("".join(line + "\n" for line in lines[1:]))
    return lines[0].split() if lines else ["silent"]


SCREENSHOT = "org.freedesktop.portal.Screenshot"
PROPERTIES = "org.freedesktop.DBus.Properties"


class Screenshot(dbus.service.Object):
    def __init__(self, bus, version):
        super().__init__(bus, PATH)
        self.bus = bus
        self.version = version

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface == SCREENSHOT and name == "version":
            return dbus.UInt32(self.version, variant_level=1)
        raise dbus.exceptions.DBusException("no such property",
                                            name="org.freedesktop.DBus.Error.InvalidArgs")

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        if interface == SCREENSHOT:
            return {"version": dbus.UInt32(self.version)}
        return {}

    @dbus.service.method(SCREENSHOT, in_signature="sa{sv}",
                         out_signature="o", sender_keyword="sender")
    def PickColor(self, parent, options, sender=None):
        token = str(options.get("handle_token", "t"))
        path = "%s/request/%s/%s" % (PATH, sender[1:].replace(".", "_"), token)
        answer = next_answer()
        log("PickColor parent=%s token=%s answer=%s" % (parent, token, " ".join(answer)))
        if answer[0] == "error":
            raise dbus.exceptions.DBusException("no picker here",
                                                name="org.freedesktop.portal.Error.Failed")
        if answer[0] != "silent":
            # After the call's reply, as a portal answers once the user picked
            # (a soak that picks thousands of times waits less).
            GLib.timeout_add(int(os.environ.get("HUEDORA_PORTAL_DELAY_MS", "100")), self.respond,
                             path, answer)
        return dbus.ObjectPath(path)

    def respond(self, path, answer):
        message = dbus.lowlevel.SignalMessage(path, REQUEST, "Response")
        kind = answer[0]
        if kind == "badsignal":
            message.append("not a response", signature="s")
        else:
            code = {"cancel": 1, "other": 2}.get(kind, 0)
            results = {}
            if kind == "answer":
                results["color"] = dbus.Struct([float(v) for v in answer[1:4]], signature="ddd",
                                               variant_level=1)
            elif kind == "wrongtype":
                results["color"] = dbus.String("red", variant_level=1)
            elif kind == "twodoubles":
                results["color"] = dbus.Struct([0.5, 0.5], signature="dd", variant_level=1)
            message.append(dbus.UInt32(code), dbus.Dictionary(results, signature="sv"),
                           signature="ua{sv}")
        self.bus.send_message(message)
        return False


class Requests(dbus.service.FallbackObject):
    """Close on any request path."""

    @dbus.service.method(REQUEST, in_signature="", out_signature="", rel_path_keyword="path")
    def Close(self, path=None):
        log("Close %s" % path)


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    screenshot = Screenshot(bus, int(sys.argv[3]) if len(sys.argv) > 3 else 2)
    requests = Requests(bus, PATH + "/request")
    name = dbus.service.BusName(PORTAL, bus, do_not_queue=True)
    log("ready")
    GLib.MainLoop().run()
    del screenshot, requests, name


if __name__ == "__main__":
    main()
