/*
 * Turns a hero config id or a job into an open tip. A hero id is first resolved to a job through
 * its hero row, and both routes then meet in ShowTipsByJob, which opens the tip, writes the name
 * and has placeIcons arrange the icons. That arrangement reads the positions recorded by OnAwake,
 * so OnAwake has to run first.
 */
#include "Game/Hero/ui/TipsJobUIFlow.h"

#include "Game/Common/TextUtils.h"
#include "Game/Hero/HeroConfig.h"
#include "Game/Hero/HeroScreens.h"
#include "Game/Item/widgets/TipsFlows.h"
#include "engine/core/Log.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/text/EngineUIEx.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<TipsJobUIFlow> kJobTips{"Common/TipsJobUIFlow"};
// A nonzero hero id wins over the job, which is read only when hero is 0.
const Tavrel::ScreenEntry<JobTipScreen> kJobTipEntry{[](const JobTipScreen& s) {
    if (s.hero)
        TipsJobUIFlow::showTips(s.hero);
    else
        TipsJobUIFlow::ShowTipsByJob(s.job);
}};

// Indices into _vc_list, so their order must match the initializer in OnAwake: P2 is 0, P3 is 1,
// P1 is 2.
enum Place { P2, P3, P1 };

}  // namespace

void TipsJobUIFlow::showTips(int cid) {
    auto row = HeroConfig::Get(cid);
    if (!row) return engine::log::error("TipsJobUIFlow: no hero row for cid {}", cid);
    ShowTipsByJob(static_cast<ServerShared::JobType>(row->job));
}

void TipsJobUIFlow::ShowTipsByJob(ServerShared::JobType job_type) {
    TipsJobUIFlow* tip = TipsFlows::open<TipsJobUIFlow>();
    if (!tip) return;
    if (tip->c_text_name)
        Tavrel::EngineUIEx::setTextRich(tip->c_text_name.get(), Utils::getStrJob(static_cast<int32_t>(job_type)));
    tip->SetVisible(true);
    tip->node()->setAnchoredPosition(kPosition);
    tip->placeIcons(job_type);
}

void TipsJobUIFlow::OnAwake() {
    TipsJobUIFlowGen::OnAwake();
    if (!c_image_icon1 || !c_image_icon2 || !c_image_icon3) return;
    // Recorded before placeIcons moves anything, because later the nodes hold the arranged
    // positions and no longer the template ones.
    _vc_list = {c_image_icon2->node()->anchoredPosition(), c_image_icon3->node()->anchoredPosition(),
                c_image_icon1->node()->anchoredPosition()};
}

void TipsJobUIFlow::placeIcons(ServerShared::JobType job_type) {
    struct Order {
        Place icon1, icon2, icon3;
    };
    Order order{};
    switch (job_type) {
        case ServerShared::JobType::WU_JIANG:
            order = {P1, P2, P3};
            break;
        case ServerShared::JobType::GONG_JIANG:
            order = {P3, P1, P2};
            break;
        case ServerShared::JobType::MOU_SHI:
            order = {P2, P3, P1};
            break;
        default:
            // An unlisted job leaves the icons where they are.
            return;
    }
    if (!c_image_icon1 || !c_image_icon2 || !c_image_icon3) return;
    c_image_icon1->node()->setAnchoredPosition(_vc_list[order.icon1]);
    c_image_icon2->node()->setAnchoredPosition(_vc_list[order.icon2]);
    c_image_icon3->node()->setAnchoredPosition(_vc_list[order.icon3]);
}

void TipsJobUIFlow::_CheckClose() {
    if (TipsFlows::touchBegan()) TipsFlows::close(this);
}
