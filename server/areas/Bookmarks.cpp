/*
 * Keeps the player's bookmarks on the star map: `editBookmarks` adds or deletes one, then answers
 * with the whole list from `bookmarkBlock`.
 */
#include "areas/Bookmarks.h"

#include "areas/StarMap.h"
#include "rules/Frontier.h"

namespace vantrel::server {
namespace {

constexpr std::size_t mostBookmarks = 20;
constexpr std::size_t longestName = 40;
constexpr int highestLabel = 3;

void addBookmark(Call& call) {
    Player& player = call.player;
    const std::string name = call.fields.text("name");
    const Coords at = call.coords();
    const int label = call.fields.number("type");
    require(name.find_first_not_of(' ') != std::string::npos && name.size() <= longestName &&
                name.find_first_of("<>") == std::string::npos,
            Error::other, "bookmarkName");
    requirePlainText(name);
    // Being a cell is not enough: the position also has to lie between the outpost's and the
    // nebula's, both included.
    require(frontier::isCell(at) && at.position >= frontier::outpostPosition &&
                at.position <= frontier::nebulaPosition,
            Error::badTarget);
    // A player may choose the labels 1 to 3. Label 0 can't be set here, and it marks the bookmarks
    // that `deleteBookmark` refuses to remove.
    require(label >= 1 && label <= highestLabel, Error::other);
    // Bookmarks with label 0 count towards the limit too: with 19 stored one more fits, with 20
    // none does.
    require(player.bookmarks.size() < mostBookmarks, Error::other, "bookmarksFull");
    player.bookmarks.push_back({player.newId(), name, at, label});
}

void deleteBookmark(Call& call) {
    std::vector<Bookmark>& bookmarks = call.player.bookmarks;
    const Bookmark* bookmark = findId(bookmarks, call.fields.number("id"));
    require(bookmark, Error::other, "noBookmark");
    require(bookmark->label != 0, Error::forbidden, "fixedBookmark");
    remove(bookmarks, bookmark);
}

} // namespace

Json bookmarkBlock(const Call& call) {
    Object bookmarks;
    for (const Bookmark& bookmark : call.player.bookmarks)
        bookmarks.set(bookmark.id, List{bookmark.at.galaxy, bookmark.at.system, bookmark.at.position,
                                        bookmark.label, bookmark.name});
    return Object{{"bookmarks", bookmarks}, {"max_num", mostBookmarks}};
}

Json editBookmarks(Call& call) {
    requireBigMap(call);
    const std::string command = call.fields.text("cmd");
    if (command == "1")
        addBookmark(call);
    else if (command == "0")
        deleteBookmark(call);
    else
        throw Refusal{Error::other, "unknown"};
    return success(bookmarkBlock(call));
}

} // namespace vantrel::server
