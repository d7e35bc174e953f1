#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the X11 test scripts read from the X server of $DISPLAY, through python3-xlib: a
window's client area in root coordinates, its frame (_NET_FRAME_EXTENTS), its size hints
(WM_NORMAL_HINTS), its Motif hints, the actions the window manager allows on it, the window it is
transient for, its title; the root window's size, whether a window manager has said it runs
(_NET_SUPPORTING_WM_CHECK), how many windows it manages (_NET_CLIENT_LIST), how many monitors
RandR gives the screen; and a window of its own, mapped to see whether the window manager frames
it.

Each command prints one value (numbers separated by spaces) or exits with status 1, and a reason
on stderr, when the value is not there (a property unset, a window gone). WINDOW is an X window
id, in decimal or 0x hex, as xdotool prints it.

Usage: x11.py COMMAND [WINDOW] [FIELD]
  client WINDOW       left top width height of the client area, in root coordinates
  bords WINDOW        left right top bottom of _NET_FRAME_EXTENTS
  cadre WINDOW        left top width height of the frame: the client area and its frame extents
                      (none counted as 0)
  indications WINDOW position|gravite|minimum|maximum
                      from WM_NORMAL_HINTS: the asked-for place "x y", the gravity's name
                      (NorthWest, Center, Static, ...), the minimum or maximum size "w h"
  motif WINDOW        the five values of _MOTIF_WM_HINTS, in hex
  actions WINDOW      the names of the atoms in _NET_WM_ALLOWED_ACTIONS, one a line
  transitoire WINDOW  the window that WM_TRANSIENT_FOR names, in decimal
  nom WINDOW          _NET_WM_NAME
  racine              width height of the root window
  gere                succeeds once _NET_SUPPORTING_WM_CHECK names a window
  clients             how many windows _NET_CLIENT_LIST holds (0 when it is unset)
  moniteurs           how many monitors RandR's GetMonitors gives
  sonde_encadree      maps a 20 x 20 window of its own and succeeds if the window manager gives
                      it frame extents within 2 s
"""

import sys
import time

from Xlib import X, Xatom, display, error
from Xlib.ext import randr

# WM_SIZE_HINTS (ICCCM 4.1.2.3): which fields are set, and where each stands among the 18 values.
US_POSITION, P_POSITION, P_MIN_SIZE, P_MAX_SIZE, P_WIN_GRAVITY = 1, 4, 16, 32, 512
GRAVITES = {X.ForgetGravity: "Forget", X.NorthWestGravity: "NorthWest", X.NorthGravity: "North",
            X.NorthEastGravity: "NorthEast", X.WestGravity: "West", X.CenterGravity: "Center",
            X.EastGravity: "East", X.SouthWestGravity: "SouthWest", X.SouthGravity: "South",
            X.SouthEastGravity: "SouthEast", X.StaticGravity: "Static"}


class Absent(Exception):
    """What was asked for is not there."""


def signe(valeur):
    """A CARD32 of a property as the INT32 it holds."""
    return valeur - (1 << 32) if valeur >= 1 << 31 else valeur


def propriete(ecran, fenetre, nom, genre=X.AnyPropertyType):
    """The values of the property named nom, or Absent."""
    atome = ecran.get_atom(nom, only_if_exists=True)
    lue = fenetre.get_full_property(atome, genre) if atome != X.NONE else None
    if lue is None:
        raise Absent(f"no {nom} on window {fenetre.id:#x}")
    return lue.value


def client(ecran, fenetre):
    geometrie = fenetre.get_geometry()
    racine = ecran.screen().root
    # The outer corner, border included, as X gives a window's place (Qt's windows have none).
    coin = racine.translate_coords(fenetre, -geometrie.border_width, -geometrie.border_width)
    return coin.x, coin.y, geometrie.width, geometrie.height


def bords(ecran, fenetre):
    valeurs = propriete(ecran, fenetre, "_NET_FRAME_EXTENTS", Xatom.CARDINAL)
    if len(valeurs) != 4:
        raise Absent(f"_NET_FRAME_EXTENTS holds {len(valeurs)} values, not 4")
    return tuple(valeurs)


def cadre(ecran, fenetre):
    x, y, largeur, hauteur = client(ecran, fenetre)
    try:
        gauche, droite, haut, bas = bords(ecran, fenetre)
    except Absent:
        gauche = droite = haut = bas = 0
    return x - gauche, y - haut, largeur + gauche + droite, hauteur + haut + bas


def indications(ecran, fenetre, champ):
    valeurs = [signe(v) for v in propriete(ecran, fenetre, "WM_NORMAL_HINTS", Xatom.WM_SIZE_HINTS)]
    if len(valeurs) < 18:  # pre-ICCCM hints, 15 values, have no gravity
        valeurs += [0] * (18 - len(valeurs))
    drapeaux = valeurs[0]
    lus = {"position": (US_POSITION | P_POSITION, (valeurs[1], valeurs[2])),
           "minimum": (P_MIN_SIZE, (valeurs[5], valeurs[6])),
           "maximum": (P_MAX_SIZE, (valeurs[7], valeurs[8])),
           "gravite": (P_WIN_GRAVITY, (GRAVITES.get(valeurs[17], str(valeurs[17])),))}
    if champ not in lus:
        raise SystemExit(f"x11.py: no field {champ} in WM_NORMAL_HINTS")
    drapeau, valeur = lus[champ]
    if not drapeaux & drapeau:
        raise Absent(f"WM_NORMAL_HINTS of window {fenetre.id:#x} gives no {champ}")
    return valeur


def motif(ecran, fenetre):
    return tuple(f"{v:#x}" for v in propriete(ecran, fenetre, "_MOTIF_WM_HINTS"))


def actions(ecran, fenetre):
    return [ecran.get_atom_name(a)
            for a in propriete(ecran, fenetre, "_NET_WM_ALLOWED_ACTIONS", Xatom.ATOM)]


def transitoire(ecran, fenetre):
    valeurs = propriete(ecran, fenetre, "WM_TRANSIENT_FOR", Xatom.WINDOW)
    if len(valeurs) != 1 or valeurs[0] == X.NONE:
        raise Absent(f"WM_TRANSIENT_FOR of window {fenetre.id:#x} names no window")
    return valeurs[0]


def nom(ecran, fenetre):
    valeur = propriete(ecran, fenetre, "_NET_WM_NAME")
    return valeur.decode() if isinstance(valeur, bytes) else valeur


def gere(ecran):
    valeurs = propriete(ecran, ecran.screen().root, "_NET_SUPPORTING_WM_CHECK", Xatom.WINDOW)
    if len(valeurs) != 1 or valeurs[0] == X.NONE:
        raise Absent("_NET_SUPPORTING_WM_CHECK names no window")


def clients(ecran):
    try:
        return len(propriete(ecran, ecran.screen().root, "_NET_CLIENT_LIST", Xatom.WINDOW))
    except Absent:
        return 0


def moniteurs(ecran):
    return len(randr.get_monitors(ecran.screen().root).monitors)


def sonde_encadree(ecran):
    fenetre = ecran.screen().root.create_window(0, 0, 20, 20, 0, X.CopyFromParent)
    fenetre.set_wm_name("brivane-sonde")
    fenetre.map()
    ecran.sync()
    fin = time.monotonic() + 2
    try:
        while time.monotonic() < fin:
            try:
                bords(ecran, fenetre)
                return
            except Absent:
                time.sleep(0.05)
        raise Absent("the window manager gave a new window no frame extents within 2 s")
    finally:
        fenetre.destroy()
        ecran.sync()


def afficher(valeur):
    if valeur is None:
        return
    if isinstance(valeur, list):
        for element in valeur:
            print(element)
    elif isinstance(valeur, tuple):
        print(*valeur)
    else:
        print(valeur)


def main(arguments):
    if not arguments:
        raise SystemExit(__doc__)
    commande, reste = arguments[0], arguments[1:]
    ecran = display.Display()
    racine = ecran.screen().root
    sans_fenetre = {"racine": lambda: (racine.get_geometry().width,
                                       racine.get_geometry().height),
                    "gere": lambda: gere(ecran), "clients": lambda: clients(ecran),
                    "moniteurs": lambda: moniteurs(ecran),
                    "sonde_encadree": lambda: sonde_encadree(ecran)}
    d_une_fenetre = {"client": client, "bords": bords, "cadre": cadre, "motif": motif,
                     "actions": actions, "transitoire": transitoire, "nom": nom}
    try:
        if commande in sans_fenetre and not reste:
            afficher(sans_fenetre[commande]())
        elif commande in d_une_fenetre and len(reste) == 1:
            afficher(d_une_fenetre[commande](
                ecran, ecran.create_resource_object("window", int(reste[0], 0))))
        elif commande == "indications" and len(reste) == 2:
            afficher(indications(
                ecran, ecran.create_resource_object("window", int(reste[0], 0)), reste[1]))
        else:
            raise SystemExit(__doc__)
    except Absent as absent:
        print(f"x11.py: {absent}", file=sys.stderr)
        return 1
    except error.XError as erreur:  # BadWindow: the window went away
        print(f"x11.py: {erreur}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
