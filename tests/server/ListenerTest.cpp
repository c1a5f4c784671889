/*
 * Drives a Listener over real loopback sockets and checks how it frames, limits, queues and drops
 * HTTP requests. Connection writes raw bytes, so a test decides where a request is cut, and
 * gathers what comes back in one buffer, from which nextAnswer takes whole answers in order. The
 * Echo fixture sends target and body back, which shows exactly what the server understood. Where
 * the close matters, receive comes last, since it empties the buffer and waits for the end that
 * closedByServer records.
 */
#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "wire/Listener.h"

namespace vantrel::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A bare connection to a listener, which sends and reads bytes as they are.
class Connection {
public:
    explicit Connection(int port) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A failed connect does not throw; it leaves connected false, and send and receiveMore
        // then fail at once, so the test's own assertion reports it.
        connected = ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    Connection(const Connection&) = delete;
    ~Connection() { ::close(socket); }

    bool send(std::string_view bytes) const {
        // MSG_NOSIGNAL turns a write to a closed connection into a false result, where SIGPIPE
        // would end the whole test program. A partial send counts as failure too.
        return connected && ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }
    /// Sends each piece by itself, with a pause after each.
    bool sendApart(const std::vector<std::string>& pieces, std::chrono::milliseconds pause) const {
        for (const std::string& piece : pieces) {
            if (!send(piece))
                return false;
            // The pause makes it likely that the server reads this piece before the next arrives;
            // without it the kernel could join them and the cut would go untested.
            std::this_thread::sleep_for(pause);
        }
        return true;
    }
    void stopSending() const { ::shutdown(socket, SHUT_WR); }

    /// Until the server closes the connection, or the time runs out.
    std::string receive(Clock::time_point end) {
        while (receiveMore(end)) {
        }
        return std::exchange(received, "");
    }

    struct Answer {
        int status = 0;
        std::string body;
    };
    /// The next answer, from its status line to the end of its body; none when it does not come whole.
    std::optional<Answer> nextAnswer(Clock::time_point end = Clock::now() + 5s) {
        for (;;) {
            const std::size_t headEnd = received.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                // Content-Length counts only when found inside the head: one in the body lies past
                // headEnd, and npos, the largest value, fails the same test and gives a body of 0
                // bytes. For "HTTP/1.1 200 OK", the line "Content-Length: 5" and "hello", headEnd
                // is 34 and size 34 + 4 + 5 = 43.
                const std::size_t length = received.find("Content-Length: ");
                const std::size_t size =
                    headEnd + 4 + (length < headEnd ? std::stoul(received.substr(length + 16)) : 0);
                if (received.size() >= size && received.starts_with("HTTP/1.1 ")) {
                    Answer answer{std::stoi(received.substr(9)),
                                  received.substr(headEnd + 4, size - headEnd - 4)};
                    // Bytes past this answer stay in the buffer, for they may begin the next one
                    // when several requests were sent together.
                    received.erase(0, size);
                    return answer;
                }
            }
            if (!receiveMore(end))
                return std::nullopt;
        }
    }

    // Set once recv reports the end or an error, and left false by a timeout, so it tells a closed
    // connection from a silent one.
    bool closedByServer = false;

private:
    bool receiveMore(Clock::time_point end) {
        char piece[64 << 10];
        pollfd waiting{socket, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        // The time left is worked out anew for each read, so a slow trickle cannot stretch the
        // deadline. Less than a millisecond truncates to 0 and counts as over.
        if (!connected || left.count() <= 0 || ::poll(&waiting, 1, static_cast<int>(left.count())) <= 0)
            return false;
        const ssize_t count = ::recv(socket, piece, sizeof piece, 0);
        if (count <= 0) {
            closedByServer = true;
            return false;
        }
        received.append(piece, count);
        return true;
    }

    const int socket;
    bool connected = false;
    std::string received;
};

// The text in more goes in as it is, so it must hold whole header lines, each with its own line
// break.
std::string post(const std::string& target, const std::string& body, const std::string& more = "") {
    return "POST " + target +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" + more +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

/// Answers with the target and the body it was sent.
class Echo : public testing::Test {
protected:
    const Listener listener{0, [](const Request& request) {
                                return Response{200, "text/plain", request.target + " " + request.body};
                            }};
};

TEST_F(Echo, ARequestInPiecesIsAnsweredOnceWhole) {
    const std::string request = post("/s1/game.php?page=buildings", "bsl_id=1001&sess_id=abc&verifyKey=0");
    const std::size_t headEnd = request.find("\r\n\r\n");
    // Cuts are offsets into request and must rise, as the loop below takes the previous cut from
    // each without a sign. The one at headEnd + 10 sends the head, its four closing bytes and
    // "bsl_id" before the rest.
    const struct {
        const char* where;
        std::vector<std::size_t> cuts;
    } cases[] = {
        {"inside the request line", {6}},
        {"inside the head", {request.find("Content-Length") + 5}},
        {"between the line breaks that end the head", {headEnd + 2}},
        {"between head and body", {headEnd + 4}},
        {"inside the body", {headEnd + 10}},
        {"everywhere at once", {3, 40, headEnd + 1, headEnd + 4, headEnd + 20}},
    };
    for (const auto& [where, cuts] : cases) {
        std::vector<std::string> pieces;
        std::size_t from = 0;
        for (const std::size_t cut : cuts) {
            pieces.push_back(request.substr(from, cut - from));
            from = cut;
        }
        pieces.push_back(request.substr(from));
        Connection player(listener.port());
        ASSERT_TRUE(player.sendApart(pieces, 20ms)) << where;
        const auto answer = player.nextAnswer();
        ASSERT_TRUE(answer) << where;
        EXPECT_EQ(answer->status, 200) << where;
        EXPECT_EQ(answer->body, "/s1/game.php?page=buildings bsl_id=1001&sess_id=abc&verifyKey=0") << where;
    }

    // A body in chunks, which the client may send as it goes.
    Connection chunked(listener.port());
    // The first piece stops after the four bytes of the first chunk, before the line break that
    // closes it, so the server must keep its place inside the chunk format between reads.
    ASSERT_TRUE(chunked.sendApart(
        {"POST /chunks HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nabc&", "\r\n3\r\nd=e\r\n0\r\n\r\n"},
        20ms));
    EXPECT_EQ(chunked.nextAnswer()->body, "/chunks abc&d=e");

    // A byte at a time.
    std::vector<std::string> bytes;
    for (const char byte : request)
        bytes.emplace_back(1, byte);
    Connection slow(listener.port());
    ASSERT_TRUE(slow.sendApart(bytes, 2ms));
    const auto answer = slow.nextAnswer();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->body.ends_with("verifyKey=0")) << answer->body;
}

TEST_F(Echo, LargeBodiesAreAnsweredUpToTheLimitAndRefusedBeyond) {
    // The largest size, 1 << 20 or 1048576 bytes, is the limit itself; the first refused case
    // below is one byte longer.
    for (const std::size_t size : {64u << 10, 200u << 10, 1u << 20}) {
        Connection player(listener.port());
        const std::string body(size, 'x');
        ASSERT_TRUE(player.send(post("/big", body))) << size;
        const auto answer = player.nextAnswer();
        ASSERT_TRUE(answer) << size;
        EXPECT_EQ(answer->status, 200);
        EXPECT_EQ(answer->body, "/big " + body) << size;
    }

    // A client that sends all it has before it reads still gets the error, and is not reset meanwhile.
    const struct {
        // The refusals come by different ways: from a declared length, from a chunk of hexadecimal
        // 200000, which is 2 << 20 bytes with no length in the head, and from a head of over 20
        // KiB, which has a status of its own.
        std::string request;
        int status;
    } refused[] = {
        {post("/big", std::string((1 << 20) + 1, 'x')), 413},
        {post("/big", std::string(3 << 20, 'x')), 413},
        {post("/big", std::string(3 << 20, 'x'), "Expect: 100-continue\r\n"), 413},
        {"POST /big HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n200000\r\n" + std::string(2 << 20, 'x') +
             "\r\n0\r\n\r\n",
         413},
        {"POST /big HTTP/1.1\r\nCookie: " + std::string(20 << 10, 'c') + "\r\n\r\n", 431},
    };
    for (const auto& [request, status] : refused) {
        Connection player(listener.port());
        EXPECT_TRUE(player.send(request)) << status;
        const auto answer = player.nextAnswer();
        ASSERT_TRUE(answer) << status;
        EXPECT_EQ(answer->status, status);
        player.receive(Clock::now() + 6s);
        EXPECT_TRUE(player.closedByServer);
    }
}

TEST_F(Echo, RequestsOnOneConnectionAreEachAnsweredInTurn) {
    Connection player(listener.port());
    const std::string second = post("/2", "b=2");
    // One write carries two whole requests and 30 bytes of the third, which end inside its Host
    // line. The server has to answer the first two and keep the beginning for the next read.
    ASSERT_TRUE(player.send(post("/1", "a=1") + "GET /page HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n" +
                            second.substr(0, 30)));
    std::this_thread::sleep_for(20ms);
    // A line break after a body is no request.
    ASSERT_TRUE(player.send(second.substr(30) + "\r\n"));
    for (const char* expected : {"/1 a=1", "/page ", "/2 b=2"}) {
        const auto answer = player.nextAnswer();
        ASSERT_TRUE(answer) << expected;
        EXPECT_EQ(answer->body, expected);
    }

    // After the answers, as a client that keeps its connection sends the next.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(player.send(post("/again", std::to_string(i))));
        const auto answer = player.nextAnswer();
        ASSERT_TRUE(answer) << i;
        EXPECT_EQ(answer->body, "/again " + std::to_string(i));
    }

    // The last request of a client that stops sending, or asks to close, is answered before the close.
    ASSERT_TRUE(player.send(post("/last", "z") + post("/never", "n", "Connection: close\r\n")));
    player.stopSending();
    EXPECT_EQ(player.nextAnswer()->body, "/last z");
    EXPECT_EQ(player.nextAnswer()->body, "/never n");
    player.receive(Clock::now() + 2s);
    EXPECT_TRUE(player.closedByServer);
}

TEST(ServerAccess, LargeAnswersReachAClientThatReadsLate) {
    const Listener listener(0, [](const Request& request) {
        return Response{200, "text/plain", std::string(6 << 20, request.target.back())};
    });
    Connection player(listener.port());
    ASSERT_TRUE(player.send(post("/a", "") + post("/b", "")));
    // The server has 12 MiB to write while nobody reads, more than socket buffers usually take, so
    // it must hold the rest and go on when reading starts.
    std::this_thread::sleep_for(1500ms);
    for (const char letter : {'a', 'b'}) {
        const auto answer = player.nextAnswer();
        ASSERT_TRUE(answer) << letter;
        EXPECT_EQ(answer->body, std::string(6 << 20, letter));
    }
}

TEST(ServerAccess, APortInUseIsRefused) {
    const auto ignore = [](const Request&) { return Response{}; };
    const Listener first(0, ignore);
    EXPECT_THROW(Listener(first.port(), ignore), std::runtime_error);
}

TEST_F(Echo, IdleAndHalfSentConnectionsHoldUpNoOneAndAreClosedSoon) {
    const std::string_view partly[] = {"", "POST /s1/index.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Le",
                                       "POST /s1/index.php HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc"};
    // Connection can be neither copied nor moved, so the vector holds pointers.
    std::vector<std::unique_ptr<Connection>> waiting;
    for (int i = 0; i < 1000; ++i) {
        waiting.push_back(std::make_unique<Connection>(listener.port()));
        // The remainder deals out the three kinds in turn: silent, cut within the head, and 3 of
        // 10 body bytes sent. Sending nothing returns 0, equal to the size, and so counts as sent.
        ASSERT_TRUE(waiting.back()->send(partly[i % std::size(partly)])) << i;
    }

    Connection player(listener.port());
    ASSERT_TRUE(player.send(post("/s1/index.php", "ping")));
    const auto answer = player.nextAnswer(Clock::now() + 4s);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "/s1/index.php ping");

    // One deadline serves all thousand connections; a later one gets just what the earlier ones
    // left, so they have to time out together and not one after another.
    const auto end = Clock::now() + 10s;
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        waiting[i]->receive(end);
        ASSERT_TRUE(waiting[i]->closedByServer) << "connection " << i << " is still open";
    }
}

} // namespace
} // namespace vantrel::server
