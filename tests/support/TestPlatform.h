#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"
#include "support/TempFolder.h"

namespace vantrel {

/// A platform with the shipped settings, a frozen clock, a fresh data folder and a scripted network.
/// Each request takes the next scripted answer when it is sent, or else an empty page; answers arrive
/// with `platform.settle()` or `platform.advance()`.
struct TestPlatform {
    static constexpr const char* listUrl = "http://host.test/";
    static constexpr const char* gameUrl = "http://host.test/s1/";
    static constexpr const char* signingKey = "0123456789abcdef0123456789abcdef";

    explicit TestPlatform(Device device = Device::profile(DeviceShape::phone),
                          std::unique_ptr<Keychain> keychain = nullptr)
        : platform(
              {.config = configFor(folder), .device = std::move(device), .keychain = std::move(keychain)}) {
        platform.clock.setZone({});
        platform.http.setResponder([this](const HttpRequest& request) { return respond(request); });
    }

    void willAnswer(std::string body) { answers.push_back({.status = 200, .body = std::move(body)}); }
    void willFail(int times = 1) { answers.insert(answers.end(), times, {.isError = true}); }
    /// Runs `send`, and delivers `body` as the answer to its request.
    void exchange(const Action& send, std::string body) {
        willAnswer(std::move(body));
        send();
        platform.settle();
    }

    /// How many of the requests so far had this in their URL.
    int countRequests(std::string_view urlPart) const {
        int count = 0;
        for (const HttpRequest& request : requests)
            count += request.url.find(urlPart) != std::string::npos;
        return count;
    }

    TempFolder folder;
    std::vector<HttpRequest> requests;
    std::deque<HttpResponse> answers;
    Platform platform;

private:
    static Config configFor(const TempFolder& folder) {
        Config config = Config::parse(readFile(resourceRoot() + "/vantrel.conf").value_or(""));
        config.set("VANTREL_SERVER_LIST_URL", listUrl);
        config.set("VANTREL_SIGNING_KEY", signingKey);
        config.set("VANTREL_DATA_DIR", folder.path());
        return config;
    }

    HttpResponse respond(const HttpRequest& request) {
        requests.push_back(request);
        if (answers.empty())
            return {.status = 200};
        const HttpResponse answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

} // namespace vantrel
