/*
 * Turns a picture name from the server into something to draw: a packaged picture, else an earlier
 * download, else a placeholder. The name also yields a kind, which decides the picture's size and
 * the marks around it. A plain group gets its picture at once, while a button starts with the
 * placeholder and changes only to a picture that has passed a trial load, either now or when its
 * queued download arrives.
 */
#include "view/kit/ItemPicture.h"

#include "model/data/Units.h"
#include "model/storage/FileUtil.h"
#include "util/StringUtil.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

using Kind = PrefixImgPath::Kind;

constexpr double tagShare = 0.4;

PrefixImgPath packagedAs(std::string_view src) {
    return g_getPrefixImgPath(StringUtil::getFileName(src));
}

std::optional<Picture> findItemPicture(const Game& game, std::string_view src) {
    const std::string path = packagedAs(src).path;
    if (const auto folder = path.empty() ? std::nullopt : game.fileUtil.getTempPicLocalPath(path))
        return Picture(path, *folder);
    // A download keeps the prefix in its name.
    return game.imageFetcher.findLocal(src);
}

/// A download may turn out not to be a picture.
bool loads(const Group& parent, const Picture& picture) {
    // The trial is a real node in the parent, so it has to be removed again before the answer is
    // returned.
    const Image trial = parent.tryImage(picture, {});
    const bool loaded = static_cast<bool>(trial);
    trial.remove();
    return loaded;
}

Size pictureSize(Kind kind, ItemPictureStyle style) {
    // With the default style a shard's portrait is 70 - 3 = 67 square, and any other picture 70.
    const double side = style.side - (kind == Kind::shard ? style.shardInset : 0);
    return {side, side};
}

/// Adds to a group that holds the picture at its origin.
void addMarks(const Group& group, Kind kind, double side) {
    if (kind == Kind::item)
        return;
    if (kind == Kind::shard)
        group.addImage("res/ui/sd_bg.png", {}, Size{side, side}).toBack();
    // Measured by the full side, not by a shard's smaller portrait: for 70 the tag is 28 square
    // with its corner at (-35, -35).
    group.addImage(kind == Kind::shard ? "res/ui/shard_tag.png" : "res/ui/pack_tag.png",
                   {-side / 2, -side / 2}, Size{side * tagShare, side * tagShare}, anchor::topLeft);
}

} // namespace

Picture itemPicture(const Game& game, std::string_view src) {
    return findItemPicture(game, src).value_or(tempItemIconSrc);
}

Group addItemPicture(const Game& game, const Group& parent, std::string_view src, Point at,
                     ItemPictureStyle style) {
    const Kind kind = packagedAs(src).kind;
    const Group group = parent.addGroup(at);
    if (!group.tryImage(itemPicture(game, src), {}, pictureSize(kind, style)))
        group.addImage(tempItemIconSrc, {}, pictureSize(kind, style));
    addMarks(group, kind, style.side);
    return group;
}

Button addItemButton(Kit& kit, const Group& parent, std::string_view src, Point at, ItemPictureStyle style,
                     Action onRelease, std::vector<ImageFetcher::Entry>* picDownloadQueue) {
    const Kind kind = packagedAs(src).kind;
    const ButtonStyle look{.picture = tempItemIconSrc,
                           .size = pictureSize(kind, style),
                           .soundType = style.soundType,
                           .isShowVisualEffect = false};
    const Button button = kit.button(parent, look, at, std::move(onRelease));
    addMarks(button.layer(), kind, style.side);

    // Called after this function has returned, so it holds the button by value.
    const auto swapIn = [button](const Picture& picture) {
        if (loads(button.layer(), picture))
            button.replaceImg(picture);
    };
    // A local picture that fails to load is queued too, like a missing one; an empty name never
    // is.
    if (const auto picture = findItemPicture(kit.game, src); picture && loads(parent, *picture))
        button.replaceImg(*picture);
    else if (picDownloadQueue && !src.empty())
        picDownloadQueue->push_back({std::string(src), swapIn});
    return button;
}

} // namespace vantrel
