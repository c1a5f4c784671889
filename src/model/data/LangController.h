#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/LangType.h"

namespace vantrel {

class Game;
struct Lang;

/// Keeps the language tables and decides which is current: English until the first login, then the
/// one that the server holds for the account.
class LangController {
public:
    explicit LangController(Game& game);
    ~LangController();

    /// One of the `LangType` codes; empty until the first switch.
    std::string currentLangType;

    /// Always the same object; a switch changes its content.
    const Lang& current() const { return *current_; }
    /// The language used last, in which the player is addressed before a login.
    const Lang& LastTimeLang();
    /// The table that the player is addressed in now: the game's during a session, before it the one
    /// used last. A notice takes all its words from it, so that it speaks one language.
    const Lang& speaking();
    /// The table of a language, read on first use. English for an unknown code.
    const Lang& MultiLang(std::string_view code);

    /// Switches, and remembers the choice in the settings file. An unknown code means English.
    void setUserLang(std::string_view code);

private:
    void reloadLang();

    Game& game;
    std::vector<std::pair<std::string, std::unique_ptr<Lang>>> tables;
    std::unique_ptr<Lang> current_;
};

} // namespace vantrel
