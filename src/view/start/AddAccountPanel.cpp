/*
 * Draws a form with e-mail, password and a server chooser into a dialog that the caller passes,
 * and on Add starts an account check with what the fields hold. show() builds the form anew, while
 * the chooser's index and name stay in the panel from one showing to the next. Since showError()
 * writes over the title's text and colour, it takes another show() to bring the title back.
 */
#include "view/start/AddAccountPanel.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "model/data/LangController.h"
#include "model/net/NetHandler.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "view/kit/Captions.h"
#include "view/start/StartLayout.h"

namespace vantrel {
namespace {

using namespace startLayout;

constexpr Point backAt{196, 83};
constexpr double emailY = 160, passwordY = 226, serverY = 292;
constexpr double labelX = 310, labelWidth = 140;
constexpr TextStyle labelStyle = type::medium(18, COLOR_LIGHT_CYAN, anchor::right);
constexpr double fieldX = 455;
constexpr Size fieldSize{251, 48};
constexpr TextStyle fieldStyle = type::body(18, COLOR_LIGHT_CYAN);
constexpr double keyboardLift = -90;
constexpr Size serverBoxSize{171, 38}, serverArrowSize{35, 35};
constexpr double serverArrowOffset = 108, serverNameWidth = 155;
constexpr TextStyle serverNameStyle = type::medium(18, COLOR_LIGHT_BLUE);
constexpr ButtonStyle addButton = button::command;

} // namespace

void AddAccountPanel::show(const Group& dialog, Action onBack) {
    const Lang& texts = game.langController.LastTimeLang();
    // A form that is still open goes first, so a second show() leaves one set of fields.
    close();
    layer = dialog.addGroup();
    kit.button(layer, button::backArrow, backAt, std::move(onBack));
    titleText =
        DisplayUtil::addFittedText(layer, texts.phrase_input_exist_account, titleAt, titleStyle, titleWidth);

    DisplayUtil::addFittedText(layer, "Email:", {labelX, emailY}, labelStyle, labelWidth);
    DisplayUtil::addFittedText(layer, withColon(texts, texts.word_password), {labelX, passwordY}, labelStyle,
                               labelWidth);
    DisplayUtil::addFittedText(layer, withColon(texts, texts.word_server), {labelX, serverY}, labelStyle,
                               labelWidth);

    email_input =
        kit.textField(layer, Rect::around({fieldX, emailY}, fieldSize),
                      {.style = fieldStyle, .type = InputType::email, .hasBackground = true}, keyboardLift,
                      [this](InputPhase phase) {
                          // Cleaning waits for the end of the input, so the text isn't rewritten
                          // while the player types, and checkAccountCallback() reads the cleaned
                          // address.
                          if (phase == InputPhase::ended)
                              email_input.setText(StringUtil::removeSpacesAndTabs(email_input.text()));
                      });
    password_input =
        kit.textField(layer, Rect::around({fieldX, passwordY}, fieldSize),
                      {.style = fieldStyle, .masked = true, .hasBackground = true}, keyboardLift);
    addServerChooser();
    kit.button(layer, addButton, {contentCentre.x, footY}, texts.word_add,
               [this] { checkAccountCallback(); });
}

void AddAccountPanel::close() {
    // Without a form there is no input to end; with one, the input ends before its fields are
    // removed.
    if (layer)
        kit.autoFitKeyboard.endInput();
    layer.remove();
}

void AddAccountPanel::showError(const std::string& text) {
    DisplayUtil::setFittedText(titleText, text, titleStyle, titleWidth);
    titleText.setColor(COLOR_RED);
}

void AddAccountPanel::addServerChooser() {
    const Point box{fieldX, serverY};
    layer.addImage(rowButton.picture, box, serverBoxSize);
    serverNameText = layer.addText("", box, serverNameStyle);
    kit.button(layer, leftArrow.sized(serverArrowSize), box - Point{serverArrowOffset, 0},
               [this] { chooseServerCallback(-1); });
    kit.button(layer, rightArrow.sized(serverArrowSize), box + Point{serverArrowOffset, 0},
               [this] { chooseServerCallback(1); });
    // A step of 0 keeps the remembered index and fills in the name, which was added empty above.
    chooseServerCallback(0);
}

void AddAccountPanel::chooseServerCallback(int direction) {
    const int count = static_cast<int>(playerData.SERVERS.size());
    // Returning here also avoids a remainder by zero below.
    if (count == 0)
        return;
    // The list may have become shorter since the last choice, so the index is capped first: 7 in a
    // list of 3 becomes 2. Adding count keeps the remainder from going negative: with 5 servers, a
    // step of -1 from 0 gives (0 - 1 + 5) % 5 = 4.
    choose_server_index = (std::min(choose_server_index, count - 1) + direction + count) % count;
    select_server_name = playerData.SERVERS[choose_server_index].name;
    DisplayUtil::setFittedText(serverNameText, select_server_name, serverNameStyle, serverNameWidth);
}

void AddAccountPanel::checkAccountCallback() {
    const auto url = playerData.GET_URL_BY_NAME(select_server_name);
    // Without a password or a known address for the chosen name nothing is sent, and the form
    // stays as it is.
    if (password_input.text().empty() || !url)
        return;
    // The address has to be that of the chosen server before checkUser() is called.
    game.netHandler.url = *url;
    playerData.current_password = StringUtil::md5(password_input.text());
    playerData.showWaitingCursor();
    user.checkUser(select_server_name, email_input.text(), playerData.current_password);
}

} // namespace vantrel
