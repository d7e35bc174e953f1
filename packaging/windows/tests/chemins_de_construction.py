#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""No file that a player gets holds a folder of the machine that built it.

Usage: chemins_de_construction.py EXE MSI ZIP -- FOLDER...

EXE is the game as linked, MSI and ZIP the packages; each FOLDER (the sources, the build, the
cache of Qt for Windows, the home folder) is looked for in every one of them, and in every file
that the zip and the MSI carry: with / or \\ between its parts, in UTF-8 and in UTF-16 (the
strings of Windows' resources and of the MSI's tables), followed by a separator, so that
"/root" is not found in "/rooted".
"""

import pathlib
import subprocess
import sys
import tempfile
import zipfile

sys.dont_write_bytecode = True  # no __pycache__ in the sources
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
import tables_msi  # noqa: E402


def formes(dossier):
    """The byte strings under which a program or a package would hold the folder."""
    dossier = dossier.rstrip("/")
    textes = set()
    for separateur in ("/", "\\"):
        texte = dossier.replace("/", separateur)
        textes.update({texte + "/", texte + "\\"})
    return {texte.encode(codage) for texte in textes for codage in ("utf-8", "utf-16-le")}


def chercher(nom, octets, aiguilles, trouves):
    for dossier, formes_du_dossier in aiguilles.items():
        for forme in formes_du_dossier:
            position = octets.find(forme)
            if position >= 0:
                extrait = octets[max(0, position - 16) : position + len(forme) + 48]
                trouves.append(f"{nom} holds {dossier} at byte {position}: {extrait!r}")
                break


def main():
    if "--" not in sys.argv:
        sys.exit(__doc__)
    separation = sys.argv.index("--")
    exe, msi, zip_ = (pathlib.Path(f) for f in sys.argv[1:separation])
    # A folder of "/" or none at all (a home folder of "/") would be found everywhere.
    dossiers = [d for d in sys.argv[separation + 1 :] if d.strip("/")]
    if not dossiers:
        sys.exit("FAILED: no folder to look for")
    aiguilles = {d: formes(d) for d in dossiers}
    trouves = []

    chercher(exe.name, exe.read_bytes(), aiguilles, trouves)

    chercher(zip_.name, zip_.read_bytes(), aiguilles, trouves)
    with zipfile.ZipFile(zip_) as archive:
        membres = [m for m in archive.infolist() if not m.is_dir()]
        for membre in membres:
            chercher(f"{zip_.name}:{membre.filename}", archive.read(membre), aiguilles, trouves)
    if not any(m.filename.endswith("/brivane.exe") for m in membres):
        sys.exit(f"FAILED: {zip_.name} holds no brivane.exe")

    # The MSI's tables are read in its own streams; the files it installs are in its cabinet,
    # compressed, and are looked at once msitools has taken them out.
    chercher(msi.name, msi.read_bytes(), aiguilles, trouves)
    with tempfile.TemporaryDirectory() as travail:
        subprocess.run(["msiextract", "-C", travail, str(msi)], check=True, stdout=subprocess.DEVNULL)
        installes = [f for f in pathlib.Path(travail).rglob("*") if f.is_file()]
        if not any(f.name == "brivane.exe" for f in installes):
            sys.exit(f"FAILED: {msi.name} installs no brivane.exe")
        for fichier in installes:
            chercher(f"{msi.name}:{fichier.relative_to(travail)}", fichier.read_bytes(), aiguilles,
                     trouves)
        # Each table's rows, read through libmsi, as the text of their fields.
        base = tables_msi.ouvrir(msi)
        tables = sorted(tables_msi.tables(base))
        for table in tables:
            texte = "\n".join("\t".join("" if c is None else str(c) for c in ligne)
                              for ligne in tables_msi.table(base, table))
            chercher(f"{msi.name}:{table} table", texte.encode(), aiguilles, trouves)

    if trouves:
        print("\n".join(f"FAILED: {t}" for t in trouves), file=sys.stderr)
        sys.exit(1)
    print(f"none of {', '.join(dossiers)} in {exe.name}, {zip_.name} ({len(membres)} files) "
          f"or {msi.name} ({len(installes)} files, {len(tables)} tables)")


if __name__ == "__main__":
    main()
