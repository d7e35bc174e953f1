// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Ends the application once the window's first paint has been processed, so that a whole
// process run measures start to first frame.
void quitterApresPremiereImage(QWidget& fenetre);
