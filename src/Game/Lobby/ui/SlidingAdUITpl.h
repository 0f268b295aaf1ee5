#pragma once
// The paged banner of the server events running now, on the lobby bar: one page per open event in sort order,
// a dot per page, a page further every few seconds, a red dot per page, and a tap that leads to the events.
// The bar creates it hidden; it must be filled again (UpdateInfo) after each show.

#include <memory>
#include <vector>

#include "Game/Lobby/LobbyEntries.h"
#include "SlidingAdItemUITplGen.h"
#include "SlidingAdToggleUITplGen.h"
#include "SlidingAdUITplGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

namespace Tavrel {
class SliderControl;
}
namespace engine {
class Toggle;
class ToggleGroup;
}  // namespace engine

class SlidingAdItemUITpl : public engine::FreshCloneable<SlidingAdItemUITpl, UICodeGenerate::SlidingAdItemUITplGen> {
  public:
    static constexpr const char* kPictureFolder = "Assets/Textures/UIResources/Common/~pictures/Event/zhandouhaojiao/";
    void UpdateInfo(const lobby::OpenEvent& event);
    void UpdateRedDot();

  private:
    lobby::OpenEvent _event;
};

class SlidingAdToggleUITpl
    : public engine::FreshCloneable<SlidingAdToggleUITpl, UICodeGenerate::SlidingAdToggleUITplGen> {
  public:
    void UpdateInfo(bool on, engine::ToggleGroup* group);

  private:
    engine::Ref<engine::Toggle> _toggle;
};

class SlidingAdUITpl : public UICodeGenerate::SlidingAdUITplGen {
  public:
    SlidingAdUITpl();
    ~SlidingAdUITpl() override;
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroyed() override;

    void UpdateInfo();
    void _UpdateRedDot(const engine::Any& = {});
    std::size_t pageCount() const { return _list.size(); }
    void _OnClickButton_click() override;

  private:
    void clear();

    engine::Ref<Tavrel::SliderControl> _control;
    engine::Ref<engine::ToggleGroup> _group;
    std::vector<engine::Ref<SlidingAdItemUITpl>> _list;
    std::unique_ptr<Tavrel::SceneObjectPoolAutoSetTemplate<SlidingAdToggleUITpl>> _ad_toggle_pool;
    std::unique_ptr<Tavrel::SceneObjectPoolAutoSetTemplate<SlidingAdItemUITpl>> _ad_item_pool;
};
