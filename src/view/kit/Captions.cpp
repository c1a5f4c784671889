#include "view/kit/Captions.h"

#include "model/data/Lang.h"

namespace vantrel {

std::string shareText(const std::string& label, std::int64_t part, std::int64_t whole) {
    return label + ": " + std::to_string(part) + "/" + std::to_string(whole);
}

std::string unitName(const Lang& lang, int unitId) {
    const std::string& name = lang.unit(unitId).name;
    return name.empty() ? std::to_string(unitId) : name;
}

} // namespace vantrel
