#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vantrel::server {

/// An HTTP request exactly as it came, which is what its signature covers.
struct Request {
    bool post = true;
    std::string origin; ///< "http://" and the host that the client named.
    std::string target; ///< Path and query, still encoded.
    std::string body;
    std::string clientVersion;
    std::string acceptLanguage;

    std::string_view path() const { return std::string_view(target).substr(0, target.find('?')); }
    bool isSignedWith(std::string_view key) const;
};

struct Response {
    int status = 200;
    std::string type;
    std::string body;
};

/// Whether a text that a player gives shows as it was written: it holds no control character, nothing that
/// turns the direction of what follows and no invisible space. With `lines` it may break lines and hold tabs,
/// as a letter may; a name may not.
bool isPlainText(std::string_view text, bool lines = false);

/// The decoded fields of a request, from its query and its form alike. Values are always valid UTF-8.
class Fields {
public:
    explicit Fields(const Request& request);

    bool has(std::string_view name) const { return values.contains(name); }
    /// Empty when absent.
    std::string text(std::string_view name) const;
    /// 0 when absent or not a whole number.
    int number(std::string_view name) const;

private:
    void read(std::string_view encoded);

    std::map<std::string, std::string, std::less<>> values;
};

} // namespace vantrel::server
