#include "journeys/abuse/Vandal.h"

#include "util/Json.h"

namespace vantrel {
namespace {

/// As JSON text, since some of them are beyond what `Json` would write.
constexpr std::string_view hostileValues[] = {
    "null",
    "true",
    "false",
    "[]",
    "{}",
    "[[]]",
    "[null,1,\"x\"]",
    "{\"0\":{}}",
    "\"\"",
    "\"text\"",
    "0",
    "-1",
    "1",
    "2",
    "3",
    "255",
    "0.5",
    "1e-300",
    "-1000000000",
    "1000000000",
    "999999",
    "2147483648",
    "9007199254740992",
    "-9007199254740992",
    "1e308",
    "\"1e999\"",
    "\"NaN\"",
    "\"-inf\"",
    "\"-0\"",
    "\"0:0:0\"",
    "\"-5:999999999:99\"",
    "\"\xff\xfe\xc3\"",
    "\"\\u0000\\n\\r\"",
    "\"%s%n*d\"",
    "\"../../../escaped.png\"",
    "\"/tmp/escaped.png\"",
    "\"..\\\\escaped.png\"",
    "\"sd_../../escaped.png\"",
    "\"file:///etc/passwd\"",
};

class Vandal {
public:
    explicit Vandal(Random& random) : random(random) {}

    /// Walks down from `value` and does its harm somewhere on the way, more often deep than near the
    /// top, where it would only void the whole answer.
    Json harm(const Json& value, int depth) {
        if (const auto inner = Json::parse(value.isString() ? value.textOr() : ""); inner && inner->isTable())
            return harm(*inner, depth).dump();
        if (value.empty() || random.between(0, 40) < std::min(depth * 2, 6) + 1)
            return hostile(value);

        const int chosen = pickChild(value);
        const int deed = random.between(0, 19);
        Json changed = value.isArray() ? Json::array() : Json::object();
        int index = 0;
        for (const auto& [key, child] : value.members()) {
            const bool hit = index++ == chosen;
            if (hit && deed < 2)
                continue;
            const Json kept = hit && deed > 2 ? harm(child, depth + 1) : child;
            if (value.isArray())
                changed.push(kept);
            else
                changed.set(hit && deed == 2 ? hostileKey() : key, kept);
        }
        return changed;
    }

    /// Puts the values that `harm` left marks for into the text.
    std::string finish(std::string text) const {
        for (std::size_t i = 0; i < std::size(hostileValues); ++i) {
            const std::string quoted = "\"" + mark(i) + "\"";
            for (std::size_t at = text.find(quoted); at != text.npos; at = text.find(quoted, at))
                text.replace(at, quoted.size(), hostileValues[i]);
        }
        return text;
    }

private:
    static std::string mark(std::size_t index) { return "@hostile" + std::to_string(index); }

    /// Tables hold most of an answer, so they are chosen more often than the values beside them.
    int pickChild(const Json& table) {
        const int last = static_cast<int>(table.size()) - 1;
        int index = random.between(0, last);
        for (int retry = 0; retry < 2 && table.values()[index].empty(); ++retry)
            index = random.between(0, last);
        return index;
    }

    Json hostile(const Json& old) {
        switch (random.between(0, 24)) {
        case 0: return std::string(20'000, 'W');
        case 1: return old.isNumber() ? Json(old.textOr()) : Json::array().push(old);
        case 2: return -old.numberOr(7);
        case 3: return repeated(old);
        default: return mark(random.between(0, std::size(hostileValues) - 1));
        }
    }

    static Json repeated(const Json& list) {
        Json many = Json::array();
        for (int i = 0; i < 200 && list.at(0).dump().size() < 2000; ++i)
            many.push(list.at(0));
        return many;
    }

    std::string hostileKey() {
        constexpr const char* keys[] = {"", "0", "-1", "999999999", "99999999999", "1.5", "x", "../x"};
        return keys[random.between(0, std::size(keys) - 1)];
    }

    Random& random;
};

} // namespace

std::string vandalise(const std::string& text, Random& random) {
    std::optional<Json> answer = Json::parse(text);
    if (!answer)
        return text;
    Vandal vandal(random);
    // A large answer gets more, or most of it would never be touched.
    for (int harms = random.between(1, 3 + static_cast<int>(text.size() / 1500)); harms > 0; --harms)
        answer = vandal.harm(*answer, 0);
    return vandal.finish(answer->dump());
}

} // namespace vantrel
