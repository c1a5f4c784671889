#include "app/Wiring.h"

namespace vantrel {

void wireScreens([[maybe_unused]] Game& game) {
    // One line for each folder of view/, the kit first.
}

} // namespace vantrel
