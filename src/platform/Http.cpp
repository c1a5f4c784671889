/*
 * Sends requests through curl on a worker thread and hands their answers back on the calling side.
 * `send` puts a `Transfer` in a list and gives the worker a pointer to it; the worker runs it,
 * fills in the response and marks it ended; `deliver` then takes it out of the list and runs the
 * filter and the callback. With a responder set, `send` fills in the response itself and the
 * worker is not involved. One mutex guards the hand-over in both directions.
 */
#include "platform/Http.h"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include <curl/curl.h>

namespace vantrel {
namespace {

/// One request from its sending to its callback. The worker touches it only between being handed it
/// and setting `ended`.
struct Transfer {
    HttpRequest request;
    Http::Callback onAnswer;
    HttpResponse response;
    bool ended = false;

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};

    void addHeader(const std::string& line) {
        // curl returns the head of the grown list. The old head is released first, or `reset`
        // would free the very list that was just added to.
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }
    bool prepare();
};

// Returning less than `count` makes curl fail the transfer, so an answer over the limit ends as an
// error rather than cut short. Exactly 16,777,216 bytes still pass.
std::size_t receive(char* data, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > Http::maxAnswerBytes)
        return 0;
    body.append(data, count);
    return count;
}

bool Transfer::prepare() {
    easy.reset(curl_easy_init());
    CURL* curl = easy.get();
    // `c_str` would end at an embedded NUL, and a shorter URL would be requested.
    if (!curl || request.url.find('\0') != std::string::npos)
        return false;

    for (const auto& [name, value] : request.headers)
        addHeader(name + ": " + value);
    // A header without a value takes out curl's own; otherwise a larger POST could first wait for
    // a "100 Continue".
    addHeader("Expect:");

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_PRIVATE, this);
    // curl silently sends a request again when a reused connection turns out to be dead, which
    // could run a purchase twice.
    curl_easy_setopt(curl, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    // A proxy from the environment could not reach the local server.
    if (request.url.starts_with("http://127.0.0.1:"))
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
    if (request.method == HttpMethod::post) {
        // Given the size, curl does not look for a closing NUL, so the body may hold any bytes. It
        // does not copy them either: `request.body` must stay as it is until the transfer ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
    return true;
}

} // namespace

/// The transfers run on a worker thread that sleeps in curl until a socket or a new request wakes it.
struct Http::Impl {
    explicit Impl(const Files& files) : files(files) {}
    ~Impl();

    void start(Transfer& transfer);
    void work();
    void collectEnded();
    void end(Transfer& transfer);

    const Files& files;
    Responder responder;
    Filter filter;
    Action beforeSend;
    // A list, because the worker and curl hold pointers to its elements, and neither adding others
    // nor splicing moves them. The worker never walks the list itself.
    std::list<Transfer> transfers;

    CURLM* multi = nullptr;
    std::thread worker;

    // Guards what follows, and `ended` of every transfer.
    std::mutex mutex;
    std::condition_variable someEnded;
    std::vector<Transfer*> handedOver;
    Action wake;
    bool stopping = false;
};

// The worker must have finished before the handles are touched here. A wake-up sent while it is
// not polling makes its next poll return at once, so `stopping` is not overlooked. Requests still
// in flight are dropped without a callback.
Http::Impl::~Impl() {
    if (!multi)
        return;
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    curl_multi_wakeup(multi);
    worker.join();
    for (Transfer& transfer : transfers)
        if (transfer.easy)
            curl_multi_remove_handle(multi, transfer.easy.get());
    curl_multi_cleanup(multi);
}

void Http::Impl::start(Transfer& transfer) {
    if (!multi) {
        static const CURLcode initialised [[maybe_unused]] = curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        worker = std::thread([this] { work(); });
    }
    {
        const std::lock_guard lock(mutex);
        handedOver.push_back(&transfer);
    }
    curl_multi_wakeup(multi);
}

void Http::Impl::work() {
    constexpr int idleSleep = 3600 * 1000;
    for (;;) {
        std::vector<Transfer*> fresh;
        {
            const std::lock_guard lock(mutex);
            if (stopping)
                return;
            // Taken over in one go, so that the mutex is free again below, where `end` locks it.
            fresh.swap(handedOver);
        }
        for (Transfer* transfer : fresh) {
            if (!transfer->prepare() || curl_multi_add_handle(multi, transfer->easy.get()) != CURLM_OK) {
                transfer->response.isError = true;
                end(*transfer);
            }
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        collectEnded();
        curl_multi_poll(multi, nullptr, 0, idleSleep, nullptr);
    }
}

void Http::Impl::collectEnded() {
    int waiting = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &waiting)) {
        Transfer* transfer = nullptr;
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        // Any status counts as an answer: a 404 leaves `isError` false. A failure replaces the
        // whole response, so no half-received body gets out.
        if (message->data.result == CURLE_OK)
            transfer->response.status = static_cast<int>(status);
        else
            transfer->response = {.isError = true};
        // `message` is not valid after this call, and the transfer may be destroyed by `deliver`
        // as soon as `end` has marked it. So both are read, and the handle let go, before that.
        curl_multi_remove_handle(multi, transfer->easy.get());
        transfer->easy.reset();
        end(*transfer);
    }
}

// `wake` runs with the mutex held, so it must not itself call `deliver`, `waitForAnswers` or
// `setWake`, which lock it too.
void Http::Impl::end(Transfer& transfer) {
    const std::lock_guard lock(mutex);
    transfer.ended = true;
    someEnded.notify_all();
    if (wake)
        wake();
}

Http::Http(const Files& files) : impl(std::make_unique<Impl>(files)) {}

Http::~Http() = default;

void Http::send(HttpRequest request, Callback onAnswer) {
    if (impl->beforeSend)
        impl->beforeSend();
    Transfer& transfer = impl->transfers.emplace_back();
    transfer.request = std::move(request);
    transfer.onAnswer = std::move(onAnswer);
    if (impl->responder) {
        transfer.response = impl->responder(transfer.request);
        impl->end(transfer);
    } else {
        impl->start(transfer);
    }
}

void Http::download(std::string url, std::string path, std::function<void(bool)> onDone) {
    send({.url = std::move(url)}, [&files = impl->files, path = std::move(path),
                                   onDone = std::move(onDone)](const HttpResponse& answer) {
        const bool saved = !answer.isError && answer.status / 100 == 2 &&
                           files.write(Folder::temporary, path, answer.body) == WriteResult::written;
        if (onDone)
            onDone(saved);
    });
}

std::size_t Http::pending() const {
    return impl->transfers.size();
}

void Http::waitForAnswers() {
    std::unique_lock lock(impl->mutex);
    impl->someEnded.wait(lock, [this] { return std::ranges::all_of(impl->transfers, &Transfer::ended); });
}

void Http::deliver() {
    // Taken out first: a callback may send again, and that answer must wait for a later pass.
    std::list<Transfer> ended;
    {
        const std::lock_guard lock(impl->mutex);
        // `next` moves on before the splice, which would otherwise carry it into the other list.
        // If of A, B and C only B is unfinished, A and C are delivered and B stays.
        for (auto next = impl->transfers.begin(); next != impl->transfers.end();)
            if (const auto transfer = next++; transfer->ended)
                ended.splice(ended.end(), impl->transfers, transfer);
    }
    // The lock is gone by now, since a callback that sends again may reach `start`, which takes
    // it.
    for (Transfer& transfer : ended) {
        if (impl->filter)
            impl->filter(transfer.request, transfer.response);
        if (transfer.onAnswer)
            transfer.onAnswer(transfer.response);
    }
}

void Http::setWake(Action wake) {
    const std::lock_guard lock(impl->mutex);
    impl->wake = std::move(wake);
}

void Http::setResponder(Responder responder) {
    impl->responder = std::move(responder);
}

void Http::setBeforeSend(Action action) {
    impl->beforeSend = std::move(action);
}

void Http::setFilter(Filter filter) {
    impl->filter = std::move(filter);
}

} // namespace vantrel
