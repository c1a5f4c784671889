#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vantrel::server {

class List;
class Object;

/// One value of an answer, held as its JSON text. The server only ever writes JSON to its clients.
class Json {
public:
    template <class Whole>
    requires std::is_integral_v<Whole> || std::is_enum_v<Whole> Json(Whole number)
        : text_(std::to_string(static_cast<std::int64_t>(number))) {}
    Json(bool value) : text_(value ? "true" : "false") {}
    Json(double number);
    Json(std::string_view string);
    Json(const std::string& string) : Json(std::string_view(string)) {}
    Json(const char* string) : Json(std::string_view(string)) {}
    Json(const std::map<int, std::int64_t>& counts);
    Json(const List& list);
    Json(const Object& object);

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

/// A JSON array being put together.
class List {
public:
    List(std::initializer_list<Json> values = {}) : values(values) {}
    void add(Json value) { values.push_back(std::move(value)); }

private:
    friend class Json;
    std::vector<Json> values;
};

/// A JSON object being put together. Members keep their order; setting a key again replaces its value.
class Object {
public:
    struct Member {
        std::string key;
        Json value;
    };

    Object(std::initializer_list<Member> members = {}) : members(members) {}
    Object& set(std::string_view key, Json value);
    Object& set(int id, Json value) { return set(std::to_string(id), std::move(value)); }

private:
    friend class Json;
    std::vector<Member> members;
};

/// The protocol sends most of its switches as the numbers 0 and 1.
inline Json flag(bool on) {
    return on ? 1 : 0;
}

} // namespace vantrel::server
