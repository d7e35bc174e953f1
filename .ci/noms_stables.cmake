# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Two separate builds of the suite (GCC and Clang) must list the same test names, and no name
# may carry a byte dump of a test's parameter: a failure is then found again from run to run.
# Every test carries a label naming the environment it needs, so that ctest -L picks one.
# Usage: cmake -P noms_stables.cmake BUILD BUILD
cmake_minimum_required(VERSION 3.25)
set(environnements headless x11 wayland wine deb msi zip signature)

# The plain names of BUILD's tests into VARIABLE; a name not plain, or a test without an
# environment's label, stops the script.
function(lister dossier variable)
    execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${dossier} --show-only=json-v1
        OUTPUT_VARIABLE json COMMAND_ERROR_IS_FATAL ANY)
    string(JSON nombre LENGTH "${json}" tests)
    math(EXPR dernier "${nombre} - 1")
    set(noms)
    foreach(i RANGE ${dernier})
        string(JSON nom GET "${json}" tests ${i} name)
        if(nom MATCHES "byte object|GetParam|[^A-Za-z0-9_./<>-]")
            message(FATAL_ERROR "FAILED: the test name ${nom} is not a plain name")
        endif()
        set(labels)
        string(JSON n ERROR_VARIABLE sans_proprietes LENGTH "${json}" tests ${i} properties)
        if(NOT sans_proprietes)
            math(EXPR fin "${n} - 1")
            foreach(j RANGE ${fin})
                string(JSON propriete GET "${json}" tests ${i} properties ${j} name)
                if(propriete STREQUAL "LABELS")
                    string(JSON m LENGTH "${json}" tests ${i} properties ${j} value)
                    math(EXPR fin_m "${m} - 1")
                    foreach(k RANGE ${fin_m})
                        string(JSON label GET "${json}" tests ${i} properties ${j} value ${k})
                        list(APPEND labels ${label})
                    endforeach()
                endif()
            endforeach()
        endif()
        list(FILTER labels INCLUDE REGEX "^(${environnements})$")
        if(NOT labels)
            message(FATAL_ERROR "FAILED: ${nom} has no label among ${environnements}")
        endif()
        # The valgrind run exists only in builds without sanitizers.
        if(NOT nom MATCHES "SousValgrind")
            list(APPEND noms ${nom})
        endif()
    endforeach()
    list(SORT noms)
    set(${variable} ${noms} PARENT_SCOPE)
endfunction()

string(REPLACE ";" "|" environnements "${environnements}")
lister(${CMAKE_ARGV3} premiers)
lister(${CMAKE_ARGV4} seconds)
if(NOT premiers STREQUAL seconds)
    set(seulement_premiers ${premiers})
    list(REMOVE_ITEM seulement_premiers ${seconds})
    set(seulement_seconds ${seconds})
    list(REMOVE_ITEM seulement_seconds ${premiers})
    message(FATAL_ERROR "FAILED: ${CMAKE_ARGV3} and ${CMAKE_ARGV4} list different test names\n"
        "  only in ${CMAKE_ARGV3}: ${seulement_premiers}\n  only in ${CMAKE_ARGV4}: ${seulement_seconds}")
endif()
list(LENGTH premiers nombre)
message(STATUS "test names: the same ${nombre} in both builds, all plain, all labelled")
