#pragma once
// One guild slot of a knockout bracket: the guild's emblem, name and fight value, or the empty-slot mark of the
// bracket's size, and a play button on the slot of a finished match's winner. Both guild competitions draw their
// brackets with it (the guild war as DuizhanUITpl, the league over its own layout of the same keys); the play
// button hands the match id to the owner's callback, which finds the match and opens its replay.
//
//   tile->on_play = {this, [this](const std::string& pk_id) { holder.PlayMatch(pk_id); }};
//   tile->SetInfo({pk.pk_id(), pk.attack_guild_id(), ..., /*size=*/32, /*can_play=*/false, /*grey=*/lost});

#include <cstdint>
#include <string>

#include "DuizhanUITplGen.h"
#include "engine/core/Callback.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/core/Num2StrUtil.h"
#include "framework/ui/text/EngineUIEx.h"

namespace GuildBattle {

struct TileInfo {
    std::string pk_id;
    std::string gid;  // empty: no guild in this slot yet
    std::string name;
    std::string logo;
    int64_t fight_value = 0;
    int32_t size = 0;  // 8, 16 or 32 show that bracket's empty mark; any other size none
    bool can_play = false;
    bool grey = false;
};

// What a bracket drawing asks of a slot.
class IBracketTile {
  public:
    virtual ~IBracketTile() = default;
    virtual void SetInfo(const TileInfo& info) = 0;
};

// Loads a guild's emblem into an image, greyed for a beaten guild.
void ShowGuildLogo(engine::Image* image, const std::string& logo, bool grey, int64_t owner_key);

template <class Gen>
class BracketTileBase : public Gen, public IBracketTile {
  public:
    engine::Callback<void(const std::string& pk_id)> on_play;

    void SetInfo(const TileInfo& info) override {
        for (auto* mark : {this->c_image_empty_08.get(), this->c_image_empty_16.get(), this->c_image_empty_32.get()})
            if (mark) mark->node()->setActive(false);
        _can_play = info.can_play;
        _pk_id = info.pk_id;
        if (info.gid.empty()) {
            this->c_panel_guild->node()->setActive(false);
            engine::Image* mark = info.size == 8    ? this->c_image_empty_08.get()
                                  : info.size == 16 ? this->c_image_empty_16.get()
                                  : info.size == 32 ? this->c_image_empty_32.get()
                                                    : nullptr;
            if (mark) mark->node()->setActive(true);
            return;
        }
        this->c_panel_guild->node()->setActive(true);
        ShowGuildLogo(this->c_image_logo.get(), info.logo, info.grey, this->ownerKey());
        this->c_text_name->setText(info.name);
        this->c_text_fight_value->setText(
            Tavrel::Num2StrUtil::fromNumber(info.fight_value, Tavrel::NumberFormatType::UNIT));
        this->c_button_play->node()->setActive(info.can_play);
    }
    const std::string& pkId() const { return _pk_id; }
    bool canPlay() const { return _can_play; }

  protected:
    // No click sound: the replay's own sounds follow.
    void _OnClickButton_play() override {
        if (_pk_id.empty() || !_can_play) return;
        if (on_play) on_play(_pk_id);
    }

  private:
    std::string _pk_id;
    bool _can_play = false;
};

}  // namespace GuildBattle

class DuizhanUITpl
    : public engine::FreshCloneable<DuizhanUITpl, GuildBattle::BracketTileBase<UICodeGenerate::DuizhanUITplGen>> {};
