/*
 * Turns a JSON description into particles. `add` gets the parameters through `params`, which
 * decodes a file at its first use and remembers the outcome, then throws one burst at once and
 * leaves the later ones to a timer on the emitter's group. Each particle is an image in that group
 * with a single animation, at whose end it removes itself.
 */
#include "platform/Emitter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Files.h"
#include "platform/Random.h"

namespace vantrel {
namespace {

/// A period this short would burst on every frame and more.
constexpr Millis shortestPeriod = 16;
constexpr int mostPerBurst = 50;
// Also the upper limit for the period.
constexpr Millis longestLifetime = 60'000;

// A field that is missing or not a number takes the fallback, while one out of range is moved to
// the nearest limit: a `perBurst` of 80 becomes 50. The limits also keep the callers' conversions
// to whole numbers in range.
double number(const QJsonObject& json, const char* key, double fallback, double low, double high) {
    const QJsonValue value = json.value(key);
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return fallback;
    return std::clamp(value.toDouble(), low, high);
}

} // namespace

std::optional<EmitterParams> EmitterLibrary::decode(std::string_view text) {
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text.data(), qsizetype(text.size())));
    if (!document.isObject())
        return {};
    const QJsonObject json = document.object();
    const QString picture = json.value("picture").toString();
    // Covers a picture that is missing, empty or not a string, since `toString` gives an empty
    // string for each.
    if (picture.isEmpty())
        return {};
    EmitterParams p;
    p.picture = Picture(picture.toStdString());
    constexpr double big = 10'000;
    p.size = {number(json, "width", p.size.width, 0, big), number(json, "height", p.size.height, 0, big)};
    p.period = Millis(number(json, "period", double(p.period), shortestPeriod, longestLifetime));
    p.perBurst = int(number(json, "perBurst", p.perBurst, 0, mostPerBurst));
    p.lifetime = Millis(number(json, "lifetime", double(p.lifetime), 1, longestLifetime));
    // A negative speed is allowed and throws against the angle.
    p.speed = number(json, "speed", p.speed, -big, big);
    p.speedSpread = number(json, "speedSpread", p.speedSpread, 0, big);
    p.angle = number(json, "angle", p.angle, -big, big);
    p.angleSpread = number(json, "angleSpread", p.angleSpread, 0, 360);
    p.spread = {number(json, "spreadX", 0, 0, big), number(json, "spreadY", 0, 0, big)};
    p.startAlpha = number(json, "startAlpha", p.startAlpha, 0, 1);
    p.endAlpha = number(json, "endAlpha", p.endAlpha, 0, 1);
    p.startScale = number(json, "startScale", p.startScale, 0, big);
    p.endScale = number(json, "endScale", p.endScale, 0, big);
    return p;
}

const EmitterParams* EmitterLibrary::params(const std::string& path) {
    auto known = cache.find(path);
    if (known == cache.end()) {
        const auto text = files.read(Folder::resource, path);
        // A failure is stored as well, as an empty entry, which is what prevents a second read.
        known = cache.emplace(path, text ? decode(*text) : std::nullopt).first;
    }
    // The pointer stays valid as the cache grows, because a map does not move its entries.
    return known->second ? &*known->second : nullptr;
}

std::optional<Group> EmitterLibrary::add(const Group& parent, const std::string& path, Point at) {
    const EmitterParams* found = params(path);
    if (!found || !parent)
        return {};
    const Group emitter = parent.addGroup(at);
    const EmitterParams copy = *found;
    burst(emitter, copy);
    // The callback holds its own copy of the parameters but reaches `random` through `this`, so
    // the library must outlive the timers it starts.
    emitter.everyOnBeat(copy.period, [this, emitter, copy] { burst(emitter, copy); });
    // Clearing out removed emitters at each start keeps the list from growing for as long as the
    // game runs.
    std::erase_if(started, [](const Group& other) { return !other.exists(); });
    started.push_back(emitter);
    return emitter;
}

std::size_t EmitterLibrary::count() const {
    // Entries may be stale between two starts, so each is asked again.
    return std::ranges::count_if(started, &Group::exists);
}

void EmitterLibrary::burst(const Group& emitter, const EmitterParams& p) {
    const auto around = [this](double middle, double width) {
        // The width is the whole range, centred on the middle: a fraction of 0.75 with a width of
        // 20 gives the middle plus 5.
        return middle + (random.fraction() - 0.5) * width;
    };
    for (int i = 0; i < p.perBurst; ++i) {
        const Point from{around(0, p.spread.width), around(0, p.spread.height)};
        const double angle = around(p.angle, p.angleSpread) * std::numbers::pi / 180;
        // Speed is per second and the lifetime in milliseconds: 40 points a second over 1500 ms
        // make 60 points.
        const double distance = around(p.speed, p.speedSpread) * double(p.lifetime) / 1000;
        const Image particle = emitter.addImage(p.picture, from, p.size);
        particle.setAlpha(p.startAlpha);
        particle.setScale(p.startScale);
        // The end point is fixed here, at the start. As y grows downwards, an angle of -90 has a
        // sine of -1 and moves the particle up by `distance`.
        particle.animate({.time = p.lifetime,
                          .x = from.x + std::cos(angle) * distance,
                          .y = from.y + std::sin(angle) * distance,
                          .xScale = p.endScale,
                          .yScale = p.endScale,
                          .alpha = p.endAlpha,
                          .beat = slowBeat,
                          .onComplete = [particle] { particle.remove(); }});
    }
}

} // namespace vantrel
