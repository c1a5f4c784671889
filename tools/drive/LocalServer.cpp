/*
 * Runs vantrel-server as a child process and keeps its key, port and clock as small files, so that
 * a later start can pick them up. The constructor recalls or makes these values and calls start,
 * which passes them on the command line and waits for the line that tells the URL. Afterwards
 * setClock posts each new time to the running server.
 */
#include "drive/LocalServer.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/Config.h"
#include "platform/Vault.h"
#include "util/Json.h"

namespace vantrel {

namespace {

constexpr std::string_view readyPrefix = "listening on ";
constexpr Millis longestStart = 60'000;
constexpr std::size_t keyBytes = 16;

} // namespace

// The folder is declared first because recall needs it for key and clock. A file that does not
// exist yet reads as empty, so a new folder yields no key and the present time.
LocalServer::LocalServer(const std::string& dataRoot, std::string scenario, std::string key)
    : folder(dataRoot + "/server"),
      scenario(std::move(scenario)),
      key_(key.empty() ? recall("key") : std::move(key)),
      now_(std::max(Clock().now(), Json(recall("clock")).integerOr(0))),
      files(resourceRoot(), dataRoot),
      http(files) {
    std::filesystem::create_directories(folder);
    // A key is saved only when it is made here; one given by the caller is not written down.
    if (key_.empty())
        remember("key", key_ = randomHex(keyBytes));
    start();
}

LocalServer::~LocalServer() {
    remember("clock", std::to_string(now_));
}

void LocalServer::start() {
    const std::string port = recall("port");
    std::vector<std::string> command{programBeside("vantrel-server"), "--exit-with-parent"};
    command.insert(command.end(), {"--port", port.empty() ? "0" : port});
    command.insert(command.end(), {"--data-dir", folder, "--manual-clock", std::to_string(now_)});
    if (!scenario.empty())
        command.insert(command.end(), {"--scenario", scenario});
    // The old process must have ended before the new one asks for the same port.
    process.reset();
    process.emplace(command, std::vector{"VANTREL_SIGNING_KEY=" + key_});

    const auto line = process->readLine(longestStart);
    if (!line || !line->starts_with(readyPrefix))
        throw std::runtime_error("the local server did not start");
    url_ = line->substr(readyPrefix.size());
    // A first start asks for port 0 and saves the one reported: from a URL ending in ":4321/" stoi
    // reads 4321 and stops at the slash.
    if (port.empty())
        remember("port", std::to_string(std::stoi(url_.substr(url_.rfind(':') + 1))));
}

void LocalServer::kill() {
    // Killed explicitly, since the reset alone would let it end in order through SIGTERM.
    if (process)
        process->kill();
    process.reset();
}

void LocalServer::setClock(Seconds now) {
    // The new time is noted even while no process runs, and the next start passes it on.
    if (std::exchange(now_, now) == now || !process)
        return;
    http.send({.method = HttpMethod::post, .url = url_ + "clock", .body = std::to_string(now)}, {});
    http.waitForAnswers();
    http.deliver();
}

std::string LocalServer::recall(const std::string& name) const {
    const std::string content = readFile(folder + "/" + name).value_or("");
    return content.substr(0, content.find('\n'));
}

void LocalServer::remember(const std::string& name, const std::string& value) const {
    writeFileAtomically(folder + "/" + name, value + "\n");
}

} // namespace vantrel
