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

/// Whether a connection's request has come: `refused` for one that is too long, or whose client closed it.
enum class Arrival { partly, whole, refused };

/// The length of the body that the head announces, unless the client waits to be asked for it.
std::optional<std::size_t> announcedLength(std::string_view head) {
    std::string lower(head);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::string_view name = "\r\ncontent-length:";
    const std::size_t at = lower.find(name);
    if (at == std::string::npos || lower.find("\r\nexpect:") != std::string::npos)
        return {};
    const std::size_t digits = std::min(lower.find_first_not_of(' ', at + name.size()), lower.size());
    std::size_t length = 0;
    if (std::from_chars(lower.data() + digits, lower.data() + lower.size(), length).ec != std::errc())
        return {};
    return length;
}

/// As far as one can tell before parsing it: the head, and as much body as that announces. A body
/// without a length, or one too long to be taken, is left to the library.
Arrival arrival(const std::string& received) {
    const std::size_t headEnd = received.find("\r\n\r\n");
    if (headEnd == std::string::npos)
        return received.size() > longestHead ? Arrival::refused : Arrival::partly;
    const auto length = announcedLength(std::string_view(received).substr(0, headEnd));
    if (!length || *length > longestBody)
        return Arrival::whole;
    return received.size() - (headEnd + 4) >= *length ? Arrival::whole : Arrival::partly;
}

/// A connection whose request the waiting room has received, as the library reads and writes it.
class Connection final : public httplib::Stream {
public:
    Connection(int socket, std::string received, Clock::time_point deadline)
        : socket_(socket), received(std::move(received)), deadline(deadline) {}

    bool is_readable() const override { return next < received.size() || waitFor(socket_, POLLIN, deadline); }
    bool is_writable() const override { return waitFor(socket_, POLLOUT, Clock::now() + writePatience); }

    ssize_t read(char* bytes, std::size_t size) override {
        if (next < received.size()) {
            const std::size_t count = std::min(size, received.size() - next);
            std::memcpy(bytes, received.data() + next, count);
            next += count;
            return static_cast<ssize_t>(count);
        }
        return waitFor(socket_, POLLIN, deadline) ? recv(socket_, bytes, size, MSG_DONTWAIT) : -1;
    }
    ssize_t write(const char* bytes, std::size_t size) override {
        return is_writable() ? send(socket_, bytes, size, MSG_DONTWAIT | MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return socket_; }

private:
    const int socket_;
    const std::string received;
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
/// that idle and half-sent connections, however many, hold up no other.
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
    };

    bool process_and_close_socket(socket_t socket) override {
        {
            const std::lock_guard lock(mutex);
            arrived.push_back({socket, Clock::now() + patience, {}});
        }
        wakeRoom();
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
                const Arrival state = watched[i + 1].revents ? receive(connection) : Arrival::partly;
                if (state == Arrival::whole)
                    handOver(std::move(connection));
                else if (state == Arrival::refused || now >= connection.deadline)
                    closeConnection(connection.socket);
                else
                    waiting[kept++] = std::move(connection);
            }
            waiting.resize(kept);
        }
        const std::lock_guard lock(mutex);
        for (const Waiting& connection : waiting)
            closeConnection(connection.socket);
        for (const Waiting& connection : arrived)
            closeConnection(connection.socket);
    }

    static Arrival receive(Waiting& connection) {
        char piece[readPiece];
        const ssize_t count = recv(connection.socket, piece, sizeof piece, MSG_DONTWAIT);
        if (count < 0 && (errno == EAGAIN || errno == EINTR))
            return Arrival::partly;
        if (count <= 0 || connection.received.size() + count > longestHead + longestBody)
            return Arrival::refused;
        connection.received.append(piece, count);
        return arrival(connection.received);
    }

    void handOver(Waiting connection) {
        answering.enqueue([this, connection = std::move(connection)]() mutable {
            Connection stream(connection.socket, std::move(connection.received), connection.deadline);
            bool closed = false;
            process_request(stream, true, closed, nullptr);
            closeConnection(connection.socket);
        });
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
                  const auto append = [&body](const char* bytes, std::size_t size) {
                      body.append(bytes, size);
                      return body.size() <= longestBody;
                  };
                  if (!in.is_multipart_form_data() && read(append))
                      socket->serve(in, std::move(body), out);
                  else
                      out.status = 400;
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
