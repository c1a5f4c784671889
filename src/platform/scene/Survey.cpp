/*
 * Walks the tree from the root and lists the texts, images, fields and pages that show on screen.
 * A node that is not open hides its whole subtree, and groups just pass the walk on to their
 * children. Leaves with content go through note(), which drops those with no visible part.
 */
#include "platform/scene/FieldNode.h"
#include "platform/scene/Leaves.h"
#include "platform/scene/PageNode.h"
#include "platform/scene/Pictures.h"
#include "platform/scene/StageCore.h"

namespace vantrel::detail {

namespace {

// An ancestor is enough, so a label deep inside a scroll view counts as movable.
bool canBeMoved(const SceneNode& node) {
    return node.kind == NodeKind::scroll || node.wheelListener || (node.parent && canBeMoved(*node.parent));
}

void note(StageContents& seen, std::vector<SeenObject> StageContents::*list, const SceneNode& node,
          const std::string& content, const Rect& box) {
    // The box arrives in the node's own coordinates, while onScreen() takes it in the parent's.
    const Rect shown = node.onScreen(node.toParent().map(box));
    // The number of entries so far serves as a position shared by all four lists: after two texts
    // and one image, the next entry gets 3.
    const std::size_t order = seen.texts.size() + seen.images.size() + seen.fields.size() + seen.pages.size();
    if (!isEmpty(shown))
        (seen.*list)
            .push_back({content, node.toContent().map(box), shown, canBeMoved(node), node.rotation, order});
}

void noteField(StageContents& seen, const FieldNode& field) {
    const std::string text = field.shownText();
    note(seen, &StageContents::fields, field, text, field.anchoredBox());
    // An empty field thus appears twice, as a field without text and as the placeholder the player
    // reads.
    if (text.empty() && !field.placeholder().empty())
        note(seen, &StageContents::texts, field, field.placeholder(), field.anchoredBox());
}

void visit(StageContents& seen, const SceneNode& node) {
    if (!node.isOpen())
        return;
    switch (node.kind) {
    case NodeKind::snapshot:
        // A blurred copy is a glow, not something to read.
        if (static_cast<const SnapshotNode&>(node).blur > 0)
            break;
        [[fallthrough]];
    case NodeKind::group:
    case NodeKind::scroll:
        for (const auto& child : static_cast<const GroupNode&>(node).children)
            visit(seen, *child);
        break;
    case NodeKind::image: {
        const auto& image = static_cast<const ImageNode&>(node);
        // An image with copies is listed once for each offset, so three offsets give three
        // entries, and its own box is not listed.
        if (image.copies.empty())
            note(seen, &StageContents::images, node, image.file->picture.path, node.anchoredBox());
        for (const double offset : image.copies)
            note(seen, &StageContents::images, node, image.file->picture.path, image.copyAt(offset));
        break;
    }
    case NodeKind::sprite:
        note(seen, &StageContents::images, node, static_cast<const SpriteNode&>(node).file->picture.path,
             node.anchoredBox());
        break;
    case NodeKind::text:
        // Fully transparent text is left out, while the faintest visible alpha is enough to be
        // listed.
        if (const auto& text = static_cast<const TextNode&>(node); text.style.color.a > 0)
            note(seen, &StageContents::texts, node, text.text(), text.lineBox());
        break;
    case NodeKind::field: noteField(seen, static_cast<const FieldNode&>(node)); break;
    case NodeKind::page:
        note(seen, &StageContents::pages, node, static_cast<const PageNode&>(node).url(), node.anchoredBox());
        break;
    case NodeKind::shape:
    case NodeKind::progress: break;
    }
}

} // namespace

StageContents survey(const GroupNode& root) {
    StageContents seen;
    visit(seen, root);
    return seen;
}

} // namespace vantrel::detail
