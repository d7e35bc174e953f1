#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Whether a process has a connection on a D-Bus bus, as the bus itself says through python3-dbus:
each unique name that ListNames gives, and the process that GetConnectionUnixProcessID gives for
it.

Usage: bus.py ADDRESS PID; exits with status 0 when one of the bus's connections is PID's, 1
otherwise."""

import sys

import dbus
import dbus.bus


def main(arguments):
    if len(arguments) != 2:
        sys.exit(__doc__)
    adresse, pid = arguments[0], int(arguments[1])
    bus = dbus.bus.BusConnection(adresse)
    demon = dbus.Interface(bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus"),
                           "org.freedesktop.DBus")
    for nom in demon.ListNames():
        if not nom.startswith(":"):
            continue  # a well-known name: its owner has a unique name too
        try:
            if demon.GetConnectionUnixProcessID(nom) == pid:
                return 0
        except dbus.exceptions.DBusException:
            continue  # gone since ListNames
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
