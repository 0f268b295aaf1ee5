#pragma once
// The event list: one entry per open event by sort_id, with its big picture, name, count-down, red dot and a
// way in. The list is built when the page shows; events that open or close meanwhile stay as they were.
//
//   EventUIScene::Open();

#include <optional>
#include <string>
#include <vector>

#include "EventProtocol.pb.h"
#include "EventUISceneGen.h"
#include "EventUITplGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

class EventUITpl : public engine::FreshCloneable<EventUITpl, UICodeGenerate::EventUITplGen> {
  public:
    static constexpr const char* kPictureFolder = "Assets/Textures/UIResources/Common/~pictures/Event/EventBig/";

    void SetContent(const ProtoMessage::MsgEventConfig& event);
    void UpdateRedDot();
    const std::optional<ProtoMessage::MsgEventConfig>& event() const { return _event; }

    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;

  protected:
    void _OnClickButton_enter() override;

  private:
    // The summon and hot-activity entries show no count-down.
    bool _CountsDown() const;
    void _OnSecondsUpdate();

    std::optional<ProtoMessage::MsgEventConfig> _event;
    bool _counting = false;
};

class EventUIScene : public UICodeGenerate::EventUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "Event/EventUIScene";

    // The parameter is not read: the list always shows every open event.
    static void Open(const std::string& param = {});

    void OnAwake() override;
    void OnDestroyed() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

    std::vector<EventUITpl*> entries() const;

  protected:
    void _OnClickButton_return() override;

  private:
    void _UpdateRedDot(const engine::Any& = {});
    void _Subscribe(bool on);

    std::vector<engine::Ref<EventUITpl>> _list_event_tpl;
    Tavrel::SceneObjectPool<EventUITpl> _pool;
};
