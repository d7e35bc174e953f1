#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds a static Qt 6 for 64-bit Windows from Debian's own qt6-base source package, with the
# MinGW-w64 (POSIX threads) cross compiler, and prints the folder it installed into.
#
# Only what the game and its tests use is built: Core, Gui, Widgets and Test, the windows
# platform plugin and the Windows styles; the tests run on that same platform. The result is kept in a cache outside the
# clone, keyed by the Qt version, the options below and the compilers, so a machine builds it
# once.
#
# The source comes through apt with a private sources list and lists folder: the machine's apt
# configuration is left as it is, and apt's signed index vouches for the tarball's checksums.
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)

dire() { printf 'brivane: %s\n' "$*" >&2; }

# The same version as the host's Qt, whose moc, rcc and uic the cross build runs.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)

# Each option says why it is there, or what it leaves out.
options=(
    -GNinja
    -DCMAKE_BUILD_TYPE=Release
    -DQT_HOST_PATH=/usr
    "-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$multiarch/cmake"
    -DBUILD_SHARED_LIBS=OFF # one self-contained brivane.exe
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DFEATURE_tabletevent=OFF # Debian's tarball drops the wintab headers it needs
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_png=ON
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_harfbuzz=OFF # Latin text needs no shaping engine
    -DFEATURE_freetype=OFF # Windows draws the text; with it goes the offscreen platform
    -DFEATURE_fontconfig=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_gui=ON
    -DFEATURE_widgets=ON
    -DFEATURE_testlib=ON
    # Size: what a window of labels, line edits, buttons and a message box never uses.
    -DFEATURE_optimize_size=ON # -Os: Qt sets its own optimisation flags over CMake's
    "-DCMAKE_C_FLAGS=-ffunction-sections -fdata-sections" # so that the game's link drops the rest
    "-DCMAKE_CXX_FLAGS=-ffunction-sections -fdata-sections"
    # Kept though unused, as the Windows Vista style or Qt 6.4's own sources need them: item views
    # (list, tree, table), combo and spin boxes, text edit, input dialog, main window, tool and
    # menu bars, tab widget, regular expressions (PCRE2).
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_texthtmlparser=OFF # the game's texts are plain
    -DFEATURE_cssparser=OFF
    -DFEATURE_graphicsview=OFF
    -DFEATURE_mimetype=OFF
    -DFEATURE_style_stylesheet=OFF
    -DFEATURE_style_fusion=OFF
    -DFEATURE_filedialog=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_pdf=OFF
    -DFEATURE_movie=OFF
    -DFEATURE_picture=OFF
    -DFEATURE_imageformat_ppm=OFF
    -DFEATURE_imageformat_xbm=OFF
    -DFEATURE_image_heuristic_mask=OFF
    -DFEATURE_image_text=OFF
    -DFEATURE_systemtrayicon=OFF
    -DFEATURE_desktopservices=OFF
    -DFEATURE_whatsthis=OFF
    -DFEATURE_undocommand=OFF
    -DFEATURE_undostack=OFF
    -DFEATURE_undogroup=OFF
    -DFEATURE_undoview=OFF
    -DFEATURE_gestures=OFF
    -DFEATURE_sharedmemory=OFF
    -DFEATURE_systemsemaphore=OFF
    -DFEATURE_process=OFF
    -DFEATURE_sortfilterproxymodel=OFF
    -DFEATURE_transposeproxymodel=OFF
    -DFEATURE_concatenatetablesproxymodel=OFF
    -DFEATURE_jalalicalendar=OFF
    -DFEATURE_hijricalendar=OFF
    -DFEATURE_islamiccivilcalendar=OFF
    -DFEATURE_xmlstream=OFF
    -DFEATURE_xmlstreamreader=OFF
    -DFEATURE_xmlstreamwriter=OFF
    -DFEATURE_sha3_fast=OFF
    -DFEATURE_completer=OFF
    -DFEATURE_calendarwidget=OFF
    -DFEATURE_datetimeedit=OFF
    -DFEATURE_mdiarea=OFF
    -DFEATURE_toolbox=OFF
    -DFEATURE_splitter=OFF
    -DFEATURE_colordialog=OFF
    -DFEATURE_fontdialog=OFF
    -DFEATURE_errormessage=OFF
    -DFEATURE_progressdialog=OFF
    -DFEATURE_wizard=OFF
    -DFEATURE_textbrowser=OFF
    -DFEATURE_syntaxhighlighter=OFF
    -DFEATURE_lcdnumber=OFF
    -DFEATURE_dial=OFF
    -DFEATURE_splashscreen=OFF
    -DFEATURE_keysequenceedit=OFF
    -DFEATURE_sizegrip=OFF
    -DFEATURE_rubberband=OFF
    -DFEATURE_statusbar=OFF
    -DFEATURE_statustip=OFF
    -DFEATURE_progressbar=OFF
    -DFEATURE_commandlinkbutton=OFF
    -DFEATURE_scroller=OFF
    -DFEATURE_formlayout=OFF
    -DFEATURE_columnview=OFF
    -DFEATURE_datawidgetmapper=OFF
    -DFEATURE_fontcombobox=OFF
    -DFEATURE_treewidget=OFF
    -DFEATURE_listwidget=OFF
    -DFEATURE_tablewidget=OFF
)

# The compilers alone. Qt's own toolchain file loads this one again for every program built
# against it, so it is kept with the installed Qt, not in the clone.
chaine=$ici/../../cmake/mingw-w64-compilateurs.cmake
compilateur=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
# Brivane's own changes to Qt's source, applied in order.
correctifs=("$ici"/*.patch)
cle=$({
    printf '%s\n' "$version" "$compilateur" "${options[@]}"
    grep -v '^#' "$chaine" # what it does, not what its comments say
    cat "${correctifs[@]}"
} | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/brivane
prefixe=$cache/qt-windows-${version//[^0-9A-Za-z.+-]/_}-$cle

# One build at a time for a key: a second one waits, then finds the first one's Qt.
mkdir -p "$cache"
exec 9>"$cache/qt-windows-$cle.lock"
flock 9

if [ -f "$prefixe/.complet" ]; then
    dire "Qt for Windows $version: reusing $prefixe"
    echo "$prefixe"
    exit 0
fi

travail=$cache/travail-$cle
rm -rf "$travail"
mkdir -p "$travail/apt/lists/partial" "$travail/apt/archives/partial" "$travail/source"

# deb-src entries for the suites the machine already uses, with the same mirrors and keys.
sources=$travail/apt/sources.list.d
mkdir -p "$sources"
for fichier in /etc/apt/sources.list.d/*.sources; do
    [ -f "$fichier" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$fichier" >"$sources/$(basename "$fichier")"
done
if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$sources/principal.list"
fi
apt_prive=(
    -o "Dir::Etc::SourceList=/dev/null"
    -o "Dir::Etc::SourceParts=$sources"
    -o "Dir::State::Lists=$travail/apt/lists"
    -o "Dir::Cache=$travail/apt"
    -o "Debug::NoLocking=1"
)
dire "Qt for Windows $version: fetching Debian's qt6-base source (first build only)"
apt-get "${apt_prive[@]}" -q update >&2
(cd "$travail/source" && apt-get "${apt_prive[@]}" -q source "qt6-base=$version" >&2)
source_qt=$(find "$travail/source" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
[ -n "$source_qt" ] || { dire "the qt6-base source was not unpacked"; exit 1; }
for correctif in "${correctifs[@]}"; do
    dire "Qt for Windows $version: applying $(basename "$correctif")"
    patch -d "$source_qt" -p1 --forward --quiet <"$correctif" >&2
done

dire "Qt for Windows $version: configuring and building (a few minutes on many cores)"
rm -rf "$prefixe"
mkdir -p "$prefixe"
cp "$chaine" "$prefixe/mingw-w64.cmake"
cmake -S "$source_qt" -B "$travail/build" "${options[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$prefixe/mingw-w64.cmake" -DCMAKE_INSTALL_PREFIX="$prefixe" >&2
cmake --build "$travail/build" --parallel "$(nproc)" >&2
cmake --install "$travail/build" >&2
# Which source and options this Qt comes from, for the Windows packages' notes.
{
    echo "Debian qt6-base $version, built with MinGW-w64 g++ $compilateur (POSIX threads)"
    echo "Patched with: $(basename -a "${correctifs[@]}" | tr '\n' ' ')"
    echo "Configure options:"
    printf '  %s\n' "${options[@]}"
} >"$prefixe/BRIVANE-QT-SOURCE.txt"
cp "$source_qt/LICENSES/LGPL-3.0-only.txt" "$prefixe/LGPL-3.0-only.txt" 2>/dev/null ||
    cp "$source_qt/LICENSE.LGPL3" "$prefixe/LGPL-3.0-only.txt"
touch "$prefixe/.complet"
rm -rf "$travail"
dire "Qt for Windows $version: installed in $prefixe"
echo "$prefixe"
