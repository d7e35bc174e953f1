#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the MSI's build and its checks read of a package: its tables' rows, through msitools'
own library (libmsi, by GObject introspection); its summary's properties, as stored (the
strings in the summary's own codepage), and the database's codepage, from the head of its string
pool, both through olefile, as libmsi gives neither.

Usage: tables_msi.py requete MSI QUERY
         prints each row of an SQL query of Windows Installer's, its fields separated by tabs (a
         null as nothing), one row a line
       tables_msi.py resume MSI
         prints the summary's properties, one a line: its id, a tab, its value"""

import sys

import gi
import olefile

gi.require_version("Libmsi", "1.0")
from gi.repository import Libmsi  # noqa: E402

# Property ids of the summary (Windows Installer's "Summary Information Stream Property Set").
CODEPAGE, TITRE, AUTEUR, COMMENTAIRES, MODELE, REVISION, PAGES = 1, 2, 4, 6, 7, 9, 14


def ouvrir(chemin):
    return Libmsi.Database.new(str(chemin), Libmsi.DbFlags.READONLY, None)


def requete(base, sql):
    """Each row of the query, as a tuple: a string, an int, or None for a null field and for a
    stream (a binary's or an icon's bytes, which the MSI's own bytes hold)."""
    vue = Libmsi.Query.new(base, sql)
    vue.execute(None)
    # A column's type as libmsi gives it: a letter (s, l: a string; i: an integer; v: a stream),
    # upper case when the column takes null, and a width.
    genres = vue.get_column_info(Libmsi.ColInfo.TYPES)
    lettres = [genres.get_string(i)[:1].lower() for i in range(1, genres.get_field_count() + 1)]
    lignes = []
    while (ligne := vue.fetch()) is not None:
        lignes.append(tuple(None if lettre == "v" or ligne.is_null(i) else
                            ligne.get_int(i) if lettre == "i" else ligne.get_string(i)
                            for i, lettre in enumerate(lettres, start=1)))
    vue.close()
    return lignes


def table(base, nom):
    """The rows of a whole table, its columns in their order."""
    return requete(base, f"SELECT * FROM `{nom}`")


def tables(base):
    return {nom for (nom,) in requete(base, "SELECT `Name` FROM `_Tables`")}


def resume(chemin):
    """The summary's properties by id; its strings as bytes, as stored."""
    with olefile.OleFileIO(str(chemin)) as ole:
        return ole.getproperties("\x05SummaryInformation", convert_time=False)


def nom_de_flux(nom):
    """A table's stream name as Windows Installer stores it: the table mark, then the name's
    characters two to a 16-bit character where both are of its 64-letter alphabet."""
    alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz._"
    sortie, i = [chr(0x4840)], 0
    while i < len(nom):
        if nom[i] in alphabet and i + 1 < len(nom) and nom[i + 1] in alphabet:
            sortie.append(chr(0x3800 + alphabet.index(nom[i]) + (alphabet.index(nom[i + 1]) << 6)))
            i += 2
        elif nom[i] in alphabet:
            sortie.append(chr(0x4800 + alphabet.index(nom[i])))
            i += 1
        else:
            sortie.append(nom[i])
            i += 1
    return "".join(sortie)


def page_de_code(chemin):
    """The database's codepage, the one its strings are written in (what _ForceCodepage sets):
    the first of the string pool's (length, references) pairs holds it, the references' high bit
    left out (it marks long string references)."""
    with olefile.OleFileIO(str(chemin)) as ole:
        tete = ole.openstream(nom_de_flux("_StringPool")).read(4)
    longueur, references = int.from_bytes(tete[:2], "little"), int.from_bytes(tete[2:], "little")
    return longueur | (references & 0x7FFF) << 16


def main(arguments):
    if len(arguments) == 3 and arguments[0] == "requete":
        for ligne in requete(ouvrir(arguments[1]), arguments[2]):
            print("\t".join("" if champ is None else str(champ) for champ in ligne))
    elif len(arguments) == 2 and arguments[0] == "resume":
        for cle, valeur in sorted(resume(arguments[1]).items()):
            print(f"{cle}\t{valeur!r}")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
