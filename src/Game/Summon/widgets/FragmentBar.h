#pragma once
// The fragment bar of a summon page: the featured hero's fragment item, the count against the next step it
// buys (composing the hero, or its next awake star once owned), a bar that rises from the count last shown to the
// count held after a fragment flies in, and the button for that step, greyed until enough are held. The page
// binds its widgets once, shows a goal on every fragment change and steps the bar every frame.
//
//   _bar.Bind({c_m_slider, c_m_jindu_text, ...});
//   _bar.ShowItem(ThingFactory::create(offer.debris()), group);
//   _bar.Show(readHeroFragmentGoal(hero_cid, kind), last_shown, debris_description);

#include <cstdint>
#include <string>

#include "Game/Item/ThingPtr.h"
#include "Game/Summon/FragmentBarFill.h"
#include "Game/Summon/HeroFragmentGoal.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine
class UIThing;

class FragmentBar : public engine::Object {
  public:
    struct Widgets {
        engine::Ref<engine::Slider> bar;
        engine::Ref<engine::Text> count;
        engine::Ref<engine::Text> description;
        engine::Ref<engine::Text> action_label;
        engine::Ref<engine::Button> action;
        engine::Ref<engine::Image> grey;           // covers the action while too few are held
        engine::Ref<engine::Component> holder;     // the fragment item's place
        engine::Ref<engine::Component> shard;      // the fragment that flies in
        engine::Ref<engine::Component> advancing;  // shown while the bar has fragments and is not full
        engine::Ref<engine::Component> full;
    };
    // What the shares start from when the hero's count was never shown: they stay as they were.
    static constexpr int32_t kNeverShown = -1;

    void Bind(Widgets widgets) { _w = std::move(widgets); }
    // Makes the fragment item in the empty holder (one icon from the shared pool, kept).
    void SpawnItem(int group);
    // Shows `thing` (null keeps the item as it was) in the fragment item and stops a rise under way.
    void ShowItem(const ThingPtr& thing, int group);
    // Draws the goal from the count last shown; `not_owned_text` describes composing a hero not owned.
    void Show(const HeroFragmentGoal& goal, int32_t last_shown, const std::string& not_owned_text);
    // One frame of the rise, once the fragment has flown in.
    void Update();
    // Ends a fly-in under way (the page hides).
    void Stop();

    bool composes() const { return _compose; }
    bool filling() const { return _running; }
    const FragmentBarFill& fill() const { return _fill; }

  private:
    void flyIn();
    void showEffects();

    Widgets _w;
    engine::Ref<UIThing> _item;
    FragmentBarFill _fill;
    int32_t _count = 0;
    int32_t _need = 0;
    bool _running = false;
    bool _compose = true;
};
