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

void montrerBoiteVerdict(QWidget& parent, const Verdict& verdict) {
    QMessageBox boite(iconeQt(verdict.icone), QString::fromStdString(verdict.titre),
                      QString::fromStdString(verdict.message), QMessageBox::Ok, &parent);
    boite.exec();
}

} // namespace brivane
