/*
 * Builds the sign-up and rename dialogs from the same parts: a layer with a cancel button, text
 * fields, and an OK button that runs a submit function. That function checks the entries and
 * either returns a message, which the button shows for a while, or sends the request and returns
 * an empty string. The dialogs do not close themselves after sending; they only hide their fields.
 */
#include "view/start/AccountDialogs.h"

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "view/kit/Captions.h"
#include "view/kit/Dialog.h"
#include "view/kit/Glass.h"

namespace vantrel {
namespace {

constexpr DialogStyle editDialog{.size = {530, 350}, .titleY = 108, .titleWidth = 470};
constexpr Point okAt{546, 350}, cancelAt{254, 350};
constexpr Point errorAt{400, 420};
constexpr TextStyle errorStyle{font::helveticaNeueLight, 28, {255, 80, 70}};
constexpr double errorWidth = 700, errorMargin = 70, errorHeight = 62;
constexpr Millis errorTime = 3500;

constexpr Color typedColor{91, 199, 237};
constexpr Size signUpFieldSize{400, 49};
constexpr double emailY = 174, passwordY = 229, passwordAgainY = 284, signUpLift = -138;
constexpr Rect nameArea = Rect::around({400, 265.75}, {400, 67.5});
constexpr double renameLift = -90;
constexpr Point costAt{200, 186};
constexpr int renameCost = 20;

// The button's callback holds its own copy of the layer's handle, since it runs long after this
// function has returned. Removing the layer takes the whole dialog away.
Group showEditLayer(Kit& kit, const Group& parent, const std::string& title) {
    const Group layer = addDialog(kit, parent, editDialog, title);
    kit.cancelButton(layer, cancelAt, [layer] { layer.remove(); });
    return layer;
}

/// `submit` gives the message of a failed check, or sends and gives "".
void addOkButton(Kit& kit, const Group& layer, std::function<std::string()> submit) {
    // `messages` is made once with the button and emptied at each press, so a second failure
    // replaces the first message instead of lying over it.
    kit.okButton(layer, okAt, [messages = layer.addGroup(), submit = std::move(submit)] {
        messages.clear();
        const std::string failure = submit();
        if (failure.empty())
            return;
        const Group errorText = messages.addGroup(errorAt);
        const Text line = DisplayUtil::addFittedText(errorText, failure, {}, errorStyle, errorWidth);
        addGlass(errorText, "res/ui/error_msg_bg.png", {}, Size{line.width() + errorMargin, errorHeight})
            .toBack();
        // Captures this message's own group, so the timer of an earlier message does not remove a
        // later one.
        errorText.after(errorTime, [errorText] { errorText.remove(); });
    });
}

FieldOptions fieldOptions(const std::string& hint, double size) {
    return {.placeholder = hint, .style = type::body(size, typedColor), .hasBackground = true};
}

} // namespace

void showSignUpDialog(Kit& kit, const Group& parent) {
    Game& game = kit.game;
    const Group layer = showEditLayer(kit, parent, game.lang.phrase_account_create);
    const auto addField = [&](double y, const std::string& hint, InputType type, bool masked) {
        FieldOptions options = fieldOptions(hint, 20);
        options.type = type;
        options.masked = masked;
        return kit.textField(layer, Rect::around({contentCentre.x, y}, signUpFieldSize), options, signUpLift);
    };
    const TextField email = addField(emailY, game.lang.sentence_your_email, InputType::email, false);
    const TextField password = addField(passwordY, game.lang.sentence_new_psw, InputType::text, true);
    const TextField again = addField(passwordAgainY, game.lang.sentence_reenter_psw, InputType::text, true);

    // The fields are copied because the callback outlives this function's locals; the game is held
    // by reference and must outlast the dialog.
    addOkButton(kit, layer, [&game, email, password, again] {
        std::string failure = checkAccountValidity(game.lang, email.text(), password.text(), again.text());
        if (failure.empty()) {
            // They would draw over the waiting cursor; closing an error's notice brings them back.
            for (const TextField& field : {email, password, again})
                field.setVisible(false);
            // The password comes first here, while checkAccountValidity takes the email first.
            // Both are strings, so the compiler would not notice a swap.
            game.user.registerAccount(password.text(), email.text());
        }
        return failure;
    });
}

void showRenameDialog(Kit& kit, const Group& parent) {
    Game& game = kit.game;
    const Group layer = showEditLayer(kit, parent, game.lang.phrase_change_name);
    const TextField name =
        kit.textField(layer, nameArea, fieldOptions(game.lang.sentence_new_name, 22), renameLift);
    addOkButton(kit, layer, [&game, name] {
        std::string failure = checkNicknameValidity(game.lang, name.text());
        if (failure.empty()) {
            name.setVisible(false);
            game.user.updatePlayerName(name.text());
        }
        return failure;
    });

    // The first change is free: a count of 0 shows 0, and a count of 1 or more shows 20. The value
    // only feeds the label below.
    const int cost = game.playerData.changeNameTime > 0 ? renameCost : 0;
    const Text price =
        layer.addText(labelled(game.lang, game.lang.word_price, " " + std::to_string(cost) + " X "), costAt,
                      type::medium(22, COLOR_LIGHT_CYAN, anchor::left));
    // Placed by the measured width of the text, which differs between languages: a label 120 wide
    // puts the icon's left edge at 200 + 120 + 5 = 325.
    layer.addImage("res/ui/darkmatter_icon.png", costAt + Point{price.width() + 5, 0}, Size{40, 40},
                   anchor::left);
}

// The order decides which message the player sees: missing entries from top to bottom, then the
// email, then the password, and the comparison last. So "abc" repeated as "abd" is reported as a
// wrong length, not as a mismatch.
std::string checkAccountValidity(const Lang& lang, const std::string& email, const std::string& password,
                                 const std::string& again) {
    if (email.empty())
        return lang.sentence_enter_email;
    if (password.empty())
        return lang.sentence_enter_psw;
    if (again.empty())
        return lang.sentence_reenter_psw_plz;
    // Sizes count bytes, not characters. An email of 40 passes and one of 41 fails; for the
    // password below, both 6 and 40 pass.
    if (email.size() > 40)
        return lang.sentence_email_less40;
    if (!StringUtil::isValidEmail(email))
        return lang.sentence_invalid_email;
    if (password.size() < 6 || password.size() > 40)
        return lang.sentence_psw_6_40;
    if (!StringUtil::isValidPassword(password))
        return lang.sentence_only_alphanum_psw;
    return password == again ? "" : lang.sentence_psw_not_match;
}

std::string checkNicknameValidity(const Lang& lang, const std::string& name) {
    if (name.empty())
        return lang.sentence_enter_new_nickname;
    // Lengths from 3 to 10 pass, both ends included. An empty name is caught above to get a
    // message of its own.
    if (name.size() < 3 || name.size() > 10)
        return lang.sentence_enter_character_nickname;
    return StringUtil::isValidNickname(name) ? "" : lang.sentence_only_alphanum_nickname;
}

} // namespace vantrel
