#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace vantrel {

/// A JSON value as forgiving as the server is loose. Nothing throws: a missing key, a wrong type or
/// a bad index gives null, so look-ups chain. Objects keep the document's order. Copies are cheap
/// and independent.
class Json {
public:
    struct Member;

    /// No number is larger than this in size, so sums and differences of whole numbers from outside
    /// cannot overflow. It is the range in which a double holds every whole number.
    static constexpr std::int64_t maxInteger = std::int64_t{1} << 53;

    Json() = default;
    Json(bool value) : type(Type::boolean), numeric(value) {}
    template <class T>
    requires std::is_arithmetic_v<T> Json(T value)
        : type(Type::number), numeric(static_cast<double>(value)) {}
    Json(std::string value);
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}

    static Json array();
    static Json object();
    /// Nothing for text that is not JSON or is nested too deeply. Bytes that are not UTF-8 are replaced.
    static std::optional<Json> parse(std::string_view text);
    std::string dump() const;

    bool isNull() const { return type == Type::null; }
    bool isBool() const { return type == Type::boolean; }
    bool isNumber() const { return type == Type::number; }
    bool isString() const { return type == Type::string; }
    bool isArray() const { return type == Type::array; }
    bool isObject() const { return type == Type::object; }
    /// An array or an object: the server sends `[]` for an empty object, and some maps as lists.
    bool isTable() const { return isArray() || isObject(); }
    /// Not absent, null or false. 0 and "" are present.
    bool present() const { return !isNull() && !(isBool() && numeric == 0); }
    /// The value `true` itself.
    bool isTrue() const { return isBool() && numeric != 0; }

    /// A number, or text that spells one. Anything else, and anything beyond `maxInteger`, gives nothing.
    std::optional<double> number() const;
    /// The whole part of `number`.
    std::optional<std::int64_t> integer() const;
    /// As `integer`, for ids, levels and codes. Nothing beyond a thousand million, which leaves room
    /// for adding two.
    std::optional<int> toInt() const;
    /// Text, or a number written out: 33 gives "33".
    std::optional<std::string> text() const;

    double numberOr(double fallback) const { return number().value_or(fallback); }
    std::int64_t integerOr(std::int64_t fallback) const { return integer().value_or(fallback); }
    int intOr(int fallback) const { return toInt().value_or(fallback); }
    std::string textOr(std::string_view fallback = {}) const;

    /// On a list, the keys are "0", "1" and so on.
    const Json& operator[](std::string_view key) const;
    /// The element of a list, counted from 0; of an object, the member with that number as its key.
    const Json& at(std::int64_t index) const;
    /// The elements of a list, or the values of an object, in order. Empty for anything else.
    std::span<const Json> values() const;
    /// As `values`, each with its key.
    class Members;
    Members members() const;
    std::size_t size() const { return values().size(); }
    bool empty() const { return values().empty(); }

    /// Sets or replaces a member. Anything but an object becomes an empty one first.
    Json& set(std::string_view key, Json value);
    /// Appends an element. Anything but an array becomes an empty one first.
    Json& push(Json value);
    void erase(std::string_view key);

    bool operator==(const Json& other) const;

private:
    enum class Type : std::uint8_t { null, boolean, number, string, array, object };
    /// What a text or a table keeps beside the value, shared by its copies until one of them changes.
    struct Body;
    struct Text;
    struct Table;
    class Reader;

    const Text* textBody() const;
    const Table* table() const;
    /// The body to change, of its own from here on.
    Text& ownText();
    Table& ownTable(Type wanted);
    std::string keyAt(std::size_t index) const;
    void write(std::string& out) const;

    Type type = Type::null;
    double numeric = 0;
    std::shared_ptr<Body> body;
};

struct Json::Member {
    std::string key;
    const Json& value;
};

/// The range behind `for (const auto& [key, value] : json.members())`.
class Json::Members {
public:
    struct Iterator {
        const Json* table;
        std::size_t index;

        Member operator*() const { return {table->keyAt(index), table->values()[index]}; }
        void operator++() { ++index; }
        bool operator==(const Iterator&) const = default;
    };

    explicit Members(Json table) : table(std::move(table)) {}
    Iterator begin() const { return {&table, 0}; }
    Iterator end() const { return {&table, table.size()}; }

private:
    Json table;
};

/// Decimal text as a number, by the rules of `Json::number`. Blanks around it are ignored.
std::optional<double> parseNumber(std::string_view text);
/// The shortest decimal form, whatever the locale: 3 gives "3" and 2.5 gives "2.5".
std::string numberText(double value);

} // namespace vantrel
