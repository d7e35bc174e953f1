// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The verdict shown in Qt's message box, everywhere but on Windows.
#include "boite_verdict.h"

#include <QMessageBox>
#include <QStyle>
#include <QWidget>

namespace brivane {

// The link owns the boxes' style, and so the icons they share. (Keeping the box itself instead
// is no cure: a box shown again and again makes Qt grow by a connection each time it is
// activated.)
std::function<void(QWidget& parent, const Verdict&)> boiteVerdictDuJeu() {
    return [style = std::shared_ptr<QStyle>(creerStyleDesBoites())](QWidget& parent,
                                                                    const Verdict& verdict) {
        QMessageBox* const boite = creerBoiteVerdict(*parent.window(), verdict, *style);
        // Modal: QMessageBox also announces its text to screen readers as an alert when shown.
        // Dismissed, the box deletes itself before exec() returns.
        boite->exec();
    };
}

} // namespace brivane
