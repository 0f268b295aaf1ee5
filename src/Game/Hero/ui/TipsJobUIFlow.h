#pragma once
// The job tip: the name of a hero job and the three job icons, the touched job's icon in the first place and
// the other two after it in the cycle warrior, archer, wizard. It always opens at the same place and
// closes on the next touch.
//
//   TipsJobUIFlow::showTips(hero_cid);   // from a job button

#include <array>

#include "TipsJobUIFlowGen.h"
#include "protocol/ServerShared.h"

class TipsJobUIFlow : public UICodeGenerate::TipsJobUIFlowGen {
  public:
    static constexpr glm::vec2 kPosition{225, -210};

    // The job of the hero of that config id; a config id without a hero row shows nothing.
    static void showTips(int cid);
    static void ShowTipsByJob(ServerShared::JobType job_type);

    Tavrel::LayerType GetLayer() const override { return Tavrel::LayerType::TIPS; }
    void OnAwake() override;
    void _CheckClose();

  private:
    void placeIcons(ServerShared::JobType job_type);

    // The template places of icons 2, 3 and 1.
    std::array<glm::vec2, 3> _vc_list{};
};
