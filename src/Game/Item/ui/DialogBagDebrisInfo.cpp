/*
 * Shows the detail of one shard stack and leads on from it, either by the call button or to the
 * shard sale. SetGoodsInfo sorts the stack by kind into one of two fields and keeps the other
 * null, and that field later decides what the call button does. Hiding clears both, after which
 * the button does nothing. Moving on closes this dialog, while a call refused with an alert leaves
 * it open.
 */
#include "Game/Item/ui/DialogBagDebrisInfo.h"

#include "Game/Common/GuideSignals.h"
#include "Game/Common/LinkUtils.h"
#include "Game/Common/PushRead.h"
#include "Game/Item/DebrisProxy.h"
#include "Game/Item/GodDebrisConfig.h"
#include "Game/Item/ItemConfigs.h"
#include "Game/Item/Thing.h"
#include "Game/Item/ui/BagUIDialog.h"
#include "Game/Item/ui/DebrisSellUIDialog.h"
#include "Game/Item/widgets/UIThing.h"
#include "framework/net/ResultCode.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/ScreenEntry.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<DialogBagDebrisInfo> kDetail{"Bag/BagPatchDetailUIDialog"};
constexpr const char* kFaceIconFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/Face/";
}  // namespace

void DialogBagDebrisInfo::OnAwake() {
    BagPatchDetailUIDialogGen::OnAwake();
    if (!c_uithinguitpl) return;
    auto found = c_uithinguitpl->node()->getComponent<UIThing>();
    ui_thing = found ? found.get() : c_uithinguitpl->node()->addComponent<UIThing>();
}

// The shard guide waits for a shard's detail to show.
void DialogBagDebrisInfo::OnShowDialog(const engine::Any& param) {
    BagPatchDetailUIDialogGen::OnShowDialog(param);
    GuideSignals::trigger(ServerShared::SpecialTriggerType::DERBIS);
}

void DialogBagDebrisInfo::OnHideDialog() {
    _debris_info = nullptr;
    _god_debris_info = nullptr;
    BagPatchDetailUIDialogGen::OnHideDialog();
}

// A null stack goes to showHeroShard, which accepts it; showGodShard reads the stack unchecked and
// relies on this test.
void DialogBagDebrisInfo::SetGoodsInfo(const ThingPtr& debris) {
    if (debris && debris->thing_type() == static_cast<int>(ThingType::GodDebris))
        showGodShard(debris);
    else
        showHeroShard(debris);
}

// The other kind's field is cleared at once, so a dialog filled again with another kind does not
// keep acting on the old stack. Without a stack or a config row the texts stay as they were.
void DialogBagDebrisInfo::showHeroShard(const ThingPtr& debris) {
    _debris_info = debris;
    _god_debris_info = nullptr;
    if (!debris) return;
    auto row = DebrisConfig::Get(debris->thing_id());
    if (!row) return;
    if (ui_thing)
        ui_thing->showThing(row->cfg_id, kFaceIconFolder + row->icon, row->quality, ThingType::Debris, debris->count());
    if (c_text_call) c_text_call->setText(Lang::get("召唤"));
    if (c_text_name) c_text_name->setText(row->name() + debris->tag());
    if (c_text_intro) c_text_intro->setText(row->description());
}

void DialogBagDebrisInfo::showGodShard(const ThingPtr& debris) {
    _god_debris_info = debris;
    _debris_info = nullptr;
    auto row = GodDebrisConfig::Get(debris->thing_id());
    if (!row) return;
    if (ui_thing)
        ui_thing->showThing(row->cfg_id, kFaceIconFolder + row->icon, row->quality, ThingType::GodDebris,
                            debris->count());
    // The shared button gets its own caption for god shards, since it leads to god awakening and
    // not to a summon.
    if (c_text_call) c_text_call->setText(Lang::get("升阶"));
    if (c_text_name) c_text_name->setText(row->name() + debris->tag());
    if (c_text_intro) c_text_intro->setText(row->description());
}

// The god field is tested first and has its own path. For hero shards, a hero already owned cannot
// be summoned again, so the alert shows and the dialog stays.
void DialogBagDebrisInfo::_OnClickButton_call() {
    BagPatchDetailUIDialogGen::_OnClickButton_call();
    if (_god_debris_info) return callGodShard();
    if (!_debris_info) return;
    if (DebrisProxy::ownsHero(_debris_info->thing_id()))
        return Utils::alertCode(ServerShared::ResultCode::CORE_USER_HERO_HAVE);
    openShardSummon(_debris_info->thing_id());
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

// There are three outcomes. An owned hero already advanced gives an alert and the dialog stays; an
// owned one not yet advanced opens god awakening, with id 12 passed as "12"; a hero not owned only
// closes the dialog.
void DialogBagDebrisInfo::callGodShard() {
    int id = _god_debris_info->thing_id();
    if (DebrisProxy::ownsHero(id)) {
        if (DebrisProxy::heroAdvanced(id)) return Utils::alertCode(ServerShared::ResultCode::HERO_ALREADY_ADVANCE);
        LinkUtils::linkStart(LinkType::GOTO_GOD_AWAKE, std::to_string(id));
        // The bag is closed too when moving on to god awakening; the lookup gives null when there
        // is no bag to close.
        if (auto* bag = Tavrel::UIManager::instance().GetUI<BagUIDialog>())
            Tavrel::PopUpManager::instance().RemovePopUp(bag);
    }
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}

// The sale dialog receives no stack from here, so the player ticks there what to sell.
void DialogBagDebrisInfo::_OnClickButton_exchange() {
    BagPatchDetailUIDialogGen::_OnClickButton_exchange();
    Tavrel::PopUpManager::instance().AddPopUp<DebrisSellUIDialog>();
    Tavrel::PopUpManager::instance().RemovePopUp(this);
}
