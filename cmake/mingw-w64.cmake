# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (POSIX threads), run under Wine.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-compilateurs.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/sous-wine.cmake)
