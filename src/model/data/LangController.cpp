/*
 * Loads a language's table from its JSON file on first use, keeps it for later requests, and
 * copies the chosen one into the object that `current` hands out. A switch has a fixed order: the
 * texts first, then the settings file, then the units and the screens, which are told last, when
 * the new texts are in place.
 */
#include "model/data/LangController.h"

#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/data/Units.h"
#include "model/net/User.h"
#include "model/screens/IAllianceView.h"
#include "model/screens/IChatView.h"
#include "model/screens/IFleetRouteView.h"
#include "model/screens/IFleetView.h"
#include "model/screens/IMailView.h"
#include "model/screens/IOperationView.h"
#include "model/screens/IRankView.h"
#include "model/screens/IStartView.h"
#include "model/storage/Setting.h"
#include "platform/Platform.h"

namespace vantrel {

namespace {

std::string knownCode(std::string_view code) {
    return std::string(LangType::isKnown(code) ? code : LangType::enUS);
}

} // namespace

// `MultiLang` already uses `game` and `tables` here, which works because the class declares both
// before `current_`.
LangController::LangController(Game& game)
    : game(game), current_(std::make_unique<Lang>(MultiLang(LangType::enUS))) {}

LangController::~LangController() = default;

const Lang& LangController::LastTimeLang() {
    return MultiLang(game.setting.config.lastTimeLanguage);
}

const Lang& LangController::speaking() {
    return game.user.log_status == 1 ? current() : LastTimeLang();
}

const Lang& LangController::MultiLang(std::string_view code) {
    const std::string known = knownCode(code);
    for (const auto& [loaded, table] : tables) {
        if (loaded == known)
            return *table;
    }
    // A file that cannot be read or parsed counts as an empty table, which is kept like the others
    // and not read again.
    const auto file = game.platform.files.read(Folder::resource, "res/lang/" + known + ".json");
    const Json table = Json::parse(file.value_or("")).value_or(Json());
    // The tables sit behind pointers, so references handed out earlier stay valid when the vector
    // grows.
    return *tables.emplace_back(known, std::make_unique<Lang>(table, game.platform.missing)).second;
}

void LangController::setUserLang(std::string_view code) {
    currentLangType = knownCode(code);
    *current_ = MultiLang(currentLangType);

    // Loading comes before the change, as it could otherwise put the old language back.
    game.setting.load();
    game.setting.config.lastTimeLanguage = currentLangType;
    game.setting.save();
    reloadLang();
}

void LangController::reloadLang() {
    game.units.LOAD_UNITS_FILE();

    const Screens& screens = game.screens;
    screens.allianceView->reloadLang();
    screens.chatView->reloadLang();
    screens.fleetRouteView->reloadLang();
    screens.fleetView->reloadLang();
    screens.operationView->reloadLang();
    screens.rankView->reloadLang();
    screens.mailView->reloadLang();
    screens.startView->reloadLang();
}

} // namespace vantrel
