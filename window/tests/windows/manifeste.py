#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The application manifest as it stands in the linked brivane.exe, and each entry of it that
Windows acts on: the exe's resources read with pefile, the manifest's XML with ElementTree.

Usage: manifeste.py GAME.exe

- One manifest resource (type 24), number 1, the one a program's start reads, tagged French
  (1036).
- Common Controls 6, Windows 10 and 11 as the supported systems, per-monitor DPI awareness v2,
  no elevation.
- None of activeCodePage, longPathAware, dpiAware (docs/windows.md says why; dpiAware: only
  Windows older than the game's floor reads it).
"""

import sys
import xml.etree.ElementTree as ET

import pefile

RT_MANIFEST = 24
FRANCAIS = 1036
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPATIBILITE = "{urn:schemas-microsoft-com:compatibility.v1}"
REGLAGES_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"

echecs = []


def regle(nom, tenue):
    if not tenue:
        echecs.append(nom)
        print(f"FAILED: {nom}", file=sys.stderr)


def manifestes(pe):
    """(number, language, bytes) of each manifest resource."""
    trouves = []
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return trouves
    for genre in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if genre.id != RT_MANIFEST:
            continue
        for nom in genre.directory.entries:
            for langue in nom.directory.entries:
                donnees = langue.data.struct
                trouves.append((nom.id, langue.id,
                                pe.get_data(donnees.OffsetToData, donnees.Size)))
    return trouves


def main(exe):
    pe = pefile.PE(exe, fast_load=True)
    pe.parse_data_directories(
        directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    trouves = manifestes(pe)
    if len(trouves) != 1:
        sys.exit(f"FAILED: not one manifest resource: {[(n, l) for n, l, _ in trouves]}")
    numero, langue, octets = trouves[0]
    regle(f"the manifest is resource {numero}, not 1, the one a program's start reads",
          numero == 1)
    regle(f"the manifest is tagged {langue}, not French ({FRANCAIS})", langue == FRANCAIS)

    racine = ET.fromstring(octets)
    controles = [e for e in racine.iter(f"{ASM_V1}assemblyIdentity")
                 if e.get("name") == "Microsoft.Windows.Common-Controls"]
    regle("the manifest asks for Common Controls 6 (version 6.0.0.0, Microsoft's key)",
          any(e.get("version") == "6.0.0.0" and e.get("publicKeyToken") == "6595b64144ccf1df"
              for e in controles))
    regle("the manifest names Windows 10 and 11 as supported",
          any(e.get("Id") == WINDOWS_10 for e in racine.iter(f"{COMPATIBILITE}supportedOS")))
    regle("the manifest sets per-monitor DPI awareness v2",
          [(e.text or "").strip() for e in racine.iter(f"{REGLAGES_2016}dpiAwareness")]
          == ["PerMonitorV2"])
    regle("the manifest asks for no elevation (asInvoker, no uiAccess)",
          [(e.get("level"), e.get("uiAccess"))
           for e in racine.iter(f"{ASM_V3}requestedExecutionLevel")]
          == [("asInvoker", "false")])
    for absent in ("activeCodePage", "longPathAware", "dpiAware"):
        regle(f"the manifest sets {absent}",
              not any(e.tag.rpartition("}")[2] == absent for e in racine.iter()))

    if echecs:
        sys.exit(f"FAILED: {len(echecs)} entries of the manifest wrong in {exe}")
    print("manifest: Common Controls 6, Windows 10/11, PerMonitorV2, asInvoker")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
