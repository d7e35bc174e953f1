# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The whole game cross-built for 64-bit Windows, against the static Qt that
# packaging/windows/qt_windows.sh builds: its folder comes in the environment, BRIVANE_QT_WINDOWS.
if(NOT DEFINED ENV{BRIVANE_QT_WINDOWS})
    message(FATAL_ERROR "BRIVANE_QT_WINDOWS is not set: run ./brivane test windows, or first\n"
        "  export BRIVANE_QT_WINDOWS=$(packaging/windows/qt_windows.sh)")
endif()
include($ENV{BRIVANE_QT_WINDOWS}/lib/cmake/Qt6/qt.toolchain.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/sous-wine.cmake)
# Qt for Windows is built with a section for each function and datum: the linker drops what
# the game never reaches.
string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wl,--gc-sections")
