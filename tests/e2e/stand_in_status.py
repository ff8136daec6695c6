"""A stand-in for the accessibility bus's launcher on a session bus: it owns
org.a11y.Bus and serves org.a11y.Status alone, each property set told by
itself (Debian's launcher turns IsEnabled on with ScreenReaderEnabled, so
what a program makes of ScreenReaderEnabled alone shows only here). Prints
"ready" once it owns the name."""

import sys

from gi.repository import Gio, GLib

INTERFACE = Gio.DBusNodeInfo.new_for_xml("""
<node><interface name="org.a11y.Status">
  <property name="IsEnabled" type="b" access="readwrite"/>
  <property name="ScreenReaderEnabled" type="b" access="readwrite"/>
</interface></node>""").interfaces[0]
status = {"IsEnabled": False, "ScreenReaderEnabled": False}


def get_property(connection, sender, path, interface, name):
    return GLib.Variant("b", status[name])


def set_property(connection, sender, path, interface, name, value):
    status[name] = value.get_boolean()
    connection.emit_signal(None, path, "org.freedesktop.DBus.Properties", "PropertiesChanged",
                           GLib.Variant("(sa{sv}as)", (interface, {name: value}, [])))
    return True


def acquired(connection, name):
    print("ready", flush=True)


def bus_acquired(connection, name):
    connection.register_object("/org/a11y/bus", INTERFACE, None, get_property, set_property)


Gio.bus_own_name(Gio.BusType.SESSION, "org.a11y.Bus", Gio.BusNameOwnerFlags.NONE, bus_acquired, acquired,
                 lambda *_: sys.exit(1))
GLib.MainLoop().run()
