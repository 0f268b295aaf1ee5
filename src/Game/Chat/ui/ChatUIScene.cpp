/*
 * Shows the chat channels and private conversations and sends what the player types. Arriving
 * lines pass the filters of _AddMessage, wait in cached_infos, and move into the channel's list
 * controller once the page is active. chat_type is the shared state: it decides which list is on
 * display, whether a private line is accepted, which red point lights and how a text is sent.
 * Typed text and picked faces share one path, _OnClickButton_Send into _SendContent, where a
 * leading "$$#" branches off to _SendCommand. _Create has to run first, since it makes the
 * controllers, the clipper and the bus subscriptions that the rest relies on.
 */
#include "Game/Chat/ui/ChatUIScene.h"

#include <algorithm>
#include "Game/Chat/ChatScreens.h"

#include "Game/Chat/ChatCommand.h"
#include "Game/Chat/ChatPrivateProxy.h"
#include "Game/Chat/ChatProxy.h"
#include "Game/Chat/ChatText.h"
#include "Game/Chat/FacePackageConfig.h"
#include "Game/Chat/ui/ChatItems.h"
#include "Game/Chat/ui/ChatOSAController.h"
#include "Game/Common/GateUtils.h"
#include "Game/Common/PromptUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Friend/BlacklistProxy.h"
#include "Game/Friend/FriendProxy.h"
#include "Game/Lobby/DevConsole.h"
#include "Game/Lobby/GMCode.h"
#include "Game/Lobby/LobbyDialogStateManager.h"
#include "Game/Lobby/MainMenu.h"
#include "Game/Login/LoginStartup.h"
#include "Game/Player/PlayerScreens.h"
#include "Game/Player/User.h"
#include "Game/Player/widgets/UserInfoTopUITpl.h"
#include "engine/render/Image.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/CommonGlobalConfig.h"
#include "framework/core/LocalData.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/core/TextSplit.h"
#include "framework/core/TimeUtil.h"
#include "framework/net/GameService.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/InputFieldScaler.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"
#include "framework/ui/text/ShieldWordManager.h"
#include "framework/ui/widgets/ListAdapters.h"

namespace {

const Tavrel::ScreenClass<ChatUIScene> kScene{"Main/Chat/ChatUIScene"};
// Lets other code open this page by a ChatScreen value, without including this class.
const Tavrel::ScreenEntry<ChatScreen> kChatScreen{[](const ChatScreen& s) { ChatUIScene::Open(s.param); }};
// The comma expression exists for its side effect: AddCacheUI runs during static initialization,
// and the bool merely gives it a variable to initialize.
const bool kCached = (Tavrel::UIManager::instance().AddCacheUI<ChatUIScene>(), true);
const bool kLoginStep = LoginStartup::add("ChatUIScene.Initialize", [] { ChatUIScene::Initialize(); });

// The last branch of _SendCommand erases three characters per match, so a prefix of another length
// needs that number changed too.
constexpr std::string_view kCommandPrefix = "$$#";
// Anchored positions of the input bar. Opening the face package lifts the bar by 279 units, from
// 15 to 294, and leaves x alone.
constexpr glm::vec2 kInputOpen{-10, 294};
constexpr glm::vec2 kInputClosed{-10, 15};

using WidgetRefs::show;

// The channels whose red point is lit by an arriving line and put out by opening the channel.
// Private chat takes its red point from ChatPrivateProxy instead.
bool isPublic(ChatType type) { return type == ChatType::WORLD || type == ChatType::ZONE || type == ChatType::GUILD; }

// The features whose developer requests the chat runs itself, by the word after "$$#".
std::optional<std::string_view> featureWord(std::string_view piece) {
    // Matches by beginning, so "$$#guild_war_x 1" yields "guild_war". The piece must already start
    // with the prefix, because substr throws when the piece is shorter than three characters. The
    // returned view points to a literal and outlives the piece.
    for (std::string_view word : {"guild_war", "guild_apple", "guild_aspl", "country_war"})
        if (piece.substr(kCommandPrefix.size()).starts_with(word)) return word;
    return std::nullopt;
}

std::string upper(std::string text) {
    // The lambda takes unsigned char because toupper is undefined for negative values, which a
    // plain char of a UTF-8 byte can have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Receiver for developer replies and for the language confirmation. It belongs to no page, so
// those callbacks do not depend on the chat page's lifetime.
struct DevReply : engine::Object {
    void onResult(const bool& ok) { Prompt::autoAlert(Lang::get(ok ? "SUCCESS" : "FAIL")); }
};

DevReply& devReply() {
    static DevReply reply;
    return reply;
}

}  // namespace

// OnShowScene looks only at whether the parameter is empty: any text opens the private
// conversation, and no text lets the page choose a channel.
void ChatUIScene::Open(const std::string& param) {
    if (param.empty())
        Tavrel::SceneManager::instance().pushScene<ChatUIScene>();
    else
        Tavrel::SceneManager::instance().pushScene<ChatUIScene>(engine::Any(param));
}

void ChatUIScene::Initialize() {
    // A static handler without an owner object, added once here and not in OnShowScene, so a
    // fetched conversation can open the page even while it is hidden.
    ChatPrivateProxy::getInstance().OnGetPrivateMessageSucc.add({&ChatUIScene::_onGetPrivateMessage});
    // Made now, hidden, so that it is attached to the chat bus before the first histories arrive.
    Tavrel::UIManager::instance().LoadUI<ChatUIScene>();
}

// Both OnBind and OnAwake call _Create, so the setup does not depend on which comes first. The
// call that finds the binder set does the work, and a later one returns at the _created check.
void ChatUIScene::OnBind() {
    ChatUISceneGen::OnBind();
    _Create();
}

void ChatUIScene::OnAwake() {
    ChatUISceneGen::OnAwake();
    _Create();
}

void ChatUIScene::_Create() {
    if (_created || !_ui_binder) return;
    _created = true;
    for (ChatType type : {ChatType::ZONE, ChatType::GUILD, ChatType::WORLD, ChatType::PRIVATE, ChatType::LANGUAGE,
                          ChatType::PRIVATE_LIST})
        cached_infos[type];
    // LANGUAGE and PRIVATE_LIST get no controller, so code that asks for one must handle null.
    for (ChatType type : {ChatType::ZONE, ChatType::GUILD, ChatType::WORLD, ChatType::PRIVATE})
        if (engine::RecyclingList* list = listOf(type)) {
            auto* adapter = list->node()->getOrAddComponent<Tavrel::OSAVerticalDynamicSizeAdapter>();
            chat_controllers[type] = std::make_unique<ChatOSAController>(adapter);
        }
    if (c_touch_close_face_package) {
        auto* close = c_touch_close_face_package->node()->getOrAddComponent<engine::Button>();
        close->onClick.add({this, [this] { ShowFacePackage(false); }});
    }
    if (c_inputfield_message)
        input_field_scaler = c_inputfield_message->node()->getComponent<Tavrel::InputFieldScaler>().get();
    // The sizes as laid out are kept as a base. OnInputValueChange adds to them rather than to the
    // current size, so growth does not pile up over repeated edits.
    if (c_image_chatline1) chat_line_vector1 = c_image_chatline1->node()->sizeDelta();
    if (c_image_chatline2) chat_line_vector2 = c_image_chatline2->node()->sizeDelta();
    if (c_privateitemuitpl) private_chat_pool.SetTemplateObjectTemplate(c_privateitemuitpl->node());
    ui_effect_scroll_view.emplace(Tavrel::UiEffectLyaerMask::Scroll0);
    // The clipping root is the parent of the list's content, that is, the viewport.
    for (ChatType type : {ChatType::ZONE, ChatType::GUILD, ChatType::WORLD, ChatType::PRIVATE})
        if (engine::RecyclingList* list = listOf(type))
            if (engine::Node* content = list->content()) effect_root[type] = content->parent();
    // The private list has no RecyclingList to ask, so its viewport is reached from the item
    // template: the template's parent is the content, and the parent of that is the viewport.
    if (c_privateitemuitpl && c_privateitemuitpl->node()->parent())
        effect_root[ChatType::PRIVATE_LIST] = c_privateitemuitpl->node()->parent()->parent();
    // Subscribed after the controllers exist, because the handlers put lines into them.
    // OnHideScene leaves these two in place, which is how a hidden page keeps collecting.
    auto& bus = ChatProxy::Instance().observer();
    bus.attach(ObserverCode::GET_CHAT_MESSAGE, {this, &ChatUIScene::_OnGetMessage});
    bus.attach(ObserverCode::INIT_CHAT_MESSAGE, {this, &ChatUIScene::_OnInitChatMsg});
}

// Gives null for LANGUAGE, PRIVATE_LIST and NONE, and callers rely on that to skip types without a
// list.
engine::RecyclingList* ChatUIScene::listOf(ChatType type) const {
    switch (type) {
        case ChatType::WORLD:
            return c_scrollview_world.get();
        case ChatType::ZONE:
            return c_scrollview_zone.get();
        case ChatType::GUILD:
            return c_scrollview_guild.get();
        case ChatType::PRIVATE:
            return c_scrollview_private.get();
        default:
            return nullptr;
    }
}

// The open conversation and the list of conversations share one red point.
engine::Image* ChatUIScene::redPoint(ChatType type) const {
    switch (type) {
        case ChatType::WORLD:
            return c_image_red_point_world.get();
        case ChatType::ZONE:
            return c_image_red_point_zone.get();
        case ChatType::GUILD:
            return c_image_red_point_guild.get();
        case ChatType::PRIVATE:
        case ChatType::PRIVATE_LIST:
            return c_image_red_point_private.get();
        default:
            return nullptr;
    }
}

// Looks up with find because operator[] would insert an empty controller for an unknown type, and
// could not be used in a const method.
ChatOSAController* ChatUIScene::controller(ChatType type) const {
    auto found = chat_controllers.find(type);
    return found == chat_controllers.end() ? nullptr : found->second.get();
}

std::vector<PrivateItemUITpl*> ChatUIScene::privateItems() const { return private_chat_pool.GetActive(id()); }

void ChatUIScene::OnShowScene(const engine::Any& param) {
    ChatUISceneGen::OnShowScene(param);
    ShowFacePackage(false);
    InitCommonFacePackage();
    MainMenu::dock(c_mainmenu_slot, MainMenuHighLightPos::CHAT);
    if (auto* top = Tavrel::UIManager::instance().LoadUI<UserInfoTopUITpl>(); top && c_topinfo_slot)
        top->Show(c_topinfo_slot->node(), false, true);
    // These three are held only while the page is shown. OnHideScene must remove the same three,
    // or a second showing would add them again.
    auto& store = ChatPrivateProxy::getInstance();
    store.OnSendPrivateMessageSucc.add({this, &ChatUIScene::_onSendPrivateMessage});
    store.OnNotifyPrivateMessageSucc.add({this, &ChatUIScene::_onNotifyPrivateMessage});
    store.OnNotifyPrivateMessageNumSucc.add({this, &ChatUIScene::_onNotifyPrivateMessageNum});
    // Without a parameter, the first channel with a red point wins, in the order world, zone,
    // guild. With red points on zone and guild, zone opens; with none, world does.
    ChatType type = ChatType::WORLD;
    if (!param.empty()) {
        type = ChatType::PRIVATE;
    } else {
        for (ChatType channel : {ChatType::WORLD, ChatType::ZONE, ChatType::GUILD})
            if (ChatChannelProxy::of(channel)->RedPoint()) {
                type = channel;
                break;
            }
    }
    // _SetTabs moves the toggles without notifying, so the channel has to be shown by a call of
    // its own.
    _SetTabs(type);
    _ShowChat(type);
    // Runs after _ShowChat because chat_type must already name the open channel, whose red point
    // is kept off.
    _RefreshRedPoints();
    if (c_inputfield_message)
        c_inputfield_message->onValueChanged.add({this, [this](const std::string& text) { OnInputValueChange(text); }});
}

void ChatUIScene::OnHideScene() {
    ChatUISceneGen::OnHideScene();
    auto& store = ChatPrivateProxy::getInstance();
    store.OnSendPrivateMessageSucc.remove({this, &ChatUIScene::_onSendPrivateMessage});
    store.OnNotifyPrivateMessageSucc.remove({this, &ChatUIScene::_onNotifyPrivateMessage});
    store.OnNotifyPrivateMessageNumSucc.remove({this, &ChatUIScene::_onNotifyPrivateMessageNum});
    if (c_inputfield_message) c_inputfield_message->onValueChanged.removeAll();
    // NONE matches no list, so all four lists are hidden and no channel counts as the open one.
    // Public lines that arrive while the page is hidden therefore light their red points.
    _ShowChat(ChatType::NONE);
    // Returns the face cells to the pool; InitCommonFacePackage spawns them again at the next
    // showing.
    pool.Despawn(id());
}

// Sets the toggles silently, as a notification would run the click handlers and switch the channel
// a second time.
void ChatUIScene::_SetTabs(ChatType type) {
    const std::pair<engine::Toggle*, ChatType> tabs[] = {{c_toggle_world.get(), ChatType::WORLD},
                                                         {c_toggle_zone.get(), ChatType::ZONE},
                                                         {c_toggle_guild.get(), ChatType::GUILD},
                                                         {c_toggle_private.get(), ChatType::PRIVATE}};
    // The list of conversations lies under the private tab, so that tab stays lit for both.
    const ChatType tab = type == ChatType::PRIVATE_LIST ? ChatType::PRIVATE : type;
    for (auto [toggle, channel] : tabs)
        if (toggle) toggle->setIsOnWithoutNotify(channel == tab);
}

void ChatUIScene::_RefreshRedPoints() {
    for (ChatType channel : {ChatType::WORLD, ChatType::ZONE, ChatType::GUILD})
        if (engine::Image* dot = redPoint(channel))
            dot->node()->setActive(channel != chat_type && ChatChannelProxy::of(channel)->RedPoint());
    if (engine::Image* dot = redPoint(ChatType::PRIVATE))
        dot->node()->setActive(ChatPrivateProxy::getInstance().IsHaveRed());
}

// Goes straight into the channel's list and scrolls to its end, without the filters of
// _AddMessage. In a channel with a controller the line is added even while the page is hidden.
void ChatUIScene::SendSystemMsg(ChatType type, const std::string& text) {
    ChatViewInfoPtr line = ChatViewInfo::CreateSystem(text);
    if (ChatOSAController* list = controller(type))
        list->AddChatMessage(line, true);
    else
        cached_infos[type].push_back(line);  // a channel without a list keeps its lines
}

// Makes one channel the open one. chat_type is set first because the steps below, _AddMessage and
// both flushes compare against it.
void ChatUIScene::_ShowChat(ChatType type) {
    chat_type = type;
    // The tip is added once in the page's lifetime, on the first visit to the language channel.
    if (type == ChatType::LANGUAGE && !sys_warning) {
        sys_warning = true;
        SendSystemMsg(ChatType::LANGUAGE, Lang::get("CHAT_TIPS"));
    }
    show(c_img_siliaoliebiao, false);
    show(c_below_chatinput, true);
    show(c_text_empty, false);
    _ShowPanel(type);
    _ResetLocalData(type);
    // A conversation is rebuilt at each opening: leftover lines are dropped, the whole ChatList is
    // replayed through _AddMessage, and a single flush replaces the list's content. _AddMessage
    // would discard these lines if chat_type were not PRIVATE yet.
    if (type == ChatType::PRIVATE) {
        cached_infos[ChatType::PRIVATE].clear();
        for (const ChatInfoPtr& info : ChatPrivateProxy::getInstance().ChatList) _AddMessage(info, false);
        _CheckCachedPrivateMessage(true);
    } else {
        _CheckCachedMessage(type, false);
    }
    // Movement is stopped before the jump, so that scrolling still under way does not carry the
    // list off its end.
    if (ChatOSAController* list = controller(type)) {
        list->StopMovement();
        list->Move2End();
    }
    // Decided last, when the pending lines are already in the list and its count is final.
    if (isPublic(type) || type == ChatType::PRIVATE) {
        ChatOSAController* list = controller(type);
        show(c_text_empty, !list || list->count() == 0);
    }
}

// Hides every list before showing one, so a type without a list leaves them all hidden.
void ChatUIScene::_ShowPanel(ChatType type) {
    for (ChatType channel : {ChatType::WORLD, ChatType::ZONE, ChatType::GUILD, ChatType::PRIVATE})
        if (engine::RecyclingList* list = listOf(channel)) list->node()->setActive(false);
    if (engine::RecyclingList* list = listOf(type)) {
        list->node()->setActive(true);
        _ShowEffectClipper(type);
    }
    // Opening a public channel puts out its red point. The private one is left alone here and
    // follows the store in _RefreshRedPoints.
    if (isPublic(type))
        if (engine::Image* dot = redPoint(type)) dot->node()->setActive(false);
}

// A type without a known root leaves the clipper where it was.
void ChatUIScene::_ShowEffectClipper(ChatType type) {
    auto root = effect_root.find(type);
    if (ui_effect_scroll_view && root != effect_root.end() && root->second)
        ui_effect_scroll_view->Show(root->second.get());
}

void ChatUIScene::_ShowChatPrivateNum() {
    show(c_text_empty, false);
    for (ChatType channel : {ChatType::WORLD, ChatType::ZONE, ChatType::GUILD, ChatType::PRIVATE})
        if (engine::RecyclingList* list = listOf(channel)) list->node()->setActive(false);
    show(c_img_siliaoliebiao, true);
    show(c_below_chatinput, false);
    ShowFacePackage(false);
    // From here on _AddMessage drops private lines, since no conversation is open;
    // _onNotifyPrivateMessageNum redraws the summaries while this type is set.
    chat_type = ChatType::PRIVATE_LIST;
    _ShowEffectClipper(ChatType::PRIVATE_LIST);
    ShowPrivateChatNums(ChatPrivateProxy::getInstance().GetPrivateMessage());
}

void ChatUIScene::ShowPrivateChatNums(const std::vector<ProtoMessage::MsgChatPrivateMessageNumModel>& summaries) {
    // The old items go back to the pool first, so every call redraws the full list instead of
    // appending to it.
    private_chat_pool.Despawn(id());
    engine::Node* parent = c_privateitemuitpl ? c_privateitemuitpl->node()->parent() : nullptr;
    for (const auto& summary : summaries)
        if (PrivateItemUITpl* item = private_chat_pool.Spawn(parent, id())) item->ShowInfo(summary);
    show(c_text_empty_siliao, summaries.empty());
}

// Types for which ChatChannelProxy has no holder are skipped.
void ChatUIScene::_ResetLocalData(ChatType type) {
    if (ChatChannelProxy* holder = ChatChannelProxy::of(type)) holder->setInfoLocalData();
}

// Entry point for every player line. init marks a line replayed from a channel's history: such a
// line passes the language check and lights no red point.
void ChatUIScene::_AddMessage(const ChatInfoPtr& info, bool init) {
    if (!info) return;
    // A line without a sender id, or with an empty one, cannot be matched to the blacklist and is
    // let through.
    if (info->uid && !info->uid->empty() && BlacklistProxy::getInstance().InBlacklist(*info->uid)) return;
    if (!init && info->chat_type == ChatType::LANGUAGE &&
        info->language_channel != ChatChannelProxy::Language().LanguageChannel())
        return;
    // A line for the open channel renews that channel's local data at once. A live line for
    // another public channel lights its red point instead.
    if (info->chat_type == chat_type)
        _ResetLocalData(info->chat_type);
    else if (!init && isPublic(info->chat_type))
        if (engine::Image* dot = redPoint(info->chat_type)) dot->node()->setActive(true);
    // Nothing is lost by dropping the line here: opening a conversation replays the store's
    // ChatList.
    if (info->chat_type == ChatType::PRIVATE && chat_type != ChatType::PRIVATE) return;
    // The line is queued even when its list is on display, so lines collected earlier go in ahead
    // of it and arrival order is kept.
    cached_infos[info->chat_type].push_back(ChatViewInfo::CreateMessage(info));
    // Private lines wait for their own flush (the conversation's replay, or the send and push handlers).
    _CheckCachedMessage(info->chat_type, info->if_self);
}

// Moves a channel's pending lines into its list. While the page is inactive it returns early and
// the lines stay pending until _ShowChat or a later line flushes them.
void ChatUIScene::_CheckCachedMessage(ChatType type, bool move_to_end) {
    if (type == ChatType::PRIVATE || !node()->activeInHierarchy()) return;
    ChatOSAController* list = controller(type);
    // A channel without a list (the language channel) keeps its lines pending.
    if (!list) return;
    auto& pending = cached_infos[type];
    if (pending.empty()) return;
    // A vector that was moved from has an unspecified content, so it is cleared to be surely empty
    // for the next lines.
    list->AddChatMessages(std::move(pending), move_to_end);
    pending.clear();
    // The empty notice belongs to the open channel; a flush for another channel must not touch it.
    if (type == chat_type) show(c_text_empty, list->count() == 0);
}

// With replace the list is emptied first, as when a conversation opens; without it the pending
// lines are appended. The flush always scrolls to the end.
void ChatUIScene::_CheckCachedPrivateMessage(bool replace) {
    if (chat_type != ChatType::PRIVATE || !node()->activeInHierarchy()) return;
    ChatOSAController* list = controller(ChatType::PRIVATE);
    if (!list) return;
    if (replace) list->ClearMessage();
    auto& pending = cached_infos[ChatType::PRIVATE];
    if (!pending.empty()) {
        list->AddChatMessages(std::move(pending), true);
        pending.clear();
    }
    show(c_text_empty, list->count() == 0);
}

// One notification may stand for several lines, so the queue is drained until it returns null.
void ChatUIScene::_OnGetMessage(const engine::Any&) {
    while (ChatInfoPtr info = ChatProxy::Instance().getChatMessage()) _AddMessage(info, false);
}

void ChatUIScene::_OnInitChatMsg(const engine::Any& arg) {
    // The argument names the channel whose history has arrived; anything other than a ChatType is
    // ignored.
    const ChatType* type = arg.tryGet<ChatType>();
    if (!type) return;
    // Iterates over a copy because _AddMessage calls back into the channel holder, and a change to
    // its list would invalidate the loop.
    if (ChatChannelProxy* holder = ChatChannelProxy::of(*type))
        for (const ChatInfoPtr& info : std::vector<ChatInfoPtr>(holder->ChatList())) _AddMessage(info, true);
}

void ChatUIScene::_onSendPrivateMessage() {
    const auto& list = ChatPrivateProxy::getInstance().ChatList;
    // Takes just the newest entry of the store, so it counts on being called once for each added
    // line. Incoming messages share this path through _onNotifyPrivateMessage.
    if (!list.empty()) _AddMessage(list.back(), false);
    _CheckCachedPrivateMessage(false);
}

void ChatUIScene::_onNotifyPrivateMessage() { _onSendPrivateMessage(); }

void ChatUIScene::_onNotifyPrivateMessageNum() {
    if (chat_type == ChatType::PRIVATE_LIST) ShowPrivateChatNums(ChatPrivateProxy::getInstance().GetPrivateMessage());
    _RefreshRedPoints();
}

void ChatUIScene::_onGetPrivateMessage() {
    auto* scene = Tavrel::UIManager::instance().GetUI<ChatUIScene>();
    // An active page switches in place. Otherwise the popups are closed and the page is pushed,
    // with the number as a non-empty parameter that leads OnShowScene to the private conversation.
    if (scene && scene->node()->activeInHierarchy()) {
        scene->_SetTabs(ChatType::PRIVATE);
        scene->_ShowChat(ChatType::PRIVATE);
        return;
    }
    Tavrel::PopUpManager::instance().RemoveAllPopUp();
    Open(std::to_string(static_cast<int>(ChatType::PRIVATE)));
}

void ChatUIScene::_OnClickToggle_world(bool on) {
    // Off events are ignored in all four tab handlers, so only the tab being turned on switches
    // the page.
    if (!on) return;
    ChatUISceneGen::_OnClickToggle_world(on);
    _ShowChat(ChatType::WORLD);
}

void ChatUIScene::_OnClickToggle_zone(bool on) {
    if (!on) return;
    ChatUISceneGen::_OnClickToggle_zone(on);
    _ShowChat(ChatType::ZONE);
}

void ChatUIScene::_OnClickToggle_guild(bool on) {
    if (!on) return;
    ChatUISceneGen::_OnClickToggle_guild(on);
    _ShowChat(ChatType::GUILD);
}

void ChatUIScene::_OnClickToggle_private(bool on) {
    if (!on) return;
    ChatUISceneGen::_OnClickToggle_private(on);
    // The tab leads to the list of conversations; a conversation itself opens when its messages
    // have been fetched.
    _ShowChatPrivateNum();
}

// Grows both input backgrounds with the text. With a base height of 60 and an added height of 30
// they become 90, and return to 60 when the added height falls to 0. The scaler must see the new
// text before GetAddHeight is read.
void ChatUIScene::OnInputValueChange(const std::string& text) {
    if (!input_field_scaler) return;
    input_field_scaler->OnValueChanged(text);
    const float added = input_field_scaler->GetAddHeight();
    if (c_image_chatline1) c_image_chatline1->node()->setSizeDelta(chat_line_vector1 + glm::vec2(0, added));
    if (c_image_chatline2) c_image_chatline2->node()->setSizeDelta(chat_line_vector2 + glm::vec2(0, added));
}

void ChatUIScene::SetInputMessage(const std::string& text) {
    if (c_inputfield_message) c_inputfield_message->setText(text);
}

// The two backgrounds take turns: the first shows while the package is closed, the second while it
// is open. _face_open is what the expression button toggles.
void ChatUIScene::ShowFacePackage(bool open) {
    _face_open = open;
    show(c_image_chatline1, !open);
    show(c_image_chatline2, open);
    show(c_scrollview_facepackage, open);
    show(c_touch_close_face_package, open);
    if (c_chat_input) c_chat_input->node()->setAnchoredPosition(open ? kInputOpen : kInputClosed);
}

void ChatUIScene::_OnClickButton_Expression() {
    ChatUISceneGen::_OnClickButton_Expression();
    ShowFacePackage(!_face_open);
}

void ChatUIScene::InitCommonFacePackage() {
    if (!c_faceitemuitpl || !c_content_item) return;
    if (!pool.GetTemplateSceneObject()) pool.SetTemplateObjectTemplate(c_faceitemuitpl->node());
    // Called at every showing, so the earlier cells are returned first; otherwise each face would
    // appear again.
    pool.Despawn(id());
    for (const auto& [fid, row] : FacePackageConfig::ConfigMap()) {
        if (row->is_common != 1) continue;
        // One cell for each image of a row; clicking it sends the image's name as the message
        // content.
        for (const std::string& image : row->images())
            if (FaceItemUITpl* item = pool.Spawn(c_content_item->node(), id()))
                item->SetContent(image, [this](const std::string& name) { SendFaceImage(name); });
    }
}

void ChatUIScene::SendFaceImage(const std::string& image_name) {
    const int32_t now = Tavrel::TimeUtil::now();
    // A last_send_time of 0 means no face was sent yet. After a send at 100, one at 102 is refused
    // and one at 103 goes through.
    if (last_send_time >= 1 && now - last_send_time <= 2) {
        Prompt::autoAlert(Lang::get("SEND_FACE_IMAGE_QUICK"));
        return;
    }
    // Stored before the send, so an attempt that _SendContent refuses also starts the wait.
    last_send_time = now;
    // While this is set, _OnClickButton_Send takes it instead of the typed text.
    show_face_image = image_name;
    _OnClickButton_Send();
    // A refused face is not kept for the next send.
    show_face_image.reset();
}

void ChatUIScene::_OnClickButton_Send() {
    ChatUISceneGen::_OnClickButton_Send();
    const std::string content =
        ChatText::trim(show_face_image ? *show_face_image : (c_inputfield_message ? c_inputfield_message->text() : ""));
    if (content.empty()) return;
    // On a refusal the typed text and the face package stay as they are, so the player can correct
    // and retry.
    if (!_SendContent(content)) return;
    if (c_inputfield_message) c_inputfield_message->setText("");
    show_face_image.reset();
    ShowFacePackage(false);
}

// The checks and the send of one content; false when it stops before anything goes, keeping the input.
bool ChatUIScene::_SendContent(const std::string& content) {
    auto& shield = Tavrel::ShieldWordManager::getInstance();
    // Reading content[0] relies on the caller having turned away empty text. A text such as
    // "#hello", without the full prefix, stops here without being sent.
    if (content[0] == '#' || content[0] == '$') {
        if (!shield.CheckStringValid(content)) {
            Prompt::autoAlert(Lang::get("CONTENT_CONTAIN_SHIELD_WORD"));
            return false;
        }
        if (!content.starts_with(kCommandPrefix)) return false;
        // One input can hold several commands, separated by carriage returns. Newlines are removed
        // first, so "$$#a\r\n$$#b" is split into "$$#a" and "$$#b".
        std::string commands = content;
        std::erase(commands, '\n');
        for (const std::string& piece : Tavrel::splitText(commands, '\r')) _SendCommand(piece);
        return true;
    }
    const auto& global = Tavrel::CommonGlobalConfig::Instance();
    // Both limits are inclusive: a text of exactly CHAT_LIMIT units passes. "a\nb" counts as two
    // lines.
    if (static_cast<int64_t>(ChatText::units(content)) > global.CHAT_LIMIT ||
        static_cast<int64_t>(Tavrel::splitText(content, '\n').size()) > global.CHAT_LINE_LIMIT) {
        Prompt::autoAlert(Lang::get("CHAT_LIMIT"));
        return false;
    }
    // The guild case only checks membership and then leaves the switch for the shared send below;
    // the private and language cases send for themselves and return.
    switch (chat_type) {
        case ChatType::GUILD:
            if (!Utils::CheckInGuildAndPrompt()) return false;
            break;
        // Private text is checked for banned words here, before the request, and the partner must
        // still be a friend at the time of sending.
        case ChatType::PRIVATE: {
            if (!shield.CheckStringValid(content)) {
                Prompt::autoAlert(Lang::get("CONTENT_CONTAIN_SHIELD_WORD"));
                return false;
            }
            const std::string& partner = ChatPrivateProxy::getInstance().UserPrivateInfo.uid();
            if (!FriendProxy::getInstance().ContainFriend(partner)) {
                Prompt::autoAlert(Lang::get("FRIEND_NOT_TIPS"));
                return false;
            }
            ChatPrivateCommand::SendPrivateMessage(partner, content);
            return true;
        }
        case ChatType::LANGUAGE:
            // The language channel's name travels in front of the text, separated by a colon.
            ChatCommand::sendMessage(chat_type, ChatChannelProxy::Language().LanguageChannel() + ":" + content, true);
            return true;
        default:
            break;
    }
    // A public text with a banned word is refused by the request and toasts there; the input still empties.
    ChatCommand::sendMessage(chat_type, content, true);
    return true;
}

void ChatUIScene::_PostDev(const std::string& command) {
    GameService::HttpPost<bool>("lobby/out/dev", {{"command", command}, {"uid", User::uid}},
                                {&devReply(), &DevReply::onResult}, {}, true, false, true);
}

// Runs one command. The branches are tried in order, so a console command, while the console is
// on, takes precedence over those listed below it.
void ChatUIScene::_SendCommand(const std::string& piece) {
    if (!piece.starts_with(kCommandPrefix)) return;
    std::vector<std::string> words = Tavrel::splitText(piece, ' ');
    // A missing argument reads as an empty string, so the branches can ask for words without
    // checking the count.
    auto word = [&](size_t i) { return i < words.size() ? words[i] : std::string(); };
    auto starts = [&](std::string_view prefix) { return piece.starts_with(prefix); };
    // The trailing space is part of the match, so a longer word that merely begins with "lang"
    // falls through to the later branches.
    if (starts("$$#lang ")) {
        if (words.size() < 2) return;
        const std::string name = upper(words[1]);
        bool known = false;
        // The typed name is compared in upper case with every known language name, so its case
        // does not matter but its spelling does.
        for (int i = 0; i < kLanguageCount; ++i) known = known || languageName(static_cast<LanguageType>(i)) == name;
        if (!known) return Prompt::autoAlert("命令格式错误!");
        Prompt::OKCancel options;
        // The language is stored only on confirmation, followed by the exit. The name is captured
        // by value because the dialog is answered after this function has returned.
        options.ok_click_callback = {&devReply(), [name] {
                                         Tavrel::LocalData::getInstance().setString(std::string(LangBase::LANG_KEY),
                                                                                    name);
                                         Utils::AccountChangeExitGame();
                                     }};
        Prompt::alertOKCancel(Lang::format("LANG_CONFIRM", Lang::get(name)), options);
    } else if (DevConsole::Instance().enabled() && DevConsole::Instance().Run(piece)) {
        // A command of the console, the features' own among them.
    } else if (starts("$$#client_user_level")) {
        User::changeLevel(word(1));
    } else if (auto feature = featureWord(piece)) {
        // The guild events' and the country war's own developer requests take a command word; without one,
        // nothing is sent.
        if (words.size() >= 2) GMCode::RunWordCommand(*feature, words[1], word(2));
    } else if (starts("$$#uwa")) {
        // Flips the stored flag, where unset counts as 0 and any value other than 0 becomes 0, and
        // then quits the application.
        engine::PlayerPrefs::setInt("UWA", engine::PlayerPrefs::getInt("UWA", 0) == 0 ? 1 : 0);
        Tavrel::uiHost().quitApplication();
    } else if (starts("$$#wenjuan")) {
    } else if (starts("$$#cqtpa_bjldk_cymeqs")) {
        LobbyDialogStateManager::Instance().ResetState();
        Prompt::autoAlert("succ");
    } else if (starts("$$#clear local data")) {
        Tavrel::LocalData::getInstance().clearData();
        Prompt::autoAlert("succ");
    } else {
        // An unrecognized command goes to the server with every occurrence of the prefix removed:
        // "$$#add $$#gold 5" is posted as "add gold 5". Each search starts from the beginning, so
        // a prefix formed by an earlier removal is caught as well.
        std::string command = piece;
        for (size_t at; (at = command.find(kCommandPrefix)) != std::string::npos;) command.erase(at, 3);
        _PostDev(command);
    }
}

void ChatUIScene::_OnClickButton_return() {
    ChatUISceneGen::_OnClickButton_return();
    // From an open conversation the button goes back to the list of conversations; from anywhere
    // else it leaves the page.
    if (chat_type == ChatType::PRIVATE) {
        _SetTabs(ChatType::PRIVATE_LIST);
        _ShowChatPrivateNum();
        return;
    }
    Tavrel::SceneManager::instance().popScene();
}

void ChatUIScene::_OnClickButton_Voice() {
    ChatUISceneGen::_OnClickButton_Voice();
    Tavrel::openScreen(ChangeAvatarScreen{});
}

void ChatUIScene::_OnClickButton_close() { Tavrel::uiHost().postSound("btn_close", node()); }
