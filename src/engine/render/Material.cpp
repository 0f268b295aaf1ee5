/*
 * Judges material names by exact comparison with the fixed constants; every grey name is also
 * known.
 */
#include "engine/render/Material.h"

namespace engine::material {

bool isGrey(std::string_view name) { return name == kGrey || name == kGreyMasked || name == kFigureGrey; }

bool known(std::string_view name) {
    return name == kDefault || name == kFigureDefault || name == kCells || isGrey(name);
}

}  // namespace engine::material
