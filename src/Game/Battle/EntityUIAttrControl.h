#pragma once
// A fighter's HP and MP on its widget: bars and "current/max" texts, changes written back into the fighter's
// entity info (and so into the report being played), and the floating numbers of effect results.
//
// The owner widget attaches what it has (every part is optional) and calls setInfo when it shows a fighter.
// A current HP or MP of 0 means full: setInfo writes the maximum in, telling the fighter's listeners.

#include <functional>
#include <memory>

#include "Game/Battle/EntityInfo.h"
#include "Game/Battle/HPBar.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/text/Text.h"
#include "framework/ui/text/AnimatedText.h"

namespace ProtoMessage {
class MsgStepEffectResult;
}  // namespace ProtoMessage

class EntityUIAttrControl : public engine::Object {
  public:
    static constexpr float kBarTime = 0.2f;
    static const engine::Color green, red, blue, yellow, purple;

    std::shared_ptr<HPBar> progressbar_hp, progressbar_mp;
    engine::Ref<engine::Text> text_hp, text_mp;
    engine::Ref<Tavrel::HUDText> hud_text;

    // Takes the emitter, with its first text below it as the template of the numbers when it has none.
    void attachHud(Tavrel::HUDText* hud);
    void setInfo(std::shared_ptr<IEntityInfo> info);
    void reset(bool animate);
    // Adds the signed change within 0..max and moves the bar; the callback gets the new HP when the bar arrives
    // (at once for a change of 0, which writes nothing). Returns the new HP.
    int32_t reduceHp(int32_t change, engine::Callback<void(int32_t)> finish = {});
    // Adds the signed change with 0 as the only limit. Returns the new MP.
    int32_t reduceMp(int32_t change, engine::Callback<void()> finish = {});
    void playAttrChangeHUDText(const ProtoMessage::MsgStepEffectResult& result, std::function<void()> finish = {});
    void onTop();
    void onLeaveTop();

  private:
    void showHp(int32_t current, int32_t max, engine::Callback<void(int32_t)> finish, bool animate);
    void showMp(int32_t current, int32_t max, engine::Callback<void()> finish, bool animate);
    static void moveBar(const std::shared_ptr<HPBar>& bar, float target, bool animate, engine::Object* owner,
                        engine::Callback<void()> done);

    std::shared_ptr<IEntityInfo> _info;
    bool _init_hud_pos = false;
};
