/*
 * Builds answers as JSON text: each constructor turns its value into finished text at once, so
 * lists and objects only join what their members already hold.
 */
#include "wire/Json.h"

#include <cstdio>

namespace vantrel::server {

Json::Json(double number) {
    char digits[32];
    // With 15 significant digits 0.1 is written as 0.1, where 17 would give 0.10000000000000001.
    std::snprintf(digits, sizeof digits, "%.15g", number);
    text_ = digits;
}

Json::Json(std::string_view string) : text_("\"") {
    // The cast below keeps UTF-8 bytes, which are negative where `char` is signed, from being
    // escaped like control characters; they are copied unchanged.
    for (const char c : string) {
        if (c == '"' || c == '\\') {
            text_ += {'\\', c};
        } else if (static_cast<unsigned char>(c) < ' ') {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            text_ += escape;
        } else {
            text_ += c;
        }
    }
    text_ += '"';
}

Json::Json(const std::map<int, std::int64_t>& counts) {
    Object object;
    for (const auto& [id, count] : counts) {
        if (count != 0)
            object.set(id, count);
    }
    *this = object;
}

Json::Json(const List& list) : text_("[") {
    for (const Json& value : list.values) {
        // Text longer than the opening bracket means that a value already stands before this one.
        if (text_.size() > 1)
            text_ += ',';
        text_ += value.text_;
    }
    text_ += ']';
}

Json::Json(const Object& object) : text_("{") {
    for (const auto& [key, value] : object.members) {
        if (text_.size() > 1)
            text_ += ',';
        text_.append(Json(key).text_).append(":").append(value.text_);
    }
    text_ += '}';
}

Object& Object::set(std::string_view key, Json value) {
    for (Member& member : members) {
        if (member.key == key) {
            member.value = std::move(value);
            return *this;
        }
    }
    members.push_back({std::string(key), std::move(value)});
    return *this;
}

} // namespace vantrel::server
