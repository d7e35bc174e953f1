#include "centrage.h"
#include "form1.h"
#include "identite.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(brivane::identite::nom));
    QApplication::setApplicationVersion(QString::fromUtf8(brivane::identite::version));

    brivane::Form1 fenetre;
    brivane::centrerSurEcran(fenetre);
    fenetre.show();
    return QApplication::exec();
}
