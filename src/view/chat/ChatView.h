#pragma once

#include "model/screens/IChatView.h"
#include "view/chat/ChatList.h"
#include "view/kit/Screen.h"

namespace vantrel {

struct ChatBlockEntry;
struct SaveResult;

/// The chat room: a tab for the chosen world channel and one for the alliance's, of which the visible
/// one is polled. ChatDialogs.cpp has what opens over it: a line's operations, the block list, the rules.
class ChatView final : public Screen, public IChatView {
public:
    explicit ChatView(Kit& kit) : Screen(kit) {}

    void show() override;
    bool isShowing() const override { return layer.exists(); }
    void loadLatestMsg(const std::vector<ChatMessage>& messages) override;
    std::int64_t lastWorldChatID() const override { return worldChatTexts.lastID(); }
    std::int64_t lastAllianceChatID() const override { return allianceChatTexts.lastID(); }
    void settleSentWord(bool delivered) override;
    void showTranslation(ChatKind kind, std::int64_t messageId, const std::string& text) override;
    void closeButtonCallback();
    void reset() override { closeButtonCallback(); }

private:
    void showChat();
    void tabCallback(int index, const Group& page);
    ChatList& listOf(ChatKind kind) { return kind == ChatKind::world ? worldChatTexts : allianceChatTexts; }
    /// Of the visible tab. Nothing when that is the alliance's and the player is in none.
    std::optional<Id> visibleChannel() const;
    void poll();

    void setWorldChannel(int id);
    void showWorldChannel();
    void showChatChannelList();
    void chooseWorldChannel(int id);

    void drawInput();
    void onInput(InputPhase phase);
    void setInput(std::string_view text);
    void send();

    /// The input is a native field, which would show through: it hides until `closeDialog`.
    void openDialog(const Group& opened);
    void closeDialog();
    void showChatOperation(const ChatLine& line);
    void mention(const std::string& name);
    void confirmBlock(const ChatLine& line);
    void showBlockList();
    void deleteBlockPlayer(const ChatBlockEntry& entry);
    void askAboutPlayer(const std::string& question, const std::string& name, Action onYes);
    /// Tells the player of a failure.
    bool blockListChanged(const SaveResult& result);
    void showRules();

    Group layer;
    Rect body;
    TabView tabview;
    ChatKind visibleKind = ChatKind::world;
    ChatList worldChatTexts{kit, ChatKind::world};
    ChatList allianceChatTexts{kit, ChatKind::alliance};
    TimerHandle pollTimer;

    int currentWorldChannelID = 0;
    Button channelButton;
    Text channelMark;
    Group channelList;

    Group inputLayer;
    TextField chatInputField;
    std::string lastSentWord;
    Group dialog;
};

} // namespace vantrel
