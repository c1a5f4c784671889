/*
 * Posts signed forms and carries each one to an answer or a final failure. `request` builds a
 * `Pending`, stores it and hands it to `send`; `networkRequest` takes the response and resends
 * through `retryLater`, runs the callback, or ends in `giveUp`. HTTP callbacks and timers hold
 * only weak pointers, so emptying `pending` silences them. The base `url` is read while a request
 * is being prepared, so it must be set beforehand, and later changes do not reach requests already
 * stored.
 */
#include "model/net/NetHandler.h"

#include <utility>

#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/data/LangController.h"
#include "model/data/Version.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "util/DevUtil.h"
#include "util/StringUtil.h"

namespace vantrel {

namespace {

constexpr Millis timeout = 15'000;
constexpr Millis retryDelay = 5'000;
// Counts the first attempt too: a request is resent after failures 1 and 2, and given up after
// failure 3.
constexpr int maxAttempts = 3;

std::string formBody(const RequestParams& params) {
    std::string body;
    for (const auto& [name, value] : params.fields()) {
        // A field without a text form is skipped along with its "&". Names go out unencoded, only
        // values are encoded: {"cmd", "a b"}, {"building", 4} gives cmd=a+b&building=4.
        if (const auto text = value.text())
            body += (body.empty() ? "" : "&") + name + "=" + NetHandler::urlencode(*text);
    }
    return body;
}

/// The server expects the "&" even in front of a signature that stands alone.
std::string signedBody(const std::string& url, const std::string& body, const std::string& key) {
    // With body "a=1" the digest covers url + "&a=1" + key, while an empty body leaves out that
    // "&" and covers url + key.
    return body + "&verifyKey=" + StringUtil::md5(url + (body.empty() ? "" : "&") + body + key);
}

bool isAndroid(const Game& game) {
    return game.platform.device.system == OperatingSystem::android;
}

} // namespace

/// A request from its first attempt until its answer. Only `pending` owns it, so whatever arrives for
/// one that was dropped finds nothing.
struct NetHandler::Pending {
    HttpRequest http;
    RequestCallback callback;
    Action onFailure;
    bool isServerList = false;
    /// Chat is polled too often for the log.
    bool isLogged = true;
    int attempts = 0;
    Timer retry;
};

// Reads the platform configuration and the dev mode at once, so both must be ready in `game`
// before this is constructed.
NetHandler::NetHandler(Game& game)
    : server_list_url(game.platform.config.get(game.devUtil.isDevMode ? "VANTREL_DEV_SERVER_LIST_URL"
                                                                      : "VANTREL_SERVER_LIST_URL")),
      game(game) {}

// Destroying `pending` expires the weak pointers in outstanding HTTP callbacks, so a late response
// returns before it uses `this`.
NetHandler::~NetHandler() = default;

void NetHandler::request(std::string_view endpoint, const RequestParams& params, RequestCallback callback,
                         Action onFailure) {
    const auto request = std::make_shared<Pending>();
    request->http = prepare(endpoint, params);
    request->callback = std::move(callback);
    request->onFailure = std::move(onFailure);
    request->isLogged = !endpoint.starts_with("chat");
    if (request->isLogged) {
        game.devUtil.LOG("\n\n< ------ Request Start ----- > ");
        game.devUtil.LOG(endpoint);
        game.devUtil.LOG(request->http.url, request->http.body);
        game.devUtil.LOG("< ------  Request END  ----- > \n\n");
    }
    // Stored because `send` keeps no owning pointer: without this entry the request would be gone
    // once this function returns.
    pending.push_back(request);
    send(request);
}

void NetHandler::requestServerList(RequestCallback callback, Action onFailure) {
    url = server_list_url;
    request(isAndroid(game) ? "vtl_sl_google.php" : "vtl_sl.php", {}, std::move(callback),
            std::move(onFailure));
    // Marks the entry that `request` has just appended, which relies on the response arriving
    // after this call. The flag rules out retries and the notice.
    pending.back()->isServerList = true;
}

void NetHandler::dropCallbacks() {
    pending.clear();
}

HttpRequest NetHandler::prepare(std::string_view endpoint, const RequestParams& params) const {
    const std::string fullUrl = url + std::string(endpoint);
    return {
        .method = HttpMethod::post,
        .url = fullUrl,
        .headers = {{"clientv", std::to_string(g_client_vesion)},
                    {"User-Agent", isAndroid(game) ? "android" : "iOS"},
                    {"Content-Type", "application/x-www-form-urlencoded"}},
        .body = signedBody(fullUrl, formBody(params), game.stringUtil.genKey()),
        .timeout = timeout,
    };
}

void NetHandler::send(const std::shared_ptr<Pending>& request) {
    ++request->attempts;
    game.platform.http.send(request->http,
                            [this, sent = std::weak_ptr(request)](const HttpResponse& response) {
                                if (const auto request = sent.lock())
                                    networkRequest(request, response);
                            });
}

void NetHandler::networkRequest(const std::shared_ptr<Pending>& request, const HttpResponse& response) {
    if (response.isError) {
        game.devUtil.LOG("Network error!");
        if (!request->isServerList && request->attempts < maxAttempts)
            return retryLater(request);
    }
    // Removed before any handler runs, so a handler may start requests or call `dropCallbacks`
    // freely. The caller's shared pointer keeps this request alive until the end.
    std::erase(pending, request);
    if (response.isError)
        giveUp(*request);
    else if (request->callback) {
        // A counter and not a flag, since an answer can be handled inside another; only the
        // outermost one brings it back to 0. The parsed Json is a temporary that dies with the
        // callback's statement, before the waiting actions run.
        ++answering;
        request->callback(Json::parse(response.body).value_or(Json()));
        if (--answering == 0) {
            // The list is swapped out first, so actions that change `afterAnswering` do not
            // disturb this loop.
            for (const Action& action : std::exchange(afterAnswering, {}))
                action();
        }
    }
}

void NetHandler::afterAnswer(Action action) {
    if (answering > 0)
        afterAnswering.push_back(std::move(action));
    else
        action();
}

void NetHandler::retryLater(const std::shared_ptr<Pending>& request) {
    // A strong pointer here would let the timer's action keep a dropped request alive. The resend
    // reuses the stored URL, body and signature.
    request->retry = game.platform.timers.after(retryDelay, [this, failed = std::weak_ptr(request)] {
        // The timer is a member of the request, which is therefore still there.
        const auto request = failed.lock();
        if (request->isLogged) {
            game.devUtil.LOG("re-connecting...");
            game.devUtil.LOG("last request ", request->http.url, request->http.body);
        }
        send(request);
    });
}

void NetHandler::giveUp(const Pending& request) {
    game.devUtil.LOG("network is broken.");
    game.playerData.hideWaitingCursor();
    if (request.isServerList)
        game.devUtil.LOG("failed to get server list");
    else
        game.playerData.showNotice(game.langController.speaking().word_sorry,
                                   game.langController.speaking().sentence_connection_lost);
    if (request.onFailure)
        request.onFailure();
}

std::string NetHandler::urlencode(std::string_view text) {
    // Line breaks are widened before encoding, while they are still recognisable. Spaces are kept
    // until last and then become "+"; a literal plus is already %2B by then, so "a b+" gives
    // a+b%2B.
    return StringUtil::replaceAll(percentEncode(StringUtil::replaceAll(text, "\n", "\r\n"), " "), " ", "+");
}

std::string NetHandler::percentEncode(std::string_view text, std::string_view kept) {
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // A plain char may be signed, and a byte above 127 would then give a negative index. Byte
        // 0xC3 splits into 12 and 3, giving %C3.
        const auto byte = static_cast<unsigned char>(c);
        if (StringUtil::isAlphanumeric(c) || kept.find(c) != kept.npos)
            encoded += c;
        else
            encoded += {'%', hexDigits[byte / 16], hexDigits[byte % 16]};
    }
    return encoded;
}

} // namespace vantrel
