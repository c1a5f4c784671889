#pragma once

#include <functional>
#include <memory>

#include "wire/Request.h"

namespace vantrel::server {

/// Serves HTTP on 127.0.0.1 from threads of its own for as long as it lives. The handler is given one
/// request at a time, and only once the request has come whole, in however many pieces it came: a
/// connection that has not sent one within five seconds is closed, and holds up no other meanwhile. A
/// connection stays open for the requests that follow, sent after the answer or before it; a head over
/// 16 KB or a body over 1 MB is answered with an error.
class Listener {
public:
    using Handler = std::function<Response(const Request&)>;

    /// Port 0 takes a free one. Throws when the port cannot be had.
    Listener(int port, Handler handler);
    ~Listener();

    int port() const;

private:
    struct Socket;
    std::unique_ptr<Socket> socket;
};

} // namespace vantrel::server
