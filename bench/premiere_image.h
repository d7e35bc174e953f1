#pragma once

class QWidget;

// Ends the application once the window's first paint has been processed, so that a whole
// process run measures start to first frame.
void quitterApresPremiereImage(QWidget& fenetre);
