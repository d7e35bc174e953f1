#pragma once

#include "drill/verdict.h"

class QWidget;

namespace brivane {

// The game's real message box: modal over parent, one OK button; returns once dismissed.
void montrerBoiteVerdict(QWidget& parent, const Verdict& verdict);

} // namespace brivane
