# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Reproducible builds: the same commit built twice gives the same bytes. A test builds the
# project a second time, from nothing, in a folder of its own, with this build's settings (its
# build type, compilers' flags, toolchain and the VARIABLES named), and the packages of both are
# then compared. The folder must be as deep as this build's, beside it: moc names each header
# by its path from moc's output, which the debug information keeps.
#
# brivane_seconde_construction(TEST FOLDER FIXTURE LABELS… TARGET target [CPACK] [VARIABLES …])
# adds the test TEST, which sets up FIXTURE: FOLDER built afresh, its TARGET built, then
# CPack run there if CPACK is given.
function(brivane_seconde_construction test dossier fixture)
    cmake_parse_arguments(PARSE_ARGV 3 arg "CPACK" "TARGET" "LABELS;VARIABLES")
    set(reglages "# ${test}: the settings of ${CMAKE_BINARY_DIR}\n")
    foreach(variable CMAKE_BUILD_TYPE CMAKE_TOOLCHAIN_FILE CMAKE_CXX_FLAGS CMAKE_EXE_LINKER_FLAGS
            ${arg_VARIABLES})
        if(DEFINED ${variable})
            string(APPEND reglages "set(${variable} [==[${${variable}}]==] CACHE STRING \"\")\n")
        endif()
    endforeach()
    string(APPEND reglages "set(BUILD_TESTING OFF CACHE BOOL \"\")\n")
    set(fichier ${CMAKE_CURRENT_BINARY_DIR}/${test}.cmake)
    file(WRITE ${fichier} ${reglages})
    add_test(NAME ${test}
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DDOSSIER=${dossier}
                -DREGLAGES=${fichier} -DGENERATEUR=${CMAKE_GENERATOR} -DCIBLE=${arg_TARGET}
                -DCPACK=${arg_CPACK} -P ${PROJECT_SOURCE_DIR}/cmake/reconstruire.cmake)
    set_tests_properties(${test} PROPERTIES
        FIXTURES_SETUP ${fixture} LABELS "${arg_LABELS}" TIMEOUT 900)
endfunction()
