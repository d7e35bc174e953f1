# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# One switch for the whole build, so that every library and test links the same runtime.
if(BRIVANE_FUZZ)
    # Coverage for libFuzzer everywhere; the fuzz targets link its main themselves.
    set(options_assainisseurs -fsanitize=fuzzer-no-link,address,undefined)
elseif(BRIVANE_SANITIZE)
    set(options_assainisseurs -fsanitize=address,undefined)
endif()
if(options_assainisseurs)
    list(APPEND options_assainisseurs -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${options_assainisseurs})
    add_link_options(${options_assainisseurs})
endif()
