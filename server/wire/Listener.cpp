#include "wire/Listener.h"

#include <cstdio>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace vantrel::server {
namespace {

constexpr const char* host = "127.0.0.1";
constexpr std::size_t longestBody = 1 << 20;

/// The library's default also sets SO_REUSEPORT, with which a second server would silently share the port.
void reuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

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

    Handler handler;
    httplib::Server http;
    std::mutex oneAtATime;
    std::thread thread;
    int port = 0;
};

Listener::Listener(int port, Handler handler) : socket(std::make_unique<Socket>()) {
    socket->handler = std::move(handler);
    httplib::Server& http = socket->http;
    http.set_socket_options(reuseAddressOnly).set_tcp_nodelay(true).set_payload_max_length(longestBody);
    // An idle connection would hold a worker thread, and with it the shutdown.
    http.set_keep_alive_max_count(1).set_keep_alive_timeout(1);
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
