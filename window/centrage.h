#pragma once

class QWidget;

namespace brivane {

// Places a top-level window in the middle of the screen that holds it.
void centrerSurEcran(QWidget& fenetre);

} // namespace brivane
