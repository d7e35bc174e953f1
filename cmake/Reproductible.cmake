# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Reproducible builds: the build folder's path stays out of the objects (debug information,
# __FILE__), so that the same commit built in two folders links into the same bytes, the ELF
# build ID included, which is a hash taken before the package strips the debug information.
# The source folder keeps its path, for the debugger.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-ffile-prefix-map=${CMAKE_BINARY_DIR}=/brivane-build)
endif()
