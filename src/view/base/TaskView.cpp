/*
 * Draws the dialog for the tutorial tasks and the daily missions, one page at a time. open throws
 * the layer away and rebuilds it for the page asked for, and the buttons move between pages by
 * calling open again. currentPage and current_daily_task_id outlive the layer, so show can return
 * to the page last used. A finished task or mission ends in confirm, which sends its id to the
 * user object; the tutorial's completion page then also reports milestones to the analytics
 * services.
 */
#include "view/base/TaskView.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/data/Units.h"
#include "model/net/User.h"
#include "model/screens/IMainView.h"
#include "model/services/Analytics.h"
#include "model/state/PlayerData.h"
#include "util/SystemInfo.h"
#include "view/kit/Captions.h"

namespace vantrel {
namespace {

constexpr Point frameAt{490, 240};
constexpr Size frameSize{519, 389}, commanderSize{270, 360};
constexpr double commanderX = 128;
constexpr Point titleAt{478, 83}, closeAt{698, 83};
constexpr TextStyle titleStyle = type::dialogTitle;
constexpr double titleWidth = 360;
constexpr Point previousAt{410, 384}, nextAt{570, 384}, claimAt{490, 384};

constexpr double left = 260, width = 460;
constexpr double headingY = 128;
constexpr TextStyle headingStyle = type::medium(17, COLOR_YELLOW, anchor::left);
constexpr TextStyle storyStyle = type::body(18, COLOR_LIGHT_CYAN, anchor::topLeft);
constexpr Rect introductionArea{left, 120, width, 228}, todoArea{left, 150, width, 112};
constexpr Rect conclusionArea{left, 150, width, 112};
constexpr Size markSize{24, 24};
constexpr double todoIndent = 34, todoGap = 4;
constexpr Color doneColor{96, 226, 120};
constexpr Point hintBoxAt{704, headingY}, hintLabelAt{682, headingY};

// Reaches 6 beyond the text column on both sides, from 254 to 726, so the panel frames the rewards
// that start at left + 6.
constexpr Rect rewardsArea{left - 6, 268, width + 12, 86};
constexpr Point rewardsHeadingAt{left + 6, 283};
constexpr double firstRewardRowY = 309, secondRewardRowY = 337, rewardGap = 22;
constexpr Size rewardIconSize{28, 26};
constexpr TextStyle rewardStyle = type::medium(16, COLOR_WHITE, anchor::left);

constexpr ButtonStyle dailyRow{
    "res/ui/mail_item_bg.png", {440, 62}, type::medium(22, COLOR_LIGHT_CYAN), {}, 320};
constexpr Point firstDailyRowAt{490, 162}, dailyMarkOffset{-186, 0};
constexpr double dailyRowGap = 76;

const char* markPicture(bool done) {
    return done ? "res/ui/task_done.png" : "res/ui/task_undone.png";
}

const char* hintBoxPicture(bool on) {
    return on ? "res/ui/check_box.png" : "res/ui/uncheck_box.png";
}

// Decides which of the two reward rows an item goes to: these four ids go in the upper one.
bool isResource(int id) {
    return id == UnitID::METAL || id == UnitID::CRY || id == UnitID::DEU || id == DARK_MATTER;
}

} // namespace

// Any old dialog goes first, whatever the mode. Mode 2 then opens without conditions, mode 1 only
// if there is a current task whose next_id is not tutorialOver, and other values leave the dialog
// closed.
void TaskView::show(int mode) {
    layer.remove();
    const auto& task = playerData.current_task_info;
    if (mode == 2 || (mode == 1 && task && task->next_id != TaskInfo::tutorialOver))
        open(currentPage);
}

void TaskView::open(Page page) {
    currentPage = page;
    layer.remove();
    layer = kit.modalLayer(parent);
    layer.addImage("res/ui/task_commander.png", {commanderX, systemInfo.actualArea().bottom()}, commanderSize,
                   anchor::bottom);
    layer.addImage("res/ui/planet_info.png", frameAt, frameSize);
    // The detail page belongs to the list, so its corner button leads back there instead of
    // closing the dialog.
    if (page == Page::dailyDetail)
        kit.button(layer, button::backArrow, closeAt, [this] { open(Page::dailyList); });
    else
        kit.button(layer, button::smallClose, closeAt, [this] { destroy(); });

    // Without a current task the pages get a default TaskInfo. The daily pages do not use it.
    const TaskInfo task = playerData.current_task_info.value_or(TaskInfo());
    const auto daily = playerData.daily_task_info.find(current_daily_task_id);
    switch (page) {
    case Page::introduction: return drawIntroduction(task);
    case Page::todos: return drawTodos(task);
    case Page::completion: return drawCompletion(task);
    case Page::dailyList: return drawDailyList();
    case Page::dailyDetail:
        // The chosen mission may be gone from playerData by now. Falling back to the list cannot
        // loop, because that page does not depend on the id.
        return daily == playerData.daily_task_info.end() ? open(Page::dailyList)
                                                         : drawDailyDetail(daily->second);
    }
}

void TaskView::destroy() {
    layer.remove();
    reset();
}

void TaskView::drawTitle(const std::string& title) {
    DisplayUtil::addFittedText(layer, title, titleAt, titleStyle, titleWidth);
}

void TaskView::drawStory(const std::string& text, Rect area) {
    layer.addScrollView(area).content().addText(text, {}, storyStyle.wrapped(area.width - 8));
}

// Returns the height used, gap included, for the caller to place the next entry. A text lower than
// the 24 high mark still takes 28.
double TaskView::drawTodo(const Group& list, Point at, const std::string& text, bool done) {
    list.addImage(markPicture(done), at, markSize, anchor::topLeft);
    const TextStyle style = storyStyle.wrapped(width - todoIndent - 8);
    const Text line = list.addText(text, at + Point{todoIndent, 1}, done ? style.colored(doneColor) : style);
    return std::max(line.height(), markSize.height) + todoGap;
}

void TaskView::drawRewards(const UnitCounts& rewards) {
    layer.addImage("res/ui/require_resource_panel_bg.png", rewardsArea);
    layer.addText(withColon(lang, lang.word_rewards), rewardsHeadingAt, headingStyle.sized(15));
    // Two separate cursors, one per row. Each moves right only when something is drawn in its own
    // row, so the order of the ids does not matter.
    Point resources{rewardsHeadingAt.x, firstRewardRowY}, others{rewardsHeadingAt.x, secondRewardRowY};
    for (const auto& [id, amount] : rewards) {
        Point& at = isResource(id) ? resources : others;
        std::string text = std::to_string(amount);
        if (const std::string icon = g_getItemImgSrc(id); !icon.empty()) {
            layer.addImage(icon, at, rewardIconSize, anchor::left);
            at.x += rewardIconSize.width + 4;
        } else if (id > MAX_TECH_ID && id < MAX_SHIPS_ID) {
            text = labelled(lang, lang.unit(id).name, "+" + text);
        } else {
            continue;
        }
        // The text may use what is left of the row up to x 720. An icon item in first place starts
        // at 266, its amount at 298; if that is 50 wide, the next item starts at 370.
        at.x +=
            DisplayUtil::addFittedText(layer, text, at, rewardStyle, left + width - at.x).width() + rewardGap;
    }
}

void TaskView::drawIntroduction(const TaskInfo& task) {
    drawTitle(task.title);
    drawStory(task.desc, introductionArea);
    kit.button(layer, button::step, nextAt, lang.phrase_next_step, [this] { open(Page::todos); });
}

void TaskView::drawTodos(const TaskInfo& task) {
    drawTitle(task.title);
    const Group list = layer.addScrollView(todoArea).content();
    // Counted while the entries are drawn, which is why the heading with its "(1/3)" comes after
    // the loop although it stands above the list.
    int number = 0, done = 0;
    double y = 0;
    for (const auto& [id, todo] : task.todos) {
        done += todo.status == TaskTodo::done;
        y += drawTodo(list, {0, y}, std::to_string(++number) + ". " + todo.desc,
                      todo.status == TaskTodo::done);
    }
    layer.addText(
        labelled(lang, lang.word_todo, "(" + std::to_string(done) + "/" + std::to_string(number) + ")"),
        {left, headingY}, headingStyle);
    drawHintSwitch(task.id);
    drawRewards(task.rewards);

    kit.button(layer, button::step, previousAt, lang.phrase_prev_step, [this] { open(Page::introduction); });
    if (task.task_status == 1)
        kit.button(layer, button::step, nextAt, lang.phrase_next_step, [this] { open(Page::completion); });
    else
        kit.button(layer, button::step, nextAt, lang.word_proceed, [this] { layer.remove(); });
    pointAtNext(task.id);
}

void TaskView::drawCompletion(const TaskInfo& task) {
    drawTitle(lang.word_congratulation);
    DisplayUtil::addFittedText(layer, fillIn(lang.phrase_task_finished, task.title), {left, headingY},
                               headingStyle, width);
    drawStory(task.conclusion, conclusionArea);
    drawRewards(task.rewards);
    kit.button(layer, button::step, previousAt, lang.phrase_prev_step, [this] { open(Page::todos); });
    // The id is copied because task is a local of open and is gone when the button is pressed.
    kit.button(layer, button::golden, nextAt, lang.word_ok, [this, id = task.id] {
        confirm(id);
        reportProgress(id);
    });
    if (task.id == 1)
        kit.hintView.show(layer, HintKey::TUTORIAL_1_OK_HINT);
}

void TaskView::drawDailyList() {
    drawTitle(lang.phrase_daily_mission);
    Point at = firstDailyRowAt;
    for (const auto& [id, daily] : playerData.daily_task_info) {
        const std::string name = game.units.DAILY_MISSION_NAMES(id);
        // A mission without a name is left out before the y step, so the list has no hole. The
        // rows stand at y 162, 238, 314 and so on.
        if (name.empty())
            continue;
        const Button row = kit.button(layer, dailyRow, at, name, [this, id = id] {
            // The id has to be stored before open, which uses it to look the mission up.
            current_daily_task_id = id;
            open(Page::dailyDetail);
        });
        row.layer().addImage(markPicture(daily.finished), dailyMarkOffset);
        at.y += dailyRowGap;
    }
}

void TaskView::drawDailyDetail(const DailyTaskInfo& daily) {
    const int id = current_daily_task_id;
    drawTitle(game.units.DAILY_MISSION_NAMES(id));
    layer.addText(withColon(lang, lang.word_todo), {left, headingY}, headingStyle);
    drawTodo(layer, todoArea.origin(),
             fillIn(game.units.DAILY_MISSION_TODOS(id), daily.todo) + std::to_string(daily.progress) + "/" +
                 std::to_string(daily.todo),
             daily.finished);
    drawRewards(daily.rewards);
    kit.button(layer, button::golden.sized({190, 42}), claimAt, lang.word_complete_mission,
               [this, id] { confirm(id); })
        .setEnabled(daily.finished && !daily.confirmed);
}

void TaskView::drawHintSwitch(int taskId) {
    layer.addText("Hint", hintLabelAt, type::medium(16, COLOR_LIGHT_BLUE, anchor::right));
    // Made with an empty action, because the real one needs the button itself to change its
    // picture, and that exists only after this call.
    const Button hintStatusCheckbox = kit.pictureButton(
        layer, hintBoxPicture(playerData.getTutorialHintStatus()), {.size = {34, 34}}, hintBoxAt, {});
    hintStatusCheckbox.onRelease([this, hintStatusCheckbox, taskId] {
        hintStatusCheckboxCallback(taskId);
        // The picture is read back from playerData instead of being flipped, so it shows the
        // status that is held there.
        hintStatusCheckbox.replaceImg(hintBoxPicture(playerData.getTutorialHintStatus()));
    });
}

void TaskView::hintStatusCheckboxCallback(int taskId) {
    const bool on = !playerData.getTutorialHintStatus();
    // A failed save is reported in a toast, and the rest still follows the new choice. saved.error
    // is read only in the failing case.
    if (const SaveResult saved = playerData.setTutorialHintStatus(on); !saved)
        kit.toolsView.showToastMsg(fillIn(lang.phrase_sorry_because, *saved.error));
    if (!on)
        return kit.hintView.hide();
    pointAtNext(taskId);
    game.screens.mainView->showBuildings();
}

// The arrow to the next button is for the first two tasks alone. For later ones the call does
// nothing.
void TaskView::pointAtNext(int taskId) {
    if (taskId == 1 || taskId == 2)
        kit.hintView.show(layer, HintKey::TUTORIAL_1_NEXT_HINT);
}

// Serves tasks and daily missions alike. The page is set back without a redraw, so that the next
// show starts at an introduction and not at the page just finished.
void TaskView::confirm(int taskId) {
    // The dialog stays as it is until the answer closes it.
    currentPage = Page::introduction;
    playerData.showWaitingCursor();
    user.taskConfirm(taskId);
}

// Runs when OK is pressed on the completion page, without waiting for an answer. Daily missions do
// not come through here, so their ids cannot be mistaken for these task numbers. Tasks not named
// below report nothing.
void TaskView::reportProgress(int taskId) {
    if (taskId == 1) {
        game.appsFlyer.traceEvent("af_complete_registration");
        game.facebook.logEvent("fb_mobile_complete_registration", {}, {{"fb_registration_method", "task1"}});
        Firebase::logEvent("login", {{"method", "task1"}});
    } else if (taskId == 6 || taskId == 14) {
        // Sends the number twice, in the name and as the value: task 6 becomes "task-6" with 6.
        game.appsFlyer.traceEvent("task-" + std::to_string(taskId), taskId);
    } else if (taskId == 18) {
        game.appsFlyer.traceEvent("af_tutorial_completion", taskId);
        game.facebook.logEvent("fb_mobile_tutorial_completion", {},
                               {{"fb_success", "1"}, {"fb_content_id", "18"}});
        Firebase::logEvent("tutorial_complete", {});
    }
}

} // namespace vantrel
