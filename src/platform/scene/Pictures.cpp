/*
 * Finds picture files by folder and path, checks their headers, decodes them and tests single
 * pixels of them. Work starts at find, whose PictureFile carries the size, the format and the key
 * under which its pixels are later cached. Drawing takes an image that a holder keeps ready if
 * there is one, and otherwise converts the decoded pixels on each call. Hit tests read the decoded
 * pixels directly. The caches are shared by these paths, and tidy trims them.
 */
#include "platform/scene/Pictures.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <unordered_map>

#include "platform/MissingAssets.h"
#include "platform/scene/Effects.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/StageCore.h"

namespace vantrel::detail {

namespace {

constexpr std::size_t headerBudget = 2 << 20;
constexpr std::size_t pixelBudget = 80 << 20;
// Compared with the decoded size: a palette picture of 700 by 700 takes 490,000 bytes and is kept,
// while the same picture at four bytes a pixel is not.
constexpr qsizetype smallPictureBytes = 512 << 10;
constexpr int longestSide = 8192;
constexpr int longestDownloadedSide = 2048;
constexpr int lightEnough = 32;
/// Fainter than this, a pixel is the soft edge or glow of what a picture shows.
constexpr int opaqueEnough = 64;
constexpr std::string_view shippedFolder = "res/", longFolder = "long/";

/// By content, so that a download can reach no other decoder, whatever its name.
const char* formatOf(const QByteArray& start) {
    if (start.startsWith("\x89PNG"))
        return "png";
    if (start.startsWith("\xFF\xD8"))
        return "jpeg";
    return start.startsWith("GIF8") ? "gif" : nullptr;
}

std::shared_ptr<const PictureFile> readHeader(const Picture& picture, const std::string& location,
                                              CacheKey key) {
    QFile file(QString::fromStdString(location));
    // Four bytes cover the longest start that formatOf compares. Peeking leaves them unread, so
    // the reader below still begins at the start of the file.
    const char* format = file.open(QIODevice::ReadOnly) ? formatOf(file.peek(4)) : nullptr;
    if (!format)
        return nullptr;
    QImageReader reader(&file, format);
    const QSize size = reader.size();
    const bool shipped = picture.folder == Folder::resource;
    // An empty size means that the header could not be read. A picture 4096 pixels wide passes if
    // shipped and is refused if downloaded.
    if (size.isEmpty() ||
        std::max(size.width(), size.height()) > (shipped ? longestSide : longestDownloadedSide))
        return nullptr;
    // A download may be cut short after a sound header.
    if (!shipped && reader.read().isNull())
        return nullptr;
    return std::make_shared<PictureFile>(
        PictureFile{picture, location, format, size.width(), size.height(), key});
}

/// The toolkit would premultiply every pixel rather than the palette's few colours.
QImage withoutPalette(const QImage& image) {
    // Zeroed and of full length, so that an index beyond a short colour table still reads inside
    // the array.
    std::array<QRgb, 256> palette{};
    std::ranges::transform(image.colorTable(), palette.begin(),
                           [](QRgb color) { return qPremultiply(color); });
    QImage plain(image.size(), image.hasAlphaChannel() ? translucentFormat : QImage::Format_RGB32);
    for (int y = 0; y < plain.height(); ++y)
        std::transform(image.constScanLine(y), image.constScanLine(y) + image.width(),
                       reinterpret_cast<QRgb*>(plain.scanLine(y)),
                       [&](uchar index) { return palette[index]; });
    return plain;
}

/// In the format that is drawn from, four bytes a pixel.
QImage readyToDraw(QImage image) {
    if (image.format() == QImage::Format_Indexed8)
        image = withoutPalette(image);
    image.convertTo(image.hasAlphaChannel() ? translucentFormat : QImage::Format_RGB32);
    return image;
}

} // namespace

struct Pictures::Caches {
    LruCache<std::shared_ptr<const PictureFile>> headers{headerBudget};
    LruCache<QImage> pixels{pixelBudget};
    /// By the value of the file's key; outside the budget, as their holders want them.
    std::unordered_map<std::uint64_t, std::weak_ptr<const QImage>> ready;
};

// A screen counts as long from twice as wide as it is high: 2400 by 1080 does, 1920 by 1080 does
// not.
Pictures::Pictures(const Files& files, Size screen)
    : files(files), isLongScreen(screen.width >= 2 * screen.height), caches(std::make_unique<Caches>()) {}

// Defined here because destroying the unique_ptr needs the complete Caches.
Pictures::~Pictures() = default;

std::shared_ptr<const PictureFile> Pictures::find(const Picture& picture) {
    CacheKey key(picture.path, static_cast<int>(picture.folder));
    if (picture.folder != Folder::resource) {
        const QFileInfo info(QString::fromStdString(files.locate(picture.folder, picture.path).value_or("")));
        if (!info.isFile())
            return nullptr;
        // Size and time of change are part of the key, so a file replaced under the same name gets
        // a new header and new pixels instead of the cached ones. Shipped pictures go by path and
        // folder alone, which spares a look at the disk when the header is known.
        key = CacheKey(key, static_cast<std::uint64_t>(info.size()),
                       static_cast<std::uint64_t>(info.lastModified().toMSecsSinceEpoch()));
    }
    if (const auto* known = caches->headers.find(key))
        return *known;
    const auto location = locate(picture);
    return caches->headers.insert(key, location ? readHeader(picture, *location, key) : nullptr, 0);
}

std::optional<std::string> Pictures::locate(const Picture& picture) const {
    if (isLongScreen && picture.folder == Folder::resource && picture.path.starts_with(shippedFolder)) {
        // For example, "res/ui/a.png" becomes "res/long/ui/a.png"; without such a file the plain
        // path is used.
        const std::string twin = std::string(picture.path).insert(shippedFolder.size(), longFolder);
        if (files.exists(picture.folder, twin))
            return files.locate(picture.folder, twin);
    }
    return files.locate(picture.folder, picture.path);
}

QImage Pictures::pixels(const PictureFile& file, bool keep) {
    if (const QImage* known = caches->pixels.find(file.key))
        return *known;
    // Left in the file's own format: a palette picture takes a quarter of the room.
    QImageReader reader(QString::fromStdString(file.location), file.format);
    // The file may have changed since its header was read. Another size gives a null image, so
    // that pixels always match the width and height callers compute with.
    const QImage image = reader.size() == QSize(file.width, file.height) ? reader.read() : QImage();
    if (keep || image.sizeInBytes() <= smallPictureBytes)
        caches->pixels.insert(file.key, image, static_cast<std::size_t>(image.sizeInBytes()));
    return image;
}

// Null both when nothing was made ready and when the last holder has let go.
std::shared_ptr<const QImage> Pictures::keptReady(const PictureFile& file) const {
    const auto found = caches->ready.find(file.key.value());
    return found == caches->ready.end() ? nullptr : found->second.lock();
}

QImage Pictures::toDraw(const PictureFile& file) {
    if (const auto held = keptReady(file))
        return *held;
    const QImage image = pixels(file);
    return image.isNull() ? image : readyToDraw(image);
}

// The caller owns the result and must hold on to it: only a weak reference stays here, through
// which toDraw and later calls share the same image.
std::shared_ptr<const QImage> Pictures::ready(const PictureFile& file) {
    if (auto held = keptReady(file))
        return held;
    // An unreadable file is tried again at each draw, as one that is not kept ready.
    const QImage image = pixels(file);
    if (image.isNull())
        return nullptr;
    auto held = std::make_shared<const QImage>(readyToDraw(image));
    caches->ready[file.key.value()] = held;
    return held;
}

std::optional<QRgb> Pictures::pixelAt(const PictureFile& file, Rect box, Point local) {
    if (isEmpty(box) || !box.contains(local))
        return std::nullopt;
    // Kept whatever its size, or each test of a large picture would decode the whole file for one
    // pixel.
    const QImage image = pixels(file, true);
    if (image.isNull())
        return std::nullopt;
    const auto index = [](double share, int count) {
        // At the far edge the share can reach 1: of 100 pixels that would be index 100, so the
        // last one, 99, is taken.
        return std::min(static_cast<int>(share * count), count - 1);
    };
    return image.pixel(index((local.x - box.x) / box.width, image.width()),
                       index((local.y - box.y) / box.height, image.height()));
}

// Premultiplying makes transparency count as darkness: white at alpha 32 lets the point through,
// at alpha 31 it does not. Outside the mask's box, or with an unreadable mask, nothing passes.
bool Pictures::lets(const Mask& mask, Point local) {
    const std::optional<QRgb> pixel = pixelAt(*mask.file, mask.box, local);
    return pixel && qGray(qPremultiply(*pixel)) >= lightEnough;
}

bool Pictures::isDrawnAt(const PictureFile& file, Rect box, Point local) {
    const std::optional<QRgb> pixel = pixelAt(file, box, local);
    return pixel && qAlpha(*pixel) >= opaqueEnough;
}

bool Pictures::tidy() {
    // Expired entries are dropped only here; lookups merely pass over them.
    std::erase_if(caches->ready, [](const auto& entry) { return entry.second.expired(); });
    caches->pixels.sweep(1);
    return caches->pixels.cost() > 0;
}

// Still returns null after noting the path, so callers have to check.
std::shared_ptr<const PictureFile> requirePicture(StageCore& stage, const Picture& picture) {
    auto file = stage.pictures().find(picture);
    if (!file)
        stage.missing.note(picture.path);
    return file;
}

} // namespace vantrel::detail
