#pragma once

#include <string>

#include "model/screens/ITaskView.h"
#include "model/state/TaskRecords.h"
#include "view/kit/Screen.h"

namespace vantrel {

/// The commander's dialog: the current tutorial task in three pages, and the daily missions in two.
class TaskView final : public Screen, public ITaskView {
public:
    explicit TaskView(Kit& kit) : Screen(kit) {}

    void show(int mode = 0) override;
    void showDailyTask() override { open(Page::dailyList); }
    void reset() override { currentPage = Page::introduction; }

private:
    enum class Page { introduction, todos, completion, dailyList, dailyDetail };

    void open(Page page);
    void destroy();
    void drawTitle(const std::string& title);
    void drawStory(const std::string& text, Rect area);
    /// Gives its height.
    double drawTodo(const Group& list, Point at, const std::string& text, bool done);
    void drawRewards(const UnitCounts& rewards);

    void drawIntroduction(const TaskInfo& task);
    void drawTodos(const TaskInfo& task);
    void drawCompletion(const TaskInfo& task);
    void drawDailyList();
    void drawDailyDetail(const DailyTaskInfo& daily);

    void drawHintSwitch(int taskId);
    void hintStatusCheckboxCallback(int taskId);
    void pointAtNext(int taskId);
    void confirm(int taskId);
    void reportProgress(int taskId);

    Group layer;
    /// Outlasts a dialog that an answer or Proceed closes, so that it opens where it was.
    Page currentPage = Page::introduction;
    int current_daily_task_id = 0;
};

} // namespace vantrel
