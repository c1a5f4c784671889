/*
 * Runs `Http` against a real server on the loopback interface that sends prepared bytes, broken
 * ones included. A request is started, `waitForAnswers` blocks until it is over, and only
 * `deliver` runs the callback on the test's own thread. What the server received is read after
 * `stop`, which joins its thread.
 */
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/Http.h"
#include "support/TempFolder.h"

namespace vantrel {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// Answers each connection with the next of the given bytes, and keeps what it was sent.
class RawServer {
public:
    // The port stays 0, so the system picks a free one and `getsockname` reads it back for `url`.
    // Listening starts before the thread does, so a client can connect at once.
    explicit RawServer(std::vector<std::string> answers) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 4);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
        thread = std::thread([this, answers = std::move(answers)] {
            for (const std::string& answer : answers)
                serve(answer);
        });
    }
    ~RawServer() {
        stop();
        close(listener);
    }

    // Shutting the listener down wakes a blocked `accept`, which lets the thread end. The join
    // makes `received` readable without a lock, and the `joinable` check allows repeated calls,
    // such as the one from the destructor.
    const std::vector<std::string>& stop() {
        shutdown(listener, SHUT_RDWR);
        if (thread.joinable())
            thread.join();
        return received;
    }

    std::string url;

private:
    void serve(const std::string& answer) {
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0)
            return;
        char bytes[4096];
        // A failed read returns -1, which as a length would be huge, hence the lower bound of 0.
        received.emplace_back(bytes, std::max<ssize_t>(0, read(connection, bytes, sizeof bytes)));
        // A client may hang up before it has taken everything; without the flag, the resulting
        // SIGPIPE would end the whole test program.
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(connection);
    }

    int listener;
    // Started in the constructor's body, when `received` already exists although it is declared
    // later.
    std::thread thread;
    std::vector<std::string> received;
};

std::string answer(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

struct HttpTest : testing::Test {
    HttpResponse exchange(HttpRequest request) {
        std::optional<HttpResponse> response;
        http.send(std::move(request), [&](const HttpResponse& got) { response = got; });
        http.waitForAnswers();
        // The answer is in, but the callback must wait for `deliver`.
        EXPECT_FALSE(response);
        http.deliver();
        return response.value();
    }

    TempFolder root;
    Files files{root.path(), root.path()};
    Http http{files};
};

TEST_F(HttpTest, SendsByteForByteAndNeverTwice) {
    // The empty answer closes the connection without a reply. A silent retry would fetch "again"
    // and succeed, which both the error check and the count of two requests would catch.
    RawServer server({answer(500, "fine"), "", answer(200, "again")});
    const HttpRequest request{
        HttpMethod::post, server.url + "a.php?v=1%2E5&k[1]=%2d", {{"clientv", "123"}}, "&x=%2E"};
    const HttpResponse first = exchange(request);
    EXPECT_EQ(first.status, 500);
    EXPECT_EQ(first.body, "fine");
    EXPECT_TRUE(exchange(request).isError);

    ASSERT_EQ(server.stop().size(), 2u);
    EXPECT_THAT(server.stop()[0], AllOf(StartsWith("POST /a.php?v=1%2E5&k[1]=%2d HTTP/1.1\r\n"),
                                        HasSubstr("\r\nclientv: 123\r\n"), EndsWith("\r\n\r\n&x=%2E")));
}

TEST_F(HttpTest, OtherSchemesSilenceAndEndlessAnswersAreErrors) {
    // `silent` accepts nothing: the connection waits in its queue until the timeout. `endless`
    // sends one byte more than the limit.
    RawServer silent({}), endless({answer(200, std::string(Http::maxAnswerBytes + 1, 'x'))});
    EXPECT_TRUE(exchange({.url = "file:///etc/passwd"}).isError);
    EXPECT_TRUE(exchange({.url = silent.url, .timeout = 50}).isError);
    EXPECT_TRUE(exchange({.url = endless.url}).isError);
}

TEST_F(HttpTest, OnlyAWholeSuccessfulDownloadLeavesAFile) {
    const std::string whole = answer(200, "picture");
    // The second answer promises 7 bytes but carries 5. The good one comes last because all three
    // share a file name.
    RawServer server({answer(404, "gone"), whole.substr(0, whole.size() - 2), whole});
    for (const bool expected : {false, false, true}) {
        std::optional<bool> saved;
        http.download(server.url + "a.png", "a.png", [&](bool result) { saved = result; });
        http.waitForAnswers();
        http.deliver();
        EXPECT_EQ(saved, expected);
        EXPECT_EQ(files.exists(Folder::temporary, "a.png"), expected);
    }
}

} // namespace
} // namespace vantrel
