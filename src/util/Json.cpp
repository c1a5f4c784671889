#include "util/Json.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <span>
#include <vector>

#include <nlohmann/json.hpp>

#include "util/Utf8.h"

namespace vantrel {
namespace {

constexpr std::size_t maxDepth = 64;
constexpr std::int64_t maxInt = 1'000'000'000;
/// Objects with more keys than this get an index, which keeps building them from going quadratic.
constexpr std::size_t mostKeysToScan = 16;

const Json none;

std::optional<double> inRange(double value) {
    return std::abs(value) <= static_cast<double>(Json::maxInteger) ? std::optional(value) : std::nullopt;
}

void writeString(std::string& out, std::string_view text) {
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

struct Json::Body {};

struct Json::Text : Body {
    std::string text;
};

/// Where the keys of a large object stand, found by their hash: a slot holds a key's position, so the
/// keys themselves are kept once, in the table.
class KeyIndex {
public:
    std::optional<std::size_t> find(std::span<const std::string> keys, std::string_view key) const {
        if (slots.empty())
            return {};
        for (std::size_t slot = slotOf(key);; slot = (slot + 1) & mask()) {
            if (slots[slot] == empty)
                return {};
            if (keys[slots[slot]] == key)
                return slots[slot];
        }
    }

    /// Takes in the keys appended since the last call, none of which may be there already.
    void extend(std::span<const std::string> keys) {
        if (2 * keys.size() > slots.size()) {
            slots.assign(std::bit_ceil(std::max<std::size_t>(4 * keys.size(), 64)), empty);
            counted = 0;
        }
        for (; counted < keys.size(); ++counted)
            slots[freeSlot(keys[counted])] = static_cast<std::uint32_t>(counted);
    }

    /// As `extend`, from nothing, for keys that may repeat: false when one does.
    bool build(std::span<const std::string> keys) {
        clear();
        slots.assign(std::bit_ceil(std::max<std::size_t>(4 * keys.size(), 64)), empty);
        for (; counted < keys.size(); ++counted) {
            std::size_t slot = slotOf(keys[counted]);
            for (; slots[slot] != empty; slot = (slot + 1) & mask())
                if (keys[slots[slot]] == keys[counted])
                    return false;
            slots[slot] = static_cast<std::uint32_t>(counted);
        }
        return true;
    }

    void clear() {
        slots.clear();
        counted = 0;
    }

private:
    static constexpr std::uint32_t empty = UINT32_MAX;

    std::size_t mask() const { return slots.size() - 1; }
    std::size_t slotOf(std::string_view key) const { return std::hash<std::string_view>()(key) & mask(); }
    std::size_t freeSlot(std::string_view key) const {
        std::size_t slot = slotOf(key);
        while (slots[slot] != empty)
            slot = (slot + 1) & mask();
        return slot;
    }

    std::vector<std::uint32_t> slots;
    std::size_t counted = 0;
};

/// Hands out the room laid behind a table's own block to the first of its lists that asks for no more,
/// and the heap after that: a table read from a document takes one allocation.
template <class T>
class Spare {
public:
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    Spare() = default;
    Spare(T* room, std::size_t size) : room(room), size(size) {}
    template <class U>
    Spare(const Spare<U>&) {}

    T* allocate(std::size_t n) {
        if (room && !lent && n <= size) {
            lent = true;
            return room;
        }
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* block, std::size_t n) {
        if (block == room)
            lent = false;
        else
            std::allocator<T>().deallocate(block, n);
    }
    /// A copy lives apart from this table's room.
    Spare select_on_container_copy_construction() const { return {}; }
    bool operator==(const Spare& other) const { return room == other.room; }

private:
    T* room = nullptr;
    std::size_t size = 0;
    bool lent = false;
};

/// Allocates an object together with `extra` bytes behind it, and says where those begin.
template <class T>
struct Trailing {
    using value_type = T;

    Trailing(std::size_t extra, std::byte** room) : extra(extra), room(room) {}
    template <class U>
    Trailing(const Trailing<U>& other) : extra(other.extra), room(other.room) {}

    T* allocate(std::size_t n) {
        constexpr std::size_t align = alignof(std::max_align_t);
        const std::size_t head = (n * sizeof(T) + align - 1) / align * align;
        auto* block = static_cast<std::byte*>(::operator new(head + extra));
        if (room)
            *room = block + head;
        return reinterpret_cast<T*>(block);
    }
    void deallocate(T* block, std::size_t) { ::operator delete(block); }
    template <class U>
    bool operator==(const Trailing<U>&) const {
        return true;
    }

    std::size_t extra;
    std::byte** room;
};

struct Json::Table : Body {
    Table() = default;
    Table(const Table&) = default;
    /// With room behind it for that many values and keys, which the reader fills.
    /// The room is known once the block is allocated, which is before the table is made in it.
    Table(std::byte* const* room, std::size_t valueCount, std::size_t keyCount)
        : values(Spare<Json>(reinterpret_cast<Json*>(*room), valueCount)),
          keys(Spare<std::string>(reinterpret_cast<std::string*>(*room + valueCount * sizeof(Json)),
                                  keyCount)) {
        values.reserve(valueCount);
        keys.reserve(keyCount);
    }

    static std::size_t roomFor(std::size_t valueCount, std::size_t keyCount) {
        static_assert(sizeof(Json) % alignof(std::string) == 0);
        return valueCount * sizeof(Json) + keyCount * sizeof(std::string);
    }

    std::optional<std::size_t> find(std::string_view key) const {
        if (keys.size() > mostKeysToScan)
            return index.find(keys, key);
        const auto found = std::find(keys.begin(), keys.end(), key);
        return found == keys.end() ? std::nullopt : std::optional<std::size_t>(found - keys.begin());
    }

    /// Keeps the index in step with keys appended at the end.
    void extendIndex() {
        if (keys.size() > mostKeysToScan)
            index.extend(keys);
    }

    void rebuildIndex() {
        index.clear();
        extendIndex();
    }

    std::vector<Json, Spare<Json>> values;
    std::vector<std::string, Spare<std::string>> keys;
    KeyIndex index;
};

/// Reads a document straight into values, in one pass. Every text and table is sized to what it
/// holds: the elements of a table wait on a stack shared by the whole document until the table ends.
class Json::Reader {
public:
    explicit Reader(std::string_view text) : at(text.data()), end(text.data() + text.size()) {
        constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
        if (text.starts_with(byteOrderMark))
            at += byteOrderMark.size();
    }

    std::optional<Json> document() {
        Json result;
        skipBlanks();
        if (!value(result, 0))
            return {};
        skipBlanks();
        return at == end ? std::optional(std::move(result)) : std::nullopt;
    }

private:
    void skipBlanks() {
        while (at != end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t'))
            ++at;
    }

    bool value(Json& out, std::size_t depth) {
        if (at == end)
            return false;
        switch (*at) {
        case '{': return depth < maxDepth && object(out, depth + 1);
        case '[': return depth < maxDepth && array(out, depth + 1);
        case '"': return string(out.ownText().text);
        case 't': return word("true") && (out = true, true);
        case 'f': return word("false") && (out = false, true);
        case 'n': return word("null") && (out = Json(), true);
        default: return number(out);
        }
    }

    bool word(std::string_view spelt) {
        if (static_cast<std::size_t>(end - at) < spelt.size() || std::string_view(at, spelt.size()) != spelt)
            return false;
        at += spelt.size();
        return true;
    }

    bool array(Json& out, std::size_t depth) {
        ++at;
        const std::size_t first = elements.size();
        skipBlanks();
        if (at != end && *at == ']') {
            ++at;
        } else {
            for (Next next = Next::element; next != Next::closed;) {
                Json element;
                skipBlanks();
                if (!value(element, depth))
                    return false;
                elements.push_back(std::move(element));
                if ((next = after(']')) == Next::broken)
                    return false;
            }
        }
        take(newTable(out, Type::array, elements.size() - first, 0).values, first);
        return true;
    }

    bool object(Json& out, std::size_t depth) {
        ++at;
        const std::size_t first = elements.size(), firstKey = names.size();
        skipBlanks();
        if (at != end && *at == '}') {
            ++at;
        } else {
            for (Next next = Next::element; next != Next::closed;) {
                std::string key;
                Json element;
                skipBlanks();
                if (at == end || *at != '"' || !string(key))
                    return false;
                skipBlanks();
                if (at == end || *at != ':')
                    return false;
                ++at;
                skipBlanks();
                if (!value(element, depth))
                    return false;
                names.push_back(std::move(key));
                elements.push_back(std::move(element));
                if ((next = after('}')) == Next::broken)
                    return false;
            }
        }
        Table& table = newTable(out, Type::object, elements.size() - first, names.size() - firstKey);
        take(table.values, first);
        std::move(names.begin() + static_cast<std::ptrdiff_t>(firstKey), names.end(),
                  std::back_inserter(table.keys));
        names.resize(firstKey);
        if (!hasUniqueKeys(table))
            keepLastOfEachKey(table);
        return true;
    }

    /// A table with room for that many values and keys in its own block.
    static Table& newTable(Json& out, Type type, std::size_t valueCount, std::size_t keyCount) {
        std::byte* room = nullptr;
        out.body = std::allocate_shared<Table>(Trailing<Table>(Table::roomFor(valueCount, keyCount), &room),
                                               &room, valueCount, keyCount);
        out.type = type;
        out.numeric = 0;
        return static_cast<Table&>(*out.body);
    }

    enum class Next { element, closed, broken };

    /// What follows an element of a table: a comma and another, or the table's closing mark.
    Next after(char closing) {
        skipBlanks();
        if (at == end)
            return Next::broken;
        const char mark = *at++;
        return mark == ',' ? Next::element : mark == closing ? Next::closed : Next::broken;
    }

    void take(std::vector<Json, Spare<Json>>& values, std::size_t first) {
        std::move(elements.begin() + static_cast<std::ptrdiff_t>(first), elements.end(),
                  std::back_inserter(values));
        elements.resize(first);
    }

    static bool hasUniqueKeys(Table& table) {
        const auto& keys = table.keys;
        if (keys.size() > mostKeysToScan)
            return table.index.build(keys);
        for (std::size_t i = 1; i < keys.size(); ++i)
            if (std::find(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(i), keys[i]) !=
                keys.begin() + static_cast<std::ptrdiff_t>(i))
                return false;
        return true;
    }

    /// A key that comes again keeps its first place and takes the last value, as `set` would.
    static void keepLastOfEachKey(Table& table) {
        Table unique;
        for (std::size_t i = 0; i < table.keys.size(); ++i) {
            if (const auto found = unique.find(table.keys[i])) {
                unique.values[*found] = std::move(table.values[i]);
            } else {
                unique.keys.push_back(std::move(table.keys[i]));
                unique.values.push_back(std::move(table.values[i]));
                unique.extendIndex();
            }
        }
        table.keys = std::move(unique.keys);
        table.values = std::move(unique.values);
        table.rebuildIndex();
    }

    bool string(std::string& out) {
        ++at;
        for (;;) {
            const char* run = at;
            bool wide = false;
            while (at != end && *at != '"' && *at != '\\' && static_cast<unsigned char>(*at) >= 0x20) {
                wide |= static_cast<unsigned char>(*at) >= 0x80;
                ++at;
            }
            // A byte that belongs to no character becomes U+FFFD, as it would in the whole text: the
            // run ends at a quote or a backslash, which no character continues across.
            const std::string_view plain(run, static_cast<std::size_t>(at - run));
            if (wide)
                out += utf8::repaired(plain);
            else
                out += plain;
            if (at == end || static_cast<unsigned char>(*at) < 0x20)
                return false;
            if (*at++ == '"')
                return true;
            if (!escape(out))
                return false;
        }
    }

    bool escape(std::string& out) {
        if (at == end)
            return false;
        switch (const char code = *at++) {
        case '"':
        case '\\':
        case '/': out += code; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        default: return false;
        }
        auto unit = hexUnit();
        if (!unit || (*unit >= 0xDC00 && *unit <= 0xDFFF))
            return false;
        char32_t character = *unit;
        if (*unit >= 0xD800 && *unit <= 0xDBFF) {
            if (!word("\\u"))
                return false;
            const auto low = hexUnit();
            if (!low || *low < 0xDC00 || *low > 0xDFFF)
                return false;
            character = 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00);
        }
        appendUtf8(out, character);
        return true;
    }

    std::optional<char32_t> hexUnit() {
        if (end - at < 4)
            return {};
        std::uint32_t unit = 0;
        const auto [stop, error] = std::from_chars(at, at + 4, unit, 16);
        if (error != std::errc() || stop != at + 4)
            return {};
        at += 4;
        return static_cast<char32_t>(unit);
    }

    static void appendUtf8(std::string& out, char32_t c) {
        const auto byte = [&out](char32_t bits) { out += static_cast<char>(bits); };
        if (c < 0x80) {
            byte(c);
        } else if (c < 0x800) {
            byte(0xC0 | c >> 6);
            byte(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            byte(0xE0 | c >> 12);
            byte(0x80 | (c >> 6 & 0x3F));
            byte(0x80 | (c & 0x3F));
        } else {
            byte(0xF0 | c >> 18);
            byte(0x80 | (c >> 12 & 0x3F));
            byte(0x80 | (c >> 6 & 0x3F));
            byte(0x80 | (c & 0x3F));
        }
    }

    /// A number as JSON spells it: a sign only in front, no leading zeros, digits on both sides of
    /// the point.
    bool number(Json& out) {
        const char* start = at;
        const auto digits = [this] {
            const char* first = at;
            while (at != end && *at >= '0' && *at <= '9')
                ++at;
            return at - first;
        };
        if (at != end && *at == '-')
            ++at;
        const char* whole = at;
        const auto wholeDigits = digits();
        if (wholeDigits == 0 || (*whole == '0' && wholeDigits > 1))
            return false;
        bool integral = true;
        if (at != end && *at == '.') {
            ++at;
            integral = false;
            if (digits() == 0)
                return false;
        }
        if (at != end && (*at == 'e' || *at == 'E')) {
            ++at;
            integral = false;
            if (at != end && (*at == '+' || *at == '-'))
                ++at;
            if (digits() == 0)
                return false;
        }
        constexpr std::ptrdiff_t exactDigits = 18;
        if (integral && wholeDigits <= exactDigits) {
            std::int64_t value = 0;
            for (const char* digit = whole; digit != at; ++digit)
                value = value * 10 + (*digit - '0');
            out = static_cast<double>(whole == start ? value : -value);
            return true;
        }
        double value = 0;
        const auto [stop, error] = std::from_chars(start, at, value);
        if (error == std::errc::result_out_of_range) {
            // Too small to tell from 0 is 0; too large for a double is no number at all.
            value = std::strtod(std::string(start, at).c_str(), nullptr);
            if (!std::isfinite(value))
                return false;
        } else if (error != std::errc() || stop != at) {
            return false;
        }
        out = value;
        return true;
    }

    const char* at;
    const char* end;
    std::vector<Json> elements;
    std::vector<std::string> names;
};

Json::Json(std::string value) {
    ownText().text = std::move(value);
}

Json Json::array() {
    Json made;
    made.ownTable(Type::array);
    return made;
}

Json Json::object() {
    Json made;
    made.ownTable(Type::object);
    return made;
}

std::optional<Json> Json::parse(std::string_view text) {
    return Reader(text).document();
}

std::string Json::dump() const {
    std::string out;
    write(out);
    return out;
}

const Json::Text* Json::textBody() const {
    return isString() ? static_cast<const Text*>(body.get()) : nullptr;
}

const Json::Table* Json::table() const {
    return isTable() ? static_cast<const Table*>(body.get()) : nullptr;
}

std::optional<double> Json::number() const {
    if (isNumber())
        return inRange(numeric);
    const Text* own = textBody();
    return own ? parseNumber(own->text) : std::nullopt;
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
    if (const Text* own = textBody())
        return own->text;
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
    const Table* own = isObject() ? table() : nullptr;
    const auto index = own ? own->find(key) : std::nullopt;
    return index ? own->values[*index] : none;
}

const Json& Json::at(std::int64_t index) const {
    if (isObject())
        return (*this)[std::to_string(index)];
    return index >= 0 && index < std::ssize(values()) ? values()[index] : none;
}

std::span<const Json> Json::values() const {
    const Table* own = table();
    return own ? std::span<const Json>(own->values) : std::span<const Json>();
}

Json::Members Json::members() const {
    return Members(*this);
}

Json& Json::set(std::string_view key, Json value) {
    Table& own = ownTable(Type::object);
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
    ownTable(Type::array).values.push_back(std::move(value));
    return *this;
}

void Json::erase(std::string_view key) {
    const Table* held = isObject() ? table() : nullptr;
    const auto index = held ? held->find(key) : std::nullopt;
    if (!index)
        return;
    Table& own = ownTable(Type::object);
    own.keys.erase(own.keys.begin() + static_cast<std::ptrdiff_t>(*index));
    own.values.erase(own.values.begin() + static_cast<std::ptrdiff_t>(*index));
    own.rebuildIndex();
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

Json::Text& Json::ownText() {
    if (type != Type::string || !body)
        body = std::make_shared<Text>();
    else if (body.use_count() > 1)
        body = std::make_shared<Text>(*textBody());
    type = Type::string;
    numeric = 0;
    return static_cast<Text&>(*body);
}

Json::Table& Json::ownTable(Type wanted) {
    if (type != wanted || !body)
        body = std::make_shared<Table>();
    else if (body.use_count() > 1)
        body = std::make_shared<Table>(*table());
    type = wanted;
    numeric = 0;
    return static_cast<Table&>(*body);
}

std::string Json::keyAt(std::size_t index) const {
    return isObject() ? table()->keys[index] : std::to_string(index);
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
    const std::span<const Json> elements = values();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i > 0)
            out += ',';
        if (isObject()) {
            writeString(out, table()->keys[i]);
            out += ':';
        }
        elements[i].write(out);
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
