#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/net/RequestParams.h"
#include "platform/Timers.h"

namespace vantrel {

class Game;
struct HttpRequest;
struct HttpResponse;

/// The one road to a server. It encodes and signs a form, posts it, tries again when the network
/// fails, and hands the decoded answer to the request's own handler. What answers mean is `User`'s
/// business.
class NetHandler {
public:
    explicit NetHandler(Game& game);
    ~NetHandler();

    /// Base URL of the current server, ending in "/".
    std::string url;
    const std::string server_list_url;

    /// Three attempts, five seconds apart. After the last failure the waiting cursor goes, the player
    /// is told, and `onFailure` runs in place of the handler.
    void request(std::string_view endpoint, const RequestParams& params = {}, RequestCallback callback = {},
                 Action onFailure = {});
    /// Points `url` at the server-list host and asks it, once. A failure shows no notice.
    void requestServerList(RequestCallback callback, Action onFailure);
    /// Forgets every request under way: none is answered, tried again or reported as failed.
    void dropCallbacks();
    /// Runs `action` once the answer being handled and all that was read from its text are gone, or
    /// at once when none is: for work that builds much of its own from what the answer gave, so that
    /// the two are not held at the same time.
    void afterAnswer(Action action);

    /// The encoding of a form value.
    static std::string urlencode(std::string_view text);
    /// Writes every byte as %XX, except ASCII letters, digits and those in `kept`.
    static std::string percentEncode(std::string_view text, std::string_view kept);

private:
    struct Pending;

    HttpRequest prepare(std::string_view endpoint, const RequestParams& params) const;
    void send(const std::shared_ptr<Pending>& request);
    void networkRequest(const std::shared_ptr<Pending>& request, const HttpResponse& response);
    void retryLater(const std::shared_ptr<Pending>& request);
    void giveUp(const Pending& request);

    Game& game;
    std::vector<std::shared_ptr<Pending>> pending;
    /// How many answers are being handled, one inside another, and what waits for them all.
    int answering = 0;
    std::vector<Action> afterAnswering;
};

} // namespace vantrel
