#include "wire/Listener.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <httplib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vantrel::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* host = "127.0.0.1";
constexpr std::size_t longestHead = 16 << 10;
constexpr std::size_t longestBody = 1 << 20;
/// From its connection, by when a request must have come whole. A connection that sends nothing, or
/// only part of a request, is closed then.
constexpr Clock::duration patience = std::chrono::seconds(5);
/// For each piece of an answer, how long a client may take to make room for it.
constexpr Clock::duration writePatience = std::chrono::seconds(5);
/// The requests are handled one at a time; these threads hand them over and write the answers.
constexpr std::size_t answerers = 4;
constexpr std::size_t readPiece = 64 << 10;

/// The library's default also sets SO_REUSEPORT, with which a second server would silently share the port.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// Each waiting connection holds a descriptor, and the usual soft limit leaves room for only a thousand.
void allowManyConnections() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

bool waitFor(int socket, short events, Clock::time_point until) {
    pollfd waiting{socket, events, 0};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0)
            return false;
        const int result = poll(&waiting, 1, static_cast<int>(std::min<long long>(left, 60'000)));
        if (result > 0)
            return true;
        if (result < 0 && errno != EINTR)
            return false;
    }
}

void closeConnection(int socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

/// Writes all of it unless the client takes too long to make room for a piece; false then.
bool writeAll(int socket, const char* bytes, std::size_t size) {
    while (size > 0) {
        if (!waitFor(socket, POLLOUT, Clock::now() + writePatience))
            return false;
        const ssize_t count = send(socket, bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (count < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        if (count > 0) {
            bytes += count;
            size -= static_cast<std::size_t>(count);
        }
    }
    return true;
}

/// Clients may send a line break after a body, which is not yet the next request.
void skipBlankLines(std::string& received) {
    received.erase(0, std::min(received.find_first_not_of("\r\n"), received.size()));
}

/// How much of a request has come, as far as one can tell before parsing it.
enum class Arrival {
    partly,
    /// Head and body: the request is `size` bytes long, and whatever follows is the next one.
    whole,
    /// The head, with a body that the library reads from the connection as it comes: one in chunks, one
    /// that the client sends only when asked, or a length that is no number.
    streamed,
    headTooLong,
    bodyTooLong,
};

struct Extent {
    Arrival arrival;
    std::size_t size = 0;
};

/// The value of a header in a head written in lower case; none when the head lacks it.
std::optional<std::string_view> headerIn(std::string_view head, std::string_view name) {
    for (std::size_t at = head.find("\r\n"); at != std::string_view::npos; at = head.find("\r\n", at + 2)) {
        const std::string_view line = head.substr(at + 2, head.find("\r\n", at + 2) - (at + 2));
        if (line.size() > name.size() && line.starts_with(name) && line[name.size()] == ':') {
            const std::string_view value = line.substr(name.size() + 1);
            return value.substr(std::min(value.find_first_not_of(" \t"), value.size()));
        }
    }
    return std::nullopt;
}

Extent extentOf(const std::string& received) {
    const std::size_t headEnd = received.find("\r\n\r\n");
    if (headEnd == std::string::npos)
        return {received.size() > longestHead ? Arrival::headTooLong : Arrival::partly};
    if (headEnd + 4 > longestHead)
        return {Arrival::headTooLong};
    std::string head = received.substr(0, headEnd);
    std::ranges::transform(head, head.begin(), [](unsigned char c) { return std::tolower(c); });
    if (headerIn(head, "transfer-encoding"))
        return {Arrival::streamed};
    std::size_t length = 0;
    if (const auto value = headerIn(head, "content-length")) {
        const char* end = value->data() + value->size();
        const auto [stop, fault] = std::from_chars(value->data(), end, length);
        if (fault != std::errc() ||
            std::string_view(stop, end).find_first_not_of(" \t") != std::string_view::npos)
            return {Arrival::streamed};
    }
    if (length > longestBody)
        return {Arrival::bodyTooLong};
    if (headerIn(head, "expect"))
        return {Arrival::streamed};
    const std::size_t size = headEnd + 4 + length;
    return {received.size() >= size ? Arrival::whole : Arrival::partly, size};
}

/// A connection's request as the library reads it and its answer as the library writes it. A whole
/// request ends where its bytes do; a streamed one goes on to read from the connection.
class Connection final : public httplib::Stream {
public:
    Connection(int socket, std::string request, bool streamed, Clock::time_point deadline)
        : socket_(socket), request(std::move(request)), streamed(streamed), deadline(deadline) {}

    bool is_readable() const override {
        return next < request.size() || (streamed && waitFor(socket_, POLLIN, deadline));
    }
    bool is_writable() const override { return waitFor(socket_, POLLOUT, Clock::now() + writePatience); }

    ssize_t read(char* bytes, std::size_t size) override {
        if (next < request.size()) {
            const std::size_t count = std::min(size, request.size() - next);
            std::memcpy(bytes, request.data() + next, count);
            next += count;
            return static_cast<ssize_t>(count);
        }
        if (!streamed)
            return 0;
        return waitFor(socket_, POLLIN, deadline) ? recv(socket_, bytes, size, MSG_DONTWAIT) : -1;
    }
    ssize_t write(const char* bytes, std::size_t size) override {
        return writeAll(socket_, bytes, size) ? static_cast<ssize_t>(size) : -1;
    }

    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return socket_; }

private:
    const int socket_;
    const std::string request;
    const bool streamed;
    const Clock::time_point deadline;
    std::size_t next = 0;
};

/// Runs each task at once, on the thread that accepts connections: all a task does is to hand the
/// connection to the waiting room.
struct AtOnce final : httplib::TaskQueue {
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

/// An HTTP server that keeps each connection in a waiting room until its request has come whole, so
/// that idle and half-sent connections, however many, hold up no other. A connection goes back to the
/// room after each answer for its next request, with whatever of that has come already, and once it is
/// done with, for the room to drop what the client still sends until the client closes it: closed with
/// bytes unread, the connection would be reset, and the answer could be lost on the way.
class Gate final : public httplib::Server {
public:
    Gate() : wake(makeWake()), answering(answerers) {
        new_task_queue = [] { return new AtOnce; };
        room = std::thread([this] { admit(); });
    }

    ~Gate() override {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wakeRoom();
        room.join();
        answering.shutdown();
        close(wake);
    }

private:
    struct Waiting {
        int socket;
        Clock::time_point deadline;
        std::string received;
        /// Answered for the last time and shut for writing.
        bool closing = false;
    };

    /// What the room does with a connection after reading from it.
    enum class Next { wait, answer, close };

    bool process_and_close_socket(socket_t socket) override {
        enterRoom({socket, Clock::now() + patience, {}});
        return true;
    }

    static int makeWake() {
        const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (descriptor < 0)
            throw std::runtime_error("cannot make an event descriptor");
        return descriptor;
    }

    void wakeRoom() const {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake, &one, sizeof one);
    }

    void enterRoom(Waiting connection) {
        const int socket = connection.socket;
        bool entered = false;
        {
            const std::lock_guard lock(mutex);
            if (!stopping) {
                arrived.push_back(std::move(connection));
                entered = true;
            }
        }
        if (entered)
            wakeRoom();
        else
            closeConnection(socket);
    }

    /// The waiting room: reads what each connection sends until its request is whole, and closes
    /// those whose time has run out.
    void admit() {
        std::vector<Waiting> waiting;
        std::vector<pollfd> watched;
        for (;;) {
            {
                const std::lock_guard lock(mutex);
                if (stopping)
                    break;
                std::ranges::move(arrived, std::back_inserter(waiting));
                arrived.clear();
            }
            watched.assign(1, {wake, POLLIN, 0});
            Clock::time_point soonest = Clock::time_point::max();
            for (const Waiting& connection : waiting) {
                watched.push_back({connection.socket, POLLIN, 0});
                soonest = std::min(soonest, connection.deadline);
            }
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now()).count();
            const int timeout =
                waiting.empty() ? -1 : static_cast<int>(std::clamp<long long>(left, 0, 60'000));
            // Were it to fail otherwise, the deadlines below still come, only later.
            if (poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t read = ::read(wake, &count, sizeof count);

            const Clock::time_point now = Clock::now();
            std::size_t kept = 0;
            for (std::size_t i = 0; i < waiting.size(); ++i) {
                Waiting& connection = waiting[i];
                const Next next = watched[i + 1].revents ? receive(connection) : Next::wait;
                if (next == Next::answer)
                    handOver(std::move(connection));
                else if (next == Next::close || now >= connection.deadline)
                    closeConnection(connection.socket);
                else if (kept++ != i)
                    waiting[kept - 1] = std::move(connection);
            }
            waiting.resize(kept);
        }
        const std::lock_guard lock(mutex);
        for (const Waiting& connection : waiting)
            closeConnection(connection.socket);
        for (const Waiting& connection : arrived)
            closeConnection(connection.socket);
    }

    static Next receive(Waiting& connection) {
        char piece[readPiece];
        const ssize_t count = recv(connection.socket, piece, sizeof piece, MSG_DONTWAIT);
        if (count < 0 && (errno == EAGAIN || errno == EINTR))
            return Next::wait;
        if (count <= 0)
            return Next::close;
        if (connection.closing)
            return Next::wait;
        connection.received.append(piece, count);
        skipBlankLines(connection.received);
        return extentOf(connection.received).arrival == Arrival::partly ? Next::wait : Next::answer;
    }

    void handOver(Waiting connection) {
        answering.enqueue(
            [this, connection = std::move(connection)]() mutable { answer(std::move(connection)); });
    }

    /// Answers the requests that have come whole, one after the other, then sends the connection back
    /// to the room.
    void answer(Waiting connection) {
        for (;;) {
            const Extent extent = extentOf(connection.received);
            if (extent.arrival == Arrival::partly)
                return enterRoom(std::move(connection));
            if (extent.arrival == Arrival::headTooLong || extent.arrival == Arrival::bodyTooLong)
                return refuse(std::move(connection), extent.arrival == Arrival::headTooLong
                                                         ? "431 Request Header Fields Too Large"
                                                         : "413 Payload Too Large");
            const bool streamed = extent.arrival == Arrival::streamed;
            std::string rest;
            if (!streamed) {
                rest = connection.received.substr(extent.size);
                connection.received.resize(extent.size);
            }
            Connection stream(connection.socket, std::move(connection.received), streamed,
                              connection.deadline);
            // A streamed body may be read only in part, so the next request's beginning is not known.
            bool closed = streamed;
            if (!process_request(stream, streamed, closed, nullptr) || closed)
                return finish(std::move(connection));
            skipBlankLines(rest);
            connection.received = std::move(rest);
            connection.deadline = Clock::now() + patience;
        }
    }

    void refuse(Waiting connection, std::string_view status) {
        const std::string answer =
            "HTTP/1.1 " + std::string(status) + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        writeAll(connection.socket, answer.data(), answer.size());
        finish(std::move(connection));
    }

    /// Sends nothing more, and leaves the connection in the room until the client closes it.
    void finish(Waiting connection) {
        shutdown(connection.socket, SHUT_WR);
        connection.closing = true;
        connection.received.clear();
        connection.deadline = Clock::now() + patience;
        enterRoom(std::move(connection));
    }

    const int wake;
    httplib::ThreadPool answering;
    std::thread room;

    // Guards what follows.
    std::mutex mutex;
    std::vector<Waiting> arrived;
    bool stopping = false;
};

} // namespace

struct Listener::Socket {
    void serve(const httplib::Request& in, std::string body, httplib::Response& out) {
        const Request request{in.method == "POST",
                              "http://" + in.get_header_value("Host"),
                              in.target,
                              std::move(body),
                              in.get_header_value("clientv"),
                              in.get_header_value("Accept-Language")};
        try {
            const std::lock_guard lock(oneAtATime);
            const Response response = handler(request);
            out.status = response.status;
            out.set_content(response.body, response.type);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "vantrel-server: %s\n", failure.what());
            out.status = 500;
        }
    }

    // Declared before the server, whose threads use them until it ends.
    Handler handler;
    std::mutex oneAtATime;
    Gate http;
    std::thread thread;
    int listening = -1;
    int port = 0;
};

Listener::Listener(int port, Handler handler) : socket(std::make_unique<Socket>()) {
    allowManyConnections();
    socket->handler = std::move(handler);
    httplib::Server& http = socket->http;
    http.set_socket_options([this](socket_t listening) {
            reuseAddressOnly(listening);
            socket->listening = listening;
        })
        .set_tcp_nodelay(true)
        .set_payload_max_length(longestBody);
    http.Get(".*",
             [this](const httplib::Request& in, httplib::Response& out) { socket->serve(in, "", out); });
    // Read by hand, because the library refuses form bodies over 8 KB.
    http.Post(".*",
              [this](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
                  std::string body;
                  bool tooLong = false;
                  const auto append = [&](const char* bytes, std::size_t size) {
                      body.append(bytes, size);
                      tooLong = body.size() > longestBody;
                      return !tooLong;
                  };
                  if (!in.is_multipart_form_data() && read(append))
                      socket->serve(in, std::move(body), out);
                  else
                      out.status = tooLong ? 413 : 400;
              });

    socket->port = port == 0 ? http.bind_to_any_port(host) : http.bind_to_port(host, port) ? port : -1;
    if (socket->port < 0)
        throw std::runtime_error("port " + std::to_string(port) +
                                 " is in use or not allowed; stop the other server or give another --port");
    // The library's queue of five would drop the connections of a burst, which then wait seconds to try
    // again.
    ::listen(socket->listening, SOMAXCONN);
    socket->thread = std::thread([&http] { http.listen_after_bind(); });
    // Until it runs, the library would ignore a request to stop.
    while (!http.is_running())
        std::this_thread::yield();
}

Listener::~Listener() {
    socket->http.stop();
    socket->thread.join();
}

int Listener::port() const {
    return socket->port;
}

} // namespace vantrel::server
