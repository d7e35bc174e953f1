// SPDX-FileCopyrightText: 2026 The Brivane developers <brivane@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The verdict shown in Qt's message box, everywhere but on Windows.
#include "boite_verdict.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QWidget>

#include <optional>

namespace brivane {

// Qt's pixmap cache keeps every icon it has drawn until it holds 10 MiB, and each new box
// brings a new icon for its OK button: the link keeps the first one and gives it to every later
// box, so that the cache holds one. (Keeping the box itself instead is no cure: a box shown
// again and again makes Qt grow by a connection each time it is activated.)
std::function<void(QWidget& parent, const Verdict&)> boiteVerdictDuJeu() {
    return [iconeOk = std::optional<QIcon>()](QWidget& parent, const Verdict& verdict) mutable {
        QMessageBox* const boite = creerBoiteVerdict(*parent.window(), verdict);
        QAbstractButton* const ok = boite->button(QMessageBox::Ok);
        if (iconeOk) {
            ok->setIcon(*iconeOk);
        } else {
            iconeOk = ok->icon();
        }
        // Modal: QMessageBox also announces its text to screen readers as an alert when shown.
        // Dismissed, the box deletes itself before exec() returns.
        boite->exec();
    };
}

} // namespace brivane
