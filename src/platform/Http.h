#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Files.h"
#include "platform/Timers.h"

namespace vantrel {

enum class HttpMethod { get, post };

struct HttpRequest {
    HttpMethod method = HttpMethod::get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    Millis timeout = 30'000;
};

struct HttpResponse {
    /// No whole answer arrived: no connection, a time-out, a bad certificate or too many bytes.
    bool isError = false;
    int status = 0;
    std::string body;
};

/// HTTP and HTTPS. A request goes out once, with its URL and body byte for byte, and follows no
/// redirect. Its callback runs on the event thread, and never inside the call that sent it.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using Responder = std::function<HttpResponse(const HttpRequest&)>;
    using Filter = std::function<void(const HttpRequest&, HttpResponse&)>;

    static constexpr std::size_t maxAnswerBytes = 16 << 20;

    explicit Http(const Files& files);
    ~Http();

    void send(HttpRequest request, Callback onAnswer);
    /// Saves a 2xx answer under `path` in the temporary folder. Anything else leaves no file.
    void download(std::string url, std::string path, std::function<void(bool saved)> onDone);

    /// Requests whose callbacks have not run yet.
    std::size_t pending() const;
    /// Blocks until every request sent so far has ended. Runs no callback.
    void waitForAnswers();
    /// Runs the callbacks of the requests that have ended, in the order they were sent.
    void deliver();
    /// `wake` is called, on any thread, whenever there is something new to deliver.
    void setWake(Action wake);

    /// Answers requests in place of the network; empty goes back to the network.
    void setResponder(Responder responder);
    /// Runs before each request goes out.
    void setBeforeSend(Action action);
    /// Sees, and may alter, every answer just before its callback.
    void setFilter(Filter filter);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

static_assert(Http::maxAnswerBytes < longestReadableFile, "what is downloaded can be read back");

} // namespace vantrel
