// The game's start, as in its own main, ended after the first frame.
#include "centrage.h"
#include "form1.h"
#include "premiere_image.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    brivane::Form1 fenetre;
    brivane::centrerSurEcran(fenetre);
    quitterApresPremiereImage(fenetre);
    fenetre.show();
    return QApplication::exec();
}
