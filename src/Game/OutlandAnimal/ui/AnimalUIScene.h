#pragma once
// One owned animal's page: its figure, level, experience, attributes and talent, training by feeding or
// punishing with goods, and its story. Opened with the animal's config id (an int32_t) after the map marked it
// as shown; a training reply plays its effects here while the page is loaded.

#include <cstdint>
#include <vector>

#include "AnimalUISceneGen.h"
#include "Game/OutlandAnimal/AnimalCommand.h"
#include "Game/OutlandAnimal/AnimalConfigs.h"
#include "Game/OutlandAnimal/AnimalInfo.h"
#include "ItemCosumeGoodsUITplGen.h"
#include "engine/core/Any.h"

class UIThing;
namespace Tavrel {
class ISpineHero;
}

enum class TrainType { NONE = 0, FEED = 1, PUNISH = 2 };

// One goods button of the training panel: the goods a feed or punishment row costs and how many are held.
class ItemCosumeGoodsUITpl
    : public engine::FreshCloneable<ItemCosumeGoodsUITpl, UICodeGenerate::ItemCosumeGoodsUITplGen> {
  public:
    static constexpr const char* PREFAB_PATH = "OutLand/AnimalUIScene";
    void OnAwake() override;
    void RefreshInfo(TrainType type, int32_t animal_cid, engine::Ptr<OutlandAnimalFeedConfig> feed,
                     engine::Ptr<OutlandAnimalPunishmentConfig> punish);
    void OnClick();

  private:
    UIThing* _thing = nullptr;
    TrainType _type = TrainType::NONE;
    int32_t _animal_cid = 0;
    AnimalInfoPtr _animal;
    engine::Ptr<OutlandAnimalFeedConfig> _feed;
    engine::Ptr<OutlandAnimalPunishmentConfig> _punish;
};

class AnimalUIScene : public UICodeGenerate::AnimalUISceneGen {
  public:
    static constexpr const char* PREFAB_PATH = "OutLand/AnimalUIScene";
    static void Open(int32_t animal_cid);

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;

    void OnLevelUpSuccess();
    void OnPlayFeedEffect();
    void OnPlayPunishEffect();

    // Switches the training toggle of that mode on, as a tap would.
    void ChooseTrain(TrainType type);
    int32_t animal_cid() const { return _animal_cid; }
    TrainType train_type() const { return _cur_train_type; }
    const std::vector<ItemCosumeGoodsUITpl*>& goods() const { return _list_consume_goods_tpl; }

  protected:
    void _OnClickToggle_feed(bool state) override;
    void _OnClickToggle_punish(bool state) override;
    void _OnClickButton_punish_tips() override;
    void _OnClickButton_story() override;
    void _OnClickButton_close() override;

  private:
    void _OnTrainUpdate(const engine::Any& obj);
    void _OnGoodsChange(const engine::Any&);
    void _UpdateInfo(bool need_refresh_spine, const engine::Any& obj);
    void _RefreshSpine();
    void _RefreshTrainType();
    void _RefreshExp(const AnimalInfo& animal, bool need_refresh_spine, const engine::Any& obj);
    void _PlayEffect(AnimalCommand::TrainEffect effect);
    void _Flash(const engine::Ref<engine::Image>& effect);

    int32_t _animal_cid = 0;
    std::vector<ItemCosumeGoodsUITpl*> _list_consume_goods_tpl;
    TrainType _cur_train_type = TrainType::NONE;
    Tavrel::ISpineHero* _spine = nullptr;
};
