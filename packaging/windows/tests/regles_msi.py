#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads a built MSI back and checks what an administrator's validator and Explorer would see:
its codepages against its bytes, its summary, the Windows Installer rules (ICE) that apply to
it, each named, and what Programs and Features shows; the summary's title and the Start-menu
shortcut by raccourci_msi.py beside this script. The tables are read through libmsi, the summary
and the string pool's head through olefile (tables_msi.py).
Usage: regles_msi.py MSI VERSION BUILD WINDOWS GAME.exe ID (the oldest Windows 10 the game runs
on, as a build number and as a version: 17763 1809; the game and the id it sets on itself)"""

import pathlib
import re
import subprocess
import sys

ici = pathlib.Path(__file__).resolve().parent
sys.dont_write_bytecode = True  # no __pycache__ in the sources
sys.path.insert(0, str(ici.parent))
import tables_msi  # noqa: E402

msi, version, build_minimal, version_windows, jeu, id_application = sys.argv[1:7]
echecs = []


def regle(nom, tenue):
    if not tenue:
        echecs.append(nom)
        print(f"FAILED: {nom}", file=sys.stderr)


base = tables_msi.ouvrir(msi)
presentes = tables_msi.tables(base)
# Each table's rows, each as its fields joined by tabs (a null as nothing), as the rules below
# match whole rows.
lignes = {nom: ["\t".join("" if c is None else str(c) for c in ligne)
                for ligne in tables_msi.table(base, nom)] if nom in presentes else []
          for nom in ("Property", "File", "MsiFileHash", "Upgrade", "CustomAction",
                      "InstallExecuteSequence", "LaunchCondition")}
proprietes = dict(tables_msi.requete(base, "SELECT `Property`, `Value` FROM `Property`"))
resume = tables_msi.resume(msi)
octets = pathlib.Path(msi).read_bytes()

# --- Codepages and bytes. Explorer reads the summary with its own codepage, Windows Installer
# the string pool with the database's.
regle("the summary's codepage is Windows-1252", resume.get(tables_msi.CODEPAGE) == 1252)
regle("the summary's author is written in Windows-1252",
      resume.get(tables_msi.AUTEUR) == "Les développeurs de Brivane".encode("cp1252"))
regle("the string pool is written in Windows-1252, not UTF-8",
      "développeurs".encode() not in octets)
regle("the database's codepage is Windows-1252", tables_msi.page_de_code(msi) == 1252)

# --- Rules of Windows Installer's validation suite.
# ICE03: a name that is not 8.3 comes with its 8.3 form, "SHORT~1.EXT|long name" (files,
# shortcuts, each part of a folder's name below the root).
signe = r"[A-Za-z0-9_~!#$%&@^()`{}'-]"
court = f"{signe}{{1,8}}(\\.{signe}{{1,3}})?"
long_ = r'[^\\/:*?"<>|]+'
noms = [("File", f, n) for f, _, n in tables_msi.requete(
    base, "SELECT `File`, `Component_`, `FileName` FROM `File`")]
noms += [("Shortcut", r, n) for r, n in tables_msi.requete(
    base, "SELECT `Shortcut`, `Name` FROM `Shortcut`")] if "Shortcut" in presentes else []
for dossier, parent, nom in tables_msi.requete(
        base, "SELECT `Directory`, `Directory_Parent`, `DefaultDir` FROM `Directory`"):
    if parent:  # the root's DefaultDir is a source folder's name, not a folder's
        noms += [("Directory", dossier, partie) for partie in nom.split(":")]
for table, cle, nom in noms:
    if nom != ".":
        regle(f"ICE03: {table} {cle}: {nom}", re.fullmatch(f"{court}(\\|{long_})?", nom))
# The package code, made from the package's own bytes, is set once the package is whole.
code_paquet = (resume.get(tables_msi.REVISION) or b"").decode("ascii", "replace")
regle("the package code is a code, set once the package is whole",
      re.fullmatch(r"\{[0-9A-F-]{36}\}", code_paquet)
      and code_paquet != "{00000000-0000-0000-0000-000000000000}")
# ICE38, ICE43, ICE57: the Start-menu shortcut's component, and the summary's title, read from
# the tables themselves.
regle("the summary's title and the Start-menu shortcut (raccourci_msi.py)",
      subprocess.run([sys.executable, ici / "raccourci_msi.py", msi, jeu, id_application],
                     check=False).returncode == 0)
# ICE61: what the Upgrade table finds goes into public, secured properties.
securisees = (proprietes.get("SecureCustomProperties") or "").split(";")
for (action,) in tables_msi.requete(base, "SELECT `ActionProperty` FROM `Upgrade`"):
    if not action:
        continue
    regle(f"ICE61: {action} is a public property", re.fullmatch(r"[A-Z0-9_.]+", action or ""))
    regle(f"ICE61: {action} is in SecureCustomProperties", action in securisees)

# --- The summary's own: French, for x64, with a comment of the game's.
regle("the summary's template is x64;1036", resume.get(tables_msi.MODELE) == b"x64;1036")
regle("the summary's comment is the game's own",
      not (resume.get(tables_msi.COMMENTAIRES) or b"").startswith(b"This installer database"))

# --- Rows: a table, then "=" and a whole row, "~" and a regular expression that a whole row
# matches, or "!" and one that no row matches (\t between fields); then the rule.
# The product code is one for each distinct package: a name-based UUID (version 5) of the
# version and the package's content, set once the package is whole (docs/codes-msi.md; the
# install under Wine checks what it does). ICE24: codes in upper case with braces, a version of
# the form a.b.c. ICE60: a versioned file has a language; MsiFileHash holds unversioned files
# only.
# Upgrades: every other product up to this version (max inclusive, 512 + 256) is replaced, a
# higher one stops the install with a French message. ICE61 warns that the range takes in this
# version: an accepted warning. Windows Installer never finds the product being installed among
# those to remove; the bound reaches the other builds of this version, each a product of its
# own, which must go as well, so that Programs and Features shows one Brivane.
code = proprietes.get("UpgradeCode") or ""
REGLES = f"""
Property|=|ProductLanguage\t1036|the product language is French (1036)
Property|=|ProductVersion\t{version}|the product version is {version}
Property|~|ProductVersion\t[0-9]{{1,3}}\\.[0-9]{{1,3}}(\\.[0-9]{{1,5}})?|ICE24: ProductVersion
Property|~|ProductCode\t\\{{[0-9A-F-]{{36}}\\}}|ICE24: ProductCode
Property|~|ProductCode\t\\{{[0-9A-F]{{8}}-[0-9A-F]{{4}}-5[0-9A-F]{{3}}-[89AB][0-9A-F]{{3}}-[0-9A-F]{{12}}\\}}|the product code is a name-based UUID (version 5), set once the package is whole
File|~|brivane\\.exe\t[^\t]*\t[^\t]*\t[0-9]+\t[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+\t.*|the exe's File row carries its version
File|~|brivane\\.exe(\t[^\t]*){{4}}\t1036\t.*|ICE60: the exe's File row carries its language
MsiFileHash|!|brivane\\.exe\t.*|MsiFileHash: no hash for the versioned exe
Property|~|UpgradeCode\t\\{{[0-9A-F-]{{36}}\\}}|ICE: the UpgradeCode is in upper case
Upgrade|=|{code}\t0.0.0\t{version}\t\t768\t\tBRIVANE_REMPLACEE|ICE61 (accepted warning): every older product, and {version} under another code, is replaced
Upgrade|=|{code}\t{version}\t\t\t2\t\tBRIVANE_PLUS_RECENTE|a higher version is detected
LaunchCondition|=|NOT BRIVANE_PLUS_RECENTE\tUne version plus récente de Brivane est déjà installée.|a downgrade is refused in French
InstallExecuteSequence|=|RemoveExistingProducts\t\t1401|the old build is removed after InstallValidate
LaunchCondition|=|Installed OR BRIVANE_BUILD_WINDOWS >= {build_minimal}\tBrivane demande Windows 10, version {version_windows} ou ultérieure, ou Windows 11.|Windows older than 10 {version_windows} (build {build_minimal}) is refused in French
Property|=|ARPNOMODIFY\t1|Programs and Features: ARPNOMODIFY
Property|=|ARPNOREPAIR\t1|Programs and Features: ARPNOREPAIR
Property|~|ARPHELPLINK\t.+|Programs and Features: ARPHELPLINK
Property|~|ARPCONTACT\t.+|Programs and Features: ARPCONTACT
Property|~|ARPSIZE\t[1-9][0-9]+|Programs and Features: ARPSIZE, in KiB
CustomAction|=|DossierPourLaDesinstallation\t51\tARPINSTALLLOCATION\t[INSTALLDIR]\t|ARPINSTALLLOCATION set at once to the install folder
InstallExecuteSequence|=|DossierPourLaDesinstallation\t\t1001|ARPINSTALLLOCATION set once the folder is known
"""
for entree in REGLES.strip().splitlines():
    table, genre, motif, nom = entree.split("|", 3)
    if genre == "=":
        regle(nom, motif in lignes[table])
    elif genre == "~":
        regle(nom, any(re.fullmatch(motif, ligne) for ligne in lignes[table]))
    else:
        regle(nom, not any(re.fullmatch(motif, ligne) for ligne in lignes[table]))

if echecs:
    print(f"FAILED: {len(echecs)} MSI rules broken in {msi}", file=sys.stderr)
    sys.exit(1)
print(f"MSI rules: all passed ({msi})")
