# SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# One switch for the whole build, so that every library and test links the same runtime.
if(BRIVANE_FUZZ)
    # Coverage for libFuzzer everywhere; the fuzz targets link its main themselves.
    set(sanitize_flags -fsanitize=fuzzer-no-link,address,undefined)
elseif(BRIVANE_SANITIZE)
    set(sanitize_flags -fsanitize=address,undefined)
endif()
if(sanitize_flags)
    list(APPEND sanitize_flags -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${sanitize_flags})
    add_link_options(${sanitize_flags})
endif()
