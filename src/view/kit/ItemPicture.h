#pragma once

#include <string_view>
#include <vector>

#include "model/net/ImageFetcher.h"
#include "view/kit/Button.h"

namespace vantrel {

/// Stands for an item whose own picture is not on the device.
inline constexpr std::string_view tempItemIconSrc = "res/store_item/unknown_default.png";

/// The picture that the server names by an item's `icon_src` or a prize's `img`: the packaged one,
/// else one downloaded earlier, else the placeholder. Any text is safe to pass.
Picture itemPicture(const Game& game, std::string_view src);

struct ItemPictureStyle {
    double side = 70;
    /// How much smaller a crew shard's portrait is than the backing it lies on.
    double shardInset = 3;
    SoundName soundType = SoundName::clickSound;
};

/// Draws that picture, with the backing and the corner tag that mark a shard or a pack.
Group addItemPicture(const Game& game, const Group& parent, std::string_view src, Point at,
                     ItemPictureStyle style = {});

/// As `addItemPicture`, as a button. With a `picDownloadQueue`, a picture that is not on the device
/// joins it, and takes the placeholder's place once `ImageFetcher::fetch` has brought it.
Button addItemButton(Kit& kit, const Group& parent, std::string_view src, Point at, ItemPictureStyle style,
                     Action onRelease, std::vector<ImageFetcher::Entry>* picDownloadQueue = nullptr);

} // namespace vantrel
