#include "boite_verdict.h"

#include <QMessageBox>

namespace brivane {

namespace {

QMessageBox::Icon iconeQt(Icone icone) {
    switch (icone) {
    case Icone::exclamation:
        return QMessageBox::Warning;
    case Icone::critique:
        return QMessageBox::Critical;
    }
    return QMessageBox::Warning;
}

} // namespace

std::unique_ptr<QMessageBox> creerBoiteVerdict(QWidget& parent, const Verdict& verdict) {
    return std::make_unique<QMessageBox>(
        iconeQt(verdict.icone), QString::fromStdString(verdict.titre),
        QString::fromStdString(verdict.message), QMessageBox::Ok, &parent);
}

void montrerBoiteVerdict(QWidget& parent, const Verdict& verdict) {
    // Modal: QMessageBox also announces its text to screen readers as an alert when shown.
    creerBoiteVerdict(parent, verdict)->exec();
}

} // namespace brivane
