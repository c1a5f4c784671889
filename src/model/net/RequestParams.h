#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "util/Json.h"

namespace vantrel {

/// The form fields of one request, in the order they are sent: `{{"cmd", "insert"}, {"building", 4}}`.
class RequestParams {
public:
    struct Field {
        std::string name;
        /// A text or a number. A field whose value is anything else is not sent.
        Json value;
    };

    RequestParams() = default;
    RequestParams(std::initializer_list<Field> fields) : fields_(fields) {}

    /// Adds the field, or replaces the one of that name.
    RequestParams& set(std::string_view name, Json value);
    const std::vector<Field>& fields() const { return fields_; }

private:
    std::vector<Field> fields_;
};

/// Gets the decoded answer, which is null when the server sent something that is not JSON.
using RequestCallback = std::function<void(const Json& answer)>;

} // namespace vantrel
