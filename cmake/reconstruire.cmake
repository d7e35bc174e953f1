# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the project afresh in DOSSIER from SOURCE with the settings in REGLAGES, then its
# target CIBLE, then its CPack packages if CPACK is true (brivane_seconde_construction's test).
# Usage: cmake -DSOURCE=… -DDOSSIER=… -DREGLAGES=… -DGENERATEUR=… -DCIBLE=… [-DCPACK=ON]
#        -P reconstruire.cmake
file(REMOVE_RECURSE ${DOSSIER})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${DOSSIER} -G ${GENERATEUR} -C ${REGLAGES}
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${DOSSIER} --target ${CIBLE}
    COMMAND_ERROR_IS_FATAL ANY)
if(CPACK)
    execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config ${DOSSIER}/CPackConfig.cmake
        WORKING_DIRECTORY ${DOSSIER} COMMAND_ERROR_IS_FATAL ANY)
endif()
