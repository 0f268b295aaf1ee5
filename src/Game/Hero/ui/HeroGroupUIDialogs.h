#pragma once
// The hero bonds, read-only. A bond (hero group) is active when all its members stand in the lineup.
//   HeroGroupUIDialog     the bonds of one hero kind, each with its bonus and member icons (grey when off the
//                         lineup)
//   HeroGroupAllUIDialog  for every lineup hero its bonds as lines, and the number of active bonds in all
// Both rebuild from the hero store on every showing and send nothing.
//
//   HeroGroupUIDialog::ShowDialog(hero);   // gates, then the dialog or "HERO_GROUP_INFO_UNHAVE"
//   HeroGroupAllUIDialog::Open();          // callers check the gates first

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Game/Hero/HeroInfo.h"
#include "Game/Hero/HeroTables.h"
#include "HeroGroupAllUIDialogGen.h"
#include "HeroGroupUIDialogGen.h"
#include "ItemHeroGroupAllUITplGen.h"
#include "ItemHeroGroupAttrUITplGen.h"
#include "ItemHeroGroupUITplGen.h"
#include "framework/core/SceneObjectPool.h"

class IconHero02UITpl;

namespace HeroGroupText {
// The bonus: the attribute's name, " + " and the value in its kind's format.
std::string bonus(const HeroGroupConfig& group);
constexpr const char* kInactive = "#A0A5ABFF";
constexpr const char* kActive = "#ADD373FF";
}  // namespace HeroGroupText

class ItemHeroGroupUITpl : public engine::FreshCloneable<ItemHeroGroupUITpl, UICodeGenerate::ItemHeroGroupUITplGen> {
  public:
    void OnAwake() override;
    void SetInfo(HeroGroupConfig& group, int32_t owner_cid, const std::set<int32_t>& lineup_cids);
    std::vector<IconHero02UITpl*> memberIcons() const;

  private:
    engine::Ref<IconHero02UITpl> _icon_self;
};

class HeroGroupUIDialog : public engine::FreshCloneable<HeroGroupUIDialog, UICodeGenerate::HeroGroupUIDialogGen> {
  public:
    static void ShowDialog(const HeroRef& hero);
    static void ShowDialog(int32_t hero_cid);

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnDestroyed() override;
    std::vector<ItemHeroGroupUITpl*> items() const;

  private:
    Tavrel::SceneObjectPool<ItemHeroGroupUITpl> _pool;
};

class ItemHeroGroupAttrUITpl
    : public engine::FreshCloneable<ItemHeroGroupAttrUITpl, UICodeGenerate::ItemHeroGroupAttrUITplGen> {
  public:
    void SetInfo(HeroGroupConfig& group, bool active, int32_t owner_cid);
    std::string text() const;
};

class ItemHeroGroupAllUITpl
    : public engine::FreshCloneable<ItemHeroGroupAllUITpl, UICodeGenerate::ItemHeroGroupAllUITplGen> {
  public:
    void OnAwake() override;
    void OnDestroyed() override;
    // Returns the number of the hero's active groups.
    int SetHero(const HeroInfo& hero, const std::set<int32_t>& lineup_cids,
                const std::vector<HeroGroupConfig*>& groups);
    std::vector<ItemHeroGroupAttrUITpl*> lines() const;

  private:
    Tavrel::SceneObjectPool<ItemHeroGroupAttrUITpl> _pool;
};

class HeroGroupAllUIDialog
    : public engine::FreshCloneable<HeroGroupAllUIDialog, UICodeGenerate::HeroGroupAllUIDialogGen> {
  public:
    static void Open();

    void OnAwake() override;
    void OnShow() override;
    void OnDestroyed() override;
    std::vector<ItemHeroGroupAllUITpl*> items() const;
    int total() const { return _total; }

  private:
    Tavrel::SceneObjectPool<ItemHeroGroupAllUITpl> _pool;
    int _total = 0;
};
