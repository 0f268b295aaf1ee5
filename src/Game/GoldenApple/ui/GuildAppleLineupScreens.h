/*
 * Declares the scene and the three dialogs for a guild's lineup, along with the hero row, hero
 * card and goods cell they repeat. The scene and both choosers open from a lineup message, hold
 * one by value, and have a handler that takes later lineups wrapped in engine::Any; the goods
 * detail opens from a round and a goods id instead. Repeated widgets live in scene object pools,
 * and the maps beside two of the pools find a widget by its id. Cards and cells are given a
 * callback taking an id, which is how a tap gets back to the dialog holding them.
 */
#pragma once
// One round's lineup of the player's guild, and what the player does from it: the two guilds of the round's
// match and the heroes the members sent, the dialog that sends (or takes down) the player's own hero, the goods
// chooser and the goods' detail with its use button. Each follows the state holder's lineup replies while shown.
//
//   GuildAppleLineupUIScene::Open(lineup);  // a lineup reply, as the matches' panels receive it

#include <map>
#include <vector>

#include "GuildAppleChooseGoodsUIDialogGen.h"
#include "GuildAppleChooseHeroUIDialogGen.h"
#include "GuildAppleGoodsDetailUIDialogGen.h"
#include "GuildAppleGoodsUITplGen.h"
#include "GuildAppleLineupHeroUITplGen.h"
#include "GuildAppleLineupUISceneGen.h"
#include "GuildAppleProtocol.pb.h"
#include "IconHeroAppleUITplGen.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/SceneObjectPool.h"

// GuildApplePKGuildUITpl and UIThing are used here only through pointers, so a declaration is
// enough and their headers stay out of this one.
class GuildApplePKGuildUITpl;
class UIThing;
class IGoods;

// The class hands itself to FreshCloneable as the first template argument. The three widgets this
// header keeps in pools all derive this way, so a new pooled widget should too.
class GuildAppleLineupHeroUITpl
    : public engine::FreshCloneable<GuildAppleLineupHeroUITpl, UICodeGenerate::GuildAppleLineupHeroUITplGen> {
  public:
    void UpdateInfo(const ProtoMessage::MsgGuildAppleMemberHeroInfo& hero);
};

class GuildAppleLineupUIScene : public UICodeGenerate::GuildAppleLineupUISceneGen {
  public:
    static void Open(const ProtoMessage::MsgGuildAppleLineupInfo& lineup);
    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    const ProtoMessage::MsgGuildAppleLineupInfo& lineup() const { return _result; }
    // The pointers belong to the pool. Use them at once and don't store them, because a despawned
    // row can later be drawn for another hero.
    std::vector<GuildAppleLineupHeroUITpl*> rows() const { return _list_pool.GetActive(0); }

  protected:
    void _OnClickButton_paiqian() override;
    void _OnClickButton_zhansu() override;
    void _OnClickButton_return() override;
    void _OnClickButton_help() override;

  private:
    // The signature is the one the manager's observer calls, so the message type is known only at
    // run time and has to be tested before use.
    void _UpdateLineInfo(const engine::Any& lineup);
    // Neither pointer owns its widget, and both are null until they are set.
    GuildApplePKGuildUITpl* _attacker = nullptr;
    GuildApplePKGuildUITpl* _defender = nullptr;
    // Held by value, so a button pressed later doesn't depend on the message object that brought
    // the lineup.
    ProtoMessage::MsgGuildAppleLineupInfo _result;
    Tavrel::SceneObjectPool<GuildAppleLineupHeroUITpl> _list_pool;
};

// One hero of the player's team in the dispatch dialog.
class IconHeroAppleUITpl : public engine::FreshCloneable<IconHeroAppleUITpl, UICodeGenerate::IconHeroAppleUITplGen>,
                           public engine::IPointerClickHandler {
  public:
    void OnAwake() override;
    void UpdateInfo(int32_t default_cid, const ProtoMessage::MsgGuildAppleMemberHeroInfo& hero,
                    engine::Callback<void(int32_t)> callback);
    void SetSelect(bool on);
    void onPointerClick(engine::PointerEventData& e) override;
    ProtoMessage::MsgGuildAppleMemberHeroInfo member_hero;

  private:
    void _InitStar(int32_t stars);
    engine::Callback<void(int32_t)> _click_callback;
    std::vector<engine::Image*> _lst_img_quality_level;
    bool _default = false;
};

class GuildAppleChooseHeroUIDialog : public UICodeGenerate::GuildAppleChooseHeroUIDialogGen {
  public:
    static void Open(const ProtoMessage::MsgGuildAppleLineupInfo& lineup);
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    int32_t selected() const { return _select_cid; }
    IconHeroAppleUITpl* card(int32_t cid) const;

  protected:
    void _OnClickButton_close() override;
    void _OnClickButton_confirm() override;

  private:
    void _UpdateInfo(const engine::Any& lineup);
    // The defaulted parameter lets one method serve both as an event handler and as a plain call
    // without arguments.
    void _UpdateSetHero(const engine::Any& = {});
    void _ClickCallback(int32_t cid);
    ProtoMessage::MsgGuildAppleLineupInfo _result;
    int32_t _default_select_cid = 0;
    int32_t _select_cid = 0;
    Tavrel::SceneObjectPool<IconHeroAppleUITpl> _list_pool;
    // Points at cards owned by _list_pool. The map has to be emptied whenever the cards are
    // despawned, or a cid would lead to a hidden or reused card.
    std::map<int32_t, IconHeroAppleUITpl*> _hero_maps;
};

class GuildAppleGoodsUITpl
    : public engine::FreshCloneable<GuildAppleGoodsUITpl, UICodeGenerate::GuildAppleGoodsUITplGen> {
  public:
    void UpdateInfo(int32_t goods_id, int32_t count, engine::Callback<void(int32_t)> call_back, bool is_checked);
    void SetSelect(bool on);
    int32_t goods_id() const { return _goods_id; }

  protected:
    void _OnClickButton_click() override;

  private:
    int32_t _goods_id = 0;
    bool _is_checked = false;
    engine::Callback<void(int32_t)> _call_back;
};

class GuildAppleChooseGoodsUIDialog : public UICodeGenerate::GuildAppleChooseGoodsUIDialogGen {
  public:
    static void Open(const ProtoMessage::MsgGuildAppleLineupInfo& lineup);
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;
    // Uses the goods picked on the round's hero; the chooser offers no button for it.
    void _OnClickButton_confirm();
    std::vector<GuildAppleGoodsUITpl*> goods() const { return _list_pool.GetActive(0); }

  protected:
    void _OnClickButton_close() override;

  private:
    void _UpdateInfo(const engine::Any& lineup);
    void _ClickCallback(int32_t goods_id);
    int32_t _select_goods_id = 0;
    ProtoMessage::MsgGuildAppleLineupInfo _result;
    Tavrel::SceneObjectPool<GuildAppleGoodsUITpl> _list_pool;
    // Like the hero map, this doesn't own its cells and has to be rebuilt together with the pool's
    // contents.
    std::map<int32_t, GuildAppleGoodsUITpl*> _goods_maps;
};

class GuildAppleGoodsDetailUIDialog : public UICodeGenerate::GuildAppleGoodsDetailUIDialogGen {
  public:
    // round, goods config id
    static void Open(int32_t round, int32_t goods_id);
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

  protected:
    void _OnClickButton_close() override;
    void _OnClickButton_use() override;

  private:
    void _UpdateInfo(const engine::Any& = {});
    void _OnUseGoodsSuc(const engine::Any& = {});
    bool _attached = false;
    int32_t _round = 0;
    int32_t _goods_id = 0;
    UIThing* _ui_thing = nullptr;
};
