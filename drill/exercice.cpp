#include "exercice.h"

namespace brivane {

std::string texteNombre(Nombre nombre) {
    if (!nombre) {
        return {};
    }
    // Numbers are whole and far inside the range of long long.
    return std::to_string(static_cast<long long>(*nombre));
}

} // namespace brivane
