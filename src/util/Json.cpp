#include "util/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "util/Utf8.h"

namespace vantrel {
namespace {

constexpr std::size_t maxDepth = 64;
constexpr std::int64_t maxInt = 1'000'000'000;
/// Objects with more keys than this get an index, which keeps parsing from going quadratic.
constexpr std::size_t mostKeysToScan = 16;

const Json none;

std::optional<double> inRange(double value) {
    return std::abs(value) <= static_cast<double>(Json::maxInteger) ? std::optional(value) : std::nullopt;
}

void writeString(std::string& out, std::string_view text) {
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

struct Json::Body {
    std::optional<std::size_t> find(std::string_view key) const {
        if (!index.empty()) {
            const auto found = index.find(key);
            return found == index.end() ? std::nullopt : std::optional(found->second);
        }
        const auto found = std::find(keys.begin(), keys.end(), key);
        return found == keys.end() ? std::nullopt : std::optional<std::size_t>(found - keys.begin());
    }

    void extendIndex() {
        if (keys.size() > mostKeysToScan)
            for (std::size_t i = index.size(); i < keys.size(); ++i)
                index.emplace(keys[i], i);
    }

    std::string text;
    std::vector<Json> values;
    std::vector<std::string> keys;
    std::map<std::string, std::size_t, std::less<>> index;
};

/// Fills a value from the library's event parser, whose own tree would sort the keys.
class Json::Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json result;

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return begin(Json::object()); }
    bool end_object() override { return end(); }
    bool start_array(std::size_t) override { return begin(Json::array()); }
    bool end_array() override { return end(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
        return false;
    }

    bool key(string_t& name) override {
        open.back().key = std::move(name);
        return true;
    }

private:
    struct Level {
        Json table;
        std::string key;
    };

    bool begin(Json table) {
        open.push_back({std::move(table)});
        return open.size() <= maxDepth;
    }

    bool end() {
        Json table = std::move(open.back().table);
        open.pop_back();
        return add(std::move(table));
    }

    bool add(Json value) {
        if (open.empty())
            result = std::move(value);
        else if (Level& level = open.back(); level.table.isObject())
            level.table.set(level.key, std::move(value));
        else
            level.table.push(std::move(value));
        return true;
    }

    std::vector<Level> open;
};

Json::Json(std::string value) {
    ownBody(Type::string).text = std::move(value);
}

Json Json::array() {
    Json made;
    made.ownBody(Type::array);
    return made;
}

Json Json::object() {
    Json made;
    made.ownBody(Type::object);
    return made;
}

std::optional<Json> Json::parse(std::string_view text) {
    Builder builder;
    if (!nlohmann::json::sax_parse(utf8::repaired(text), &builder))
        return {};
    return std::move(builder.result);
}

std::string Json::dump() const {
    std::string out;
    write(out);
    return out;
}

std::optional<double> Json::number() const {
    if (isNumber())
        return inRange(numeric);
    return isString() && body ? parseNumber(body->text) : std::nullopt;
}

std::optional<std::int64_t> Json::integer() const {
    const auto value = number();
    return value ? std::optional(static_cast<std::int64_t>(*value)) : std::nullopt;
}

std::optional<int> Json::toInt() const {
    const auto value = integer();
    return value && std::abs(*value) <= maxInt ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<std::string> Json::text() const {
    if (isString() && body)
        return body->text;
    return isNumber() ? std::optional(numberText(numeric)) : std::nullopt;
}

std::string Json::textOr(std::string_view fallback) const {
    auto value = text();
    return value ? std::move(*value) : std::string(fallback);
}

const Json& Json::operator[](std::string_view key) const {
    if (isArray()) {
        std::int64_t index = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
        return error == std::errc() && end == key.data() + key.size() ? at(index) : none;
    }
    const auto index = isObject() && body ? body->find(key) : std::nullopt;
    return index ? body->values[*index] : none;
}

const Json& Json::at(std::int64_t index) const {
    if (isObject())
        return (*this)[std::to_string(index)];
    return index >= 0 && index < std::ssize(values()) ? values()[index] : none;
}

std::span<const Json> Json::values() const {
    return body ? std::span<const Json>(body->values) : std::span<const Json>();
}

Json::Members Json::members() const {
    return Members(*this);
}

Json& Json::set(std::string_view key, Json value) {
    Body& own = ownBody(Type::object);
    if (const auto index = own.find(key)) {
        own.values[*index] = std::move(value);
    } else {
        own.keys.emplace_back(key);
        own.values.push_back(std::move(value));
        own.extendIndex();
    }
    return *this;
}

Json& Json::push(Json value) {
    ownBody(Type::array).values.push_back(std::move(value));
    return *this;
}

void Json::erase(std::string_view key) {
    const auto index = isObject() && body ? body->find(key) : std::nullopt;
    if (!index)
        return;
    Body& own = ownBody(Type::object);
    own.keys.erase(own.keys.begin() + *index);
    own.values.erase(own.values.begin() + *index);
    own.index.clear();
    own.extendIndex();
}

bool Json::operator==(const Json& other) const {
    if (type != other.type || numeric != other.numeric || size() != other.size())
        return false;
    if (isString())
        return text() == other.text();
    for (const auto& [key, value] : members())
        if (!(value == other[key]))
            return false;
    return true;
}

Json::Body& Json::ownBody(Type wanted) {
    if (type != wanted || !body)
        body = std::make_shared<Body>();
    else if (body.use_count() > 1)
        body = std::make_shared<Body>(*body);
    type = wanted;
    numeric = 0;
    return *body;
}

std::string Json::keyAt(std::size_t index) const {
    return isObject() ? body->keys[index] : std::to_string(index);
}

void Json::write(std::string& out) const {
    switch (type) {
    case Type::null: out += "null"; return;
    case Type::boolean: out += isTrue() ? "true" : "false"; return;
    case Type::number: out += std::isfinite(numeric) ? numberText(numeric) : "null"; return;
    case Type::string: writeString(out, textOr()); return;
    case Type::array:
    case Type::object: break;
    }
    out += isArray() ? '[' : '{';
    for (std::size_t i = 0; i < size(); ++i) {
        if (i > 0)
            out += ',';
        if (isObject()) {
            writeString(out, body->keys[i]);
            out += ':';
        }
        body->values[i].write(out);
    }
    out += isArray() ? ']' : '}';
}

std::optional<double> parseNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == text.npos)
        return {};
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? inRange(value) : std::nullopt;
}

std::string numberText(double value) {
    if (inRange(value) && value == std::trunc(value))
        return std::to_string(static_cast<std::int64_t>(value));
    char digits[32];
    return {digits, std::to_chars(digits, std::end(digits), value).ptr};
}

} // namespace vantrel
