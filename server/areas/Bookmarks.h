#pragma once

#include "areas/Call.h"

namespace vantrel::server {

/// The bookmarks, each as galaxy, system, position, label and name under its id, with their limit.
Json bookmarkBlock(const Call& call);

/// Adds a bookmark (`cmd` 1) or deletes one (`cmd` 0), and answers with all of them.
Json editBookmarks(Call& call);

} // namespace vantrel::server
