/*
 * Centres a window by its frame, not its client area, since move() places the frame's corner.
 */
#include "centrage.h"

#include <QScreen>
#include <QWidget>

namespace brivane {

void centrerSurEcran(QWidget& fenetre) {
    const QRect ecran = fenetre.screen()->availableGeometry();
    QRect cadre = fenetre.frameGeometry();
    cadre.moveCenter(ecran.center());
    fenetre.move(cadre.topLeft());
}

} // namespace brivane
