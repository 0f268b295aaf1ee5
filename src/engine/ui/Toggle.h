#pragma once
// An on/off widget. A click flips it; setIsOn(v) changes it and tells onValueChanged, setIsOnWithoutNotify
// changes it silently. The check graphic is shown while on.
//
// In a ToggleGroup at most one toggle is on: turning one on turns the others off first (their listeners hear
// false before this one hears true). Without allowSwitchOff the last toggle on cannot be turned off, and a
// group that wakes with none on turns its first toggle on.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Toggle() = default;
    Toggle(const Toggle& other);

    // Swappable: assign a fresh Event to drop every listener at once.
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { set(on, true); }
    void setIsOnWithoutNotify(bool on) { set(on, false); }

    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);
    // Shown while on (its node is activated, or its alpha set when it shares the toggle's node).
    Graphic* graphic() const { return graphic_.get(); }
    void setGraphic(Graphic* graphic);
    // A label drawn over the check graphic: it takes `on` while the toggle is on and `off` while it is off, so
    // that it reads on the check's colour as well as on the toggle's own.
    void setLabelColors(Graphic* label, Color off, Color on);

    void onPointerClick(PointerEventData& e) override;
    std::unique_ptr<Component> cloneComponent() const override { return std::make_unique<Toggle>(*this); }

  protected:
    void onEnable() override;
    void onDestroy() override;
    void remapRefs(const CloneMap& map) override;

  private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void showGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    Ref<Graphic> label_;
    Color labelOff_, labelOn_;
};

class ToggleGroup : public Cloneable<ToggleGroup> {
  public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    std::vector<Toggle*> toggles() const;
    // Turns every toggle off, telling their listeners; allowed even without allowSwitchOff.
    void setAllTogglesOff(bool notify = true);
    // Turns the others off because this one came on.
    void notifyToggleOn(Toggle* toggle, bool notify = true);
    // With allowSwitchOff off and none on, turns the first toggle on.
    void ensureValidState();

  protected:
    void start() override { ensureValidState(); }

  private:
    friend class Toggle;
    void add(Toggle* t);
    void remove(Toggle* t);
    std::vector<Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine
