// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdlib>
#include <memory>

namespace brivane {

// An answer from the X server, which xcb allocates with malloc.
struct LibererLaReponse {
    void operator()(void* reponse) const { std::free(reponse); }
};
template <typename T> using Reponse = std::unique_ptr<T, LibererLaReponse>;

} // namespace brivane
