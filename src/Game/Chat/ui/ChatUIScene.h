#pragma once
// The chat page of the main menu: the world, zone and guild channels, the list of private conversations and
// one open conversation; text and faces typed here go to the chat requests. The page is cached for the whole
// process and made hidden at login, so it collects lines while hidden: into its lists while open, into pending
// lists while hidden. A text beginning with "$$#" is run as a developer command instead of being sent.
//
//   ChatUIScene::Open();                 // the main menu's chat button
//   ChatPrivateCommand::GetPrivateMessage(uid);   // its reply opens that conversation here

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChatUISceneGen.h"
#include "CommonProtocol.pb.h"
#include "Game/Chat/ChatViewInfo.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"
#include "framework/ui/effects/UIEffects.h"
#include "glm/vec2.hpp"

class ChatOSAController;
class PrivateItemUITpl;
class FaceItemUITpl;
namespace Tavrel {
class InputFieldScaler;
}

class ChatUIScene : public UICodeGenerate::ChatUISceneGen {
  public:
    static void Open(const std::string& param = {});
    // Opens fetched conversations here from login on, and makes the hidden page so that it hears every line.
    static void Initialize();

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

    void ShowFacePackage(bool open);
    void InitCommonFacePackage();
    void SendFaceImage(const std::string& image_name);
    void SendSystemMsg(ChatType type, const std::string& text);
    void SetInputMessage(const std::string& text);
    void OnInputValueChange(const std::string& text);
    void ShowPrivateChatNums(const std::vector<ProtoMessage::MsgChatPrivateMessageNumModel>& summaries);

    // For tests and samples.
    ChatType chatType() const { return chat_type; }
    // The clipper's image, under the viewport of the list on display (none before the screen is made).
    engine::Node* effectClipper() const { return ui_effect_scroll_view ? ui_effect_scroll_view->image() : nullptr; }
    ChatOSAController* controller(ChatType type) const;
    const std::vector<ChatViewInfoPtr>& pending(ChatType type) { return cached_infos[type]; }
    std::vector<PrivateItemUITpl*> privateItems() const;
    const std::optional<std::string>& pickedFace() const { return show_face_image; }

    // A developer command piece ("$$#..."): the console runs the commands it knows while it is on, the chat its
    // own few, and any other goes to the server.
    void _SendCommand(const std::string& piece);

  protected:
    void OnBind() override;
    void _OnClickToggle_world(bool on) override;
    void _OnClickToggle_zone(bool on) override;
    void _OnClickToggle_guild(bool on) override;
    void _OnClickToggle_private(bool on) override;
    void _OnClickButton_Send() override;
    void _OnClickButton_Expression() override;
    void _OnClickButton_return() override;
    void _OnClickButton_Voice() override;
    void _OnClickButton_close() override;

  private:
    void _Create();
    void _OnGetMessage(const engine::Any& = {});
    void _OnInitChatMsg(const engine::Any& arg = {});
    void _onSendPrivateMessage();
    void _onNotifyPrivateMessage();
    void _onNotifyPrivateMessageNum();
    static void _onGetPrivateMessage();

    void _ShowChat(ChatType type);
    void _ShowPanel(ChatType type);
    void _ShowChatPrivateNum();
    void _ResetLocalData(ChatType type);
    void _AddMessage(const ChatInfoPtr& info, bool init);
    void _CheckCachedMessage(ChatType type, bool move_to_end);
    void _CheckCachedPrivateMessage(bool replace);
    void _RefreshRedPoints();
    void _SetTabs(ChatType type);
    bool _SendContent(const std::string& content);
    void _PostDev(const std::string& command);
    engine::Image* redPoint(ChatType type) const;
    engine::RecyclingList* listOf(ChatType type) const;

    // Effects inside the list shown are clipped by its viewport: one clipper follows the list on display.
    void _ShowEffectClipper(ChatType type);

    bool _created = false;
    std::optional<Tavrel::UIEffectScrollViewCameraLightWeight> ui_effect_scroll_view;
    std::map<ChatType, engine::Ref<engine::Node>> effect_root;
    std::map<ChatType, std::unique_ptr<ChatOSAController>> chat_controllers;
    std::map<ChatType, std::vector<ChatViewInfoPtr>> cached_infos;
    ChatType chat_type = ChatType::NONE;
    Tavrel::SceneObjectPool<PrivateItemUITpl> private_chat_pool;
    Tavrel::SceneObjectPool<FaceItemUITpl> pool;
    engine::Ref<Tavrel::InputFieldScaler> input_field_scaler;
    glm::vec2 chat_line_vector1{0}, chat_line_vector2{0};
    bool sys_warning = false;
    std::optional<std::string> show_face_image;
    int32_t last_send_time = 0;
    bool _face_open = false;
};
