/*
 * Replaces a form field's value in place, so a repeated name keeps its position and only new names
 * go last.
 */
#include "model/net/RequestParams.h"

#include <algorithm>

namespace vantrel {

RequestParams& RequestParams::set(std::string_view name, Json value) {
    const auto field = std::ranges::find(fields_, name, &Field::name);
    if (field != fields_.end())
        field->value = std::move(value);
    else
        fields_.push_back({std::string(name), std::move(value)});
    return *this;
}

} // namespace vantrel
