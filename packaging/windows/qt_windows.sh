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
# The source is Debian's, fetched and checked against the pin by source_qt_debian.sh.
set -euo pipefail
ici=$(cd "$(dirname "$0")" && pwd)

dire() { printf 'brivane: %s\n' "$*" >&2; }

# The pinned Qt (qt_epingle.sh): the same source on every host, and the same Qt host tools
# (moc, rcc, uic), built from it below.
# shellcheck source-path=SCRIPTDIR source=qt_epingle.sh
. "$ici/qt_epingle.sh"
version=$qt_version

# Each option says why it is there, or what it leaves out.
options=(
    -GNinja
    -DCMAKE_BUILD_TYPE=Release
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
    # The game paints with the raster engine, which the windows platform shows through GDI:
    # no OpenGL (Qt's -no-opengl) and no Direct2D platform plugin, which would build a second
    # copy of the windows plugin's sources.
    -DINPUT_opengl=no
    -DFEATURE_direct2d=OFF
    -DFEATURE_directwrite3=OFF # its font database needs Direct2D in Qt 6.4; GDI's is the default
    # Size: what a window of labels, line edits, buttons and a message box never uses.
    -DFEATURE_optimize_size=ON # -Os: Qt sets its own optimisation flags over CMake's
    # Its prefix is the exe's own folder, found at run time, as trusted as the exe: a fixed one
    # would name this cache in the exe, and Qt would look there on the player's drive
    # (C:\root\.cache\…), a folder that any user of the machine may create.
    -DFEATURE_relocatable=ON
    # mingw-w64's checked string and memory functions; they come from GCC's libssp, which the
    # configure tests then link. Its stack protector would make the exe 4 % larger (measured
    # over Qt's five largest objects), past 10 MB: the game's own code has it.
    -DCMAKE_C_STANDARD_LIBRARIES=-lssp
    -DCMAKE_CXX_STANDARD_LIBRARIES=-lssp
)
# With a section for each function and datum, so that the game's link drops the rest; and the
# build folder named /qt-windows in what the objects say of their source files (__FILE__), so
# that neither the exe nor its bytes depend on where this cache is.
drapeaux=(-ffunction-sections -fdata-sections -D_FORTIFY_SOURCE=2 "-ffile-prefix-map=TRAVAIL=/qt-windows")
options+=(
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

# Qt's host tools, built from the same source for the machine that builds: moc, rcc and uic
# (and qlalr, tracegen, ...) of exactly the pinned version, whatever Qt the host has installed,
# so that the cross build never mixes two versions. Qt Core alone, static, is enough for them.
options_hote=(
    -GNinja
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF # tools that need no Qt library beside them
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DFEATURE_gui=OFF
    -DFEATURE_widgets=OFF
    -DFEATURE_testlib=OFF
    -DFEATURE_network=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_glib=OFF
    # Not optimised: these tools only run while Qt and the game build, and what they write does
    # not depend on it; unoptimised, they compile in about three quarters of the time.
    -DQT_USE_DEFAULT_CMAKE_OPTIMIZATION_FLAGS=ON
    -DCMAKE_C_FLAGS_RELEASE=-DNDEBUG
    -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG
)

# The compilers alone. Qt's own toolchain file loads this one again for every program built
# against it, so it is kept with the installed Qt, not in the clone.
chaine=$ici/../../cmake/mingw-w64-compilateurs.cmake
compilateur=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
compilateur_hote=$(c++ -dumpfullversion)
# Brivane's own changes to Qt's source, applied in order after Debian's (qt_epingle.sh).
correctifs=("$ici"/*.patch)
# Qt's rcc dates each resource it compiles in with SOURCE_DATE_EPOCH, which ./brivane sets to
# the game's commit: Qt is built with its own source's date instead (below), and the line
# "dates: debian/changelog" keeps the caches built before that out.
cle=$({
    printf '%s\n' "$qt_paquet_source" "$version" "${qt_correctifs_debian[@]}" "dates: debian/changelog"
    printf '%s\n' "$compilateur" "$compilateur_hote" "${options[@]}" "${drapeaux[@]}" "${options_hote[@]}"
    grep -v '^#' "$chaine" # what it does, not what its comments say
    cat "${correctifs[@]}"
} | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/brivane
prefixe=$cache/qt-windows-${version//[^0-9A-Za-z.+-]/_}-$cle

# One build at a time for a key: a second one waits, then finds the first one's Qt.
mkdir -p "$cache"
exec 9>"$cache/qt-windows-$cle.lock"
flock 9

# A run that takes this key says so (elaguer_cache_qt.sh keeps what was taken within a week);
# once this key's Qt is there, the keys nobody has taken for a week go.
touch "$cache/qt-windows-$cle.lock"
elaguer() { "$ici/elaguer_cache_qt.sh" "$cache" "$cle"; }

if [ -f "$prefixe/.complet" ]; then
    dire "Qt for Windows $version: reusing $prefixe"
    elaguer
    echo "$prefixe"
    exit 0
fi

travail=$cache/travail-$cle
rm -rf "$travail"
dsc=$("$ici/source_qt_debian.sh" "$travail")

# Unpacked without Debian's patches; then the ones qt_epingle.sh names, then Brivane's.
source_qt=$travail/source/$qt_paquet_source
dpkg-source --skip-patches -x "$dsc" "$source_qt" >&2
for correctif in "${qt_correctifs_debian[@]}"; do
    [ -f "$source_qt/debian/patches/$correctif" ] ||
        { dire "Debian's $qt_paquet_source $version has no patch $correctif"; exit 1; }
    dire "Qt for Windows $version: applying Debian's $correctif"
    patch -d "$source_qt" -p1 --forward --quiet <"$source_qt/debian/patches/$correctif" >&2
done
# What Debian's series holds that is left out, said aloud.
sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$source_qt/debian/patches/series" 2>/dev/null |
    while read -r correctif _; do
        printf '%s\n' "${qt_correctifs_debian[@]}" | grep -qxF "$correctif" ||
            dire "Qt for Windows $version: Debian's $correctif left out"
    done
for correctif in "${correctifs[@]}"; do
    dire "Qt for Windows $version: applying $(basename "$correctif")"
    patch -d "$source_qt" -p1 --forward --quiet <"$correctif" >&2
done

# -DFEATURE_x=OFF is taken as it is, even for a name that this Qt does not have: every name is
# checked against the features its configure.cmake files declare.
find "$source_qt" -name configure.cmake -not -path '*/tests/*' -print0 |
    xargs -0 sed -n 's/^[[:space:]]*qt_feature("\([^"]*\)".*/\1/p' |
    sed -e 's/c++/cxx/' -e 's/[^A-Za-z0-9_]/_/g' | LC_ALL=C sort -u >"$travail/fonctionnalites"
[ -s "$travail/fonctionnalites" ] || { dire "no qt_feature() found in Qt's source"; exit 1; }
inconnues=$(printf '%s\n' "${options[@]}" "${options_hote[@]}" |
    sed -n 's/^-DFEATURE_\([^=]*\)=.*/\1/p' | LC_ALL=C sort -u | LC_ALL=C comm -23 - "$travail/fonctionnalites")
if [ -n "$inconnues" ]; then
    dire "features unknown to Qt $version: $(tr "\n" " " <<<"$inconnues")"
    exit 1
fi

# The date that Qt's build writes (rcc's resource trees): its Debian changelog's last entry, as a
# Debian build of the package would take it, so that the same source gives the same Qt whatever
# commit of the game first built it (rcc would take SOURCE_DATE_EPOCH from the game's build, or
# else the files' times).
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$source_qt/debian/changelog" -S Timestamp)
export SOURCE_DATE_EPOCH
unset QT_RCC_SOURCE_DATE_OVERRIDE

rm -rf "$prefixe"
mkdir -p "$prefixe"
hote=$prefixe/hote
dire "Qt for Windows $version: building Qt's host tools from the same source"
cmake -S "$source_qt" -B "$travail/build-hote" "${options_hote[@]}" \
    -DCMAKE_INSTALL_PREFIX="$hote" >&2
cmake --build "$travail/build-hote" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >&2
cmake --install "$travail/build-hote" >&2

dire "Qt for Windows $version: configuring and building (a few minutes on many cores)"
cp "$chaine" "$prefixe/mingw-w64.cmake"
drapeaux_ici="${drapeaux[*]//TRAVAIL/$travail}"
cmake -S "$source_qt" -B "$travail/build" "${options[@]}" \
    "-DCMAKE_C_FLAGS=$drapeaux_ici" "-DCMAKE_CXX_FLAGS=$drapeaux_ici" \
    -DQT_HOST_PATH="$hote" -DQT_HOST_PATH_CMAKE_DIR="$hote/lib/cmake" \
    -DCMAKE_TOOLCHAIN_FILE="$prefixe/mingw-w64.cmake" -DCMAKE_INSTALL_PREFIX="$prefixe" >&2
cmake --build "$travail/build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >&2
cmake --install "$travail/build" >&2
# Which source and options this Qt comes from, for the Windows packages' notes.
{
    echo "Debian $qt_paquet_source $version (${qt_suites[*]}), built with MinGW-w64 g++ $compilateur (POSIX threads)"
    echo "Debian's patches applied: ${qt_correctifs_debian[*]}"
    echo "Patched with: $(basename -a "${correctifs[@]}" | tr '\n' ' ')"
    echo "Configure options:"
    printf '  %s\n' "${options[@]}"
    echo "C and C++ flags: ${drapeaux[*]//TRAVAIL/<build folder>}"
} >"$prefixe/BRIVANE-QT-SOURCE.txt"
cp "$source_qt/LICENSES/LGPL-3.0-only.txt" "$prefixe/LGPL-3.0-only.txt" 2>/dev/null ||
    cp "$source_qt/LICENSE.LGPL3" "$prefixe/LGPL-3.0-only.txt"
# The source package as fetched (the .dsc and its tarballs), for the source download.
mkdir -p "$prefixe/source-debian"
cp "$dsc" "$prefixe/source-debian/"
sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]\{32\} [0-9]\+ \(.*\)$/\1/p' "$dsc" |
    while read -r tarball; do cp "$travail/source/$tarball" "$prefixe/source-debian/"; done
# What each object of the built libraries was compiled from (ninja's dependency records): the
# notices take the attribution files that cover them (notices_qt.sh). One line an object and
# source file: the object's name as the archives hold it, the file relative to Qt's source.
mkdir -p "$prefixe/attributions"
ninja -C "$travail/build" -t deps | awk -v racine="$source_qt/" '
    /^[^ ]/ { n = split($1, p, "/"); membre = p[n]; sub(/:$/, "", membre); next }
    /^ / {
        f = $1
        while (sub(/\/[^\/]+\/\.\.\//, "/", f)) {}
        if (index(f, racine) == 1) print membre "\t" substr(f, length(racine) + 1)
    }' | LC_ALL=C sort -u | gzip -n >"$prefixe/attributions/objets.txt.gz"
touch "$prefixe/.complet"
rm -rf "$travail"
dire "Qt for Windows $version: installed in $prefixe"
elaguer
echo "$prefixe"
