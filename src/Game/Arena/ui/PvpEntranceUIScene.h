#pragma once
// The PvP entrance: one card per player-versus-player mode (the arena, the war of the gods, the honor arena,
// the guild league and the country war), each with its name, status lines and an enter button that checks the
// mode's gates and opens it. The lobby's battle button pushes it; a parameter 0 to 4 focuses that card.
//
//   PvpEntranceUIScene::Open();

#include <array>
#include <map>
#include <string>

#include "Game/Arena/PvpEntranceCards.h"
#include "PvpEntranceImageFlagUITplGen.h"
#include "PvpEntranceUISceneGen.h"
#include "engine/core/Any.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "framework/ui/widgets/DynamicScrollView.h"

class PvpEntranceImageFlagUITpl
    : public engine::FreshCloneable<PvpEntranceImageFlagUITpl, UICodeGenerate::PvpEntranceImageFlagUITplGen> {
  public:
    enum class IconID { PVP = 1, HONOR_ARENA = 2, ZSZZ = 3, GUILD_ASPL = 4, COUNTRY_WAR = 5 };
    void OnAwake() override;
    void UpdateItem(int item_id, int icon_id, const std::string& name, const std::string& info1,
                    const std::string& info2, const std::string& info3);

    int item_id = 0;
    bool issh = false;
    engine::Callback<void(int)> setting_callback;
    engine::Callback<void(int)> help_callback;

  protected:
    void _OnClickButton_enter() override;
    void _OnClickButton_help() override;

  private:
    std::array<engine::Image*, 6> icons{}, faces{}, faceshs{};
};

class PvpEntranceUIScene : public engine::FreshCloneable<PvpEntranceUIScene, UICodeGenerate::PvpEntranceUISceneGen> {
  public:
    static constexpr int INDEX_ARENA = 1;
    static constexpr int INDEX_ZSZZ = 2;
    static constexpr int INDEX_HONOR_ARENA = 3;
    static constexpr int INDEX_GUILD_ASPL = PvpEntranceCard::kGuildLeague;
    static constexpr int INDEX_COUNTRY_WAR = PvpEntranceCard::kCountryWar;

    static void Open(const std::string& param = {});
    static inline PvpEntranceUIScene* Instace = nullptr;

    void OnAwake() override;
    void OnShowScene(const engine::Any& param = {}) override;
    void OnHideScene() override;
    void OnDestroyed() override;
    void OnClickItemCallback(int key);
    void EnterGuideMode(int step, int sub_step);
    void ExitGuideMode(int step, int sub_step) {}

    std::map<int, PvpEntranceImageFlagUITpl*> item_list;
    Tavrel::DynamicScrollView* carousel() const { return _carousel.get(); }

  protected:
    void _OnClickButton_close() override;

  private:
    void focus(int index);
    void _onIndexChange(int index);
    engine::Ref<Tavrel::DynamicScrollView> _carousel;
    bool _listening = false;
};
