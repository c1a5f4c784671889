#pragma once

#include <memory>
#include <string>

#include "platform/Scene.h"
#include "platform/scene/LruCache.h"

class QImage;

namespace vantrel::detail {

class StageCore;
struct Mask;

/// A picture that is known to exist, with what its header says.
struct PictureFile {
    Picture picture;
    std::string location;
    const char* format;
    int width;
    int height;
    /// Differs when the file has been replaced.
    CacheKey key;

    /// Pictures are made at two pixels a point.
    Size naturalSize() const { return {width / 2.0, height / 2.0}; }
};

/// Finds picture files, and decodes them only when their pixels are needed.
class Pictures {
public:
    /// A long screen takes the picture of the same name in res/long where there is one, so as not to stretch
    /// it.
    Pictures(const Files& files, Size screen);
    ~Pictures();

    /// Null for what is not a PNG, JPEG or GIF picture of a sane size.
    std::shared_ptr<const PictureFile> find(const Picture& picture);
    /// Null if the file has become unreadable. The pixels of a large picture are kept only when
    /// asked, as for a mask that every touch reads.
    QImage pixels(const PictureFile& file, bool keep = false);
    /// As `pixels`, in the format that is drawn from: those kept ready, where they are.
    QImage toDraw(const PictureFile& file);
    /// Decodes the picture now, ready to draw, and gives `toDraw` these for as long as the result
    /// lives. Null if the file cannot be read.
    std::shared_ptr<const QImage> ready(const PictureFile& file);
    /// True where the mask is light.
    bool lets(const Mask& mask, Point local);
    /// True where the picture, drawn over `box`, is not clear.
    bool isDrawnAt(const PictureFile& file, Rect box, Point local);
    /// Lets go of the pixels that were not used since the last call. True while some remain.
    bool tidy();

private:
    struct Caches;

    std::optional<std::string> locate(const Picture& picture) const;
    /// What a holder keeps ready of the file, if anyone does.
    std::shared_ptr<const QImage> keptReady(const PictureFile& file) const;
    /// The pixel of the picture, drawn over `box`, under that point of it.
    std::optional<unsigned> pixelAt(const PictureFile& file, Rect box, Point local);

    const Files& files;
    bool isLongScreen;
    std::unique_ptr<Caches> caches;
};

/// As `Pictures::find`, but a failure is noted as missing.
std::shared_ptr<const PictureFile> requirePicture(StageCore& stage, const Picture& picture);

} // namespace vantrel::detail
