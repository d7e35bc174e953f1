# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Tests that drive an outside tool (an X server, valgrind, a validator, …). A contributor's
# build leaves out the tests whose tool is missing and says which package brings it; with
# BRIVANE_REQUIRE_TOOLS (as in CI) a missing tool stops the configure instead, so that no
# test is ever skipped in silence there.
option(BRIVANE_REQUIRE_TOOLS "Require every tool that a test drives (CI)" OFF)

# brivane_outil_de_test(VARIABLE PROGRAM PACKAGE WHAT): finds PROGRAM into VARIABLE; without it,
# VARIABLE is left false and a message names PACKAGE and the tests (WHAT) left out.
function(brivane_outil_de_test variable programme paquet quoi)
    find_program(${variable} ${programme} ${ARGN})
    if(${variable})
        return()
    endif()
    if(BRIVANE_REQUIRE_TOOLS)
        message(FATAL_ERROR "${programme} not found: install the Debian package ${paquet}")
    endif()
    message(STATUS "Left out ${quoi}: ${programme} not found (Debian package ${paquet})")
endfunction()
