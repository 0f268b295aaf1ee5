/*
 * Shows two stored records of a layer side by side and starts the battle playback of either. The
 * dialog looks the layer up in SkyTowerProxy and gives each of its two items a record or null. An
 * item keeps its own copy of the fight data, which the play button decodes later, so it does not
 * depend on the record after setInfo.
 */
#include "Game/Tower/ui/SkyTowerReplayUIDialog.h"

#include "Game/Battle/BattleScreens.h"
#include "Game/Battle/StoredReport.h"
#include "Game/Common/PictureUtils.h"
#include "Game/Common/WidgetRefs.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Tower/SkyTowerProxy.h"
#include "framework/core/TimeUtil.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/SceneManager.h"
#include "framework/ui/text/Lang.h"
#include "framework/ui/text/Prompt.h"

namespace {

using WidgetRefs::show;

const Tavrel::ScreenClass<SkyTowerReplayUIDialog> kReplay{SkyTowerReplayUIDialog::PREFAB_PATH};
const Tavrel::ScreenClass<ItemSkyTowerReplayUITpl> kReplayItem{ItemSkyTowerReplayUITpl::PREFAB_PATH};

// The item component is added to the holder's node once and found again afterwards. A missing
// holder gives null, which OnShowDialog tests for each item.
engine::Ref<ItemSkyTowerReplayUITpl> itemOn(const engine::Ref<Tavrel::UIBinder>& holder) {
    if (!holder) return nullptr;
    return holder->node()->getOrAddComponent<ItemSkyTowerReplayUITpl>();
}

}  // namespace

void ItemSkyTowerReplayUITpl::setInfo(const ProtoMessage::MsgSkyTowerLayerRecord* record, int32_t layer) {
    if (!record) {
        c_text_name->setText(Lang::get("SKY_TOWER_RECORD_UNHAVE"));
        show(c_mark_early, false);
        show(c_mark_fight_value_min, false);
        // Items are kept with the dialog: what another layer's holder left must go too.
        c_img_challenger_face->setSprite(nullptr);
        c_image_face_frame->setSprite(nullptr);
        c_text_fight_value->setText("");
        c_text_time->setText("");
        _layer = 0;
        // Emptied along with the texts, or the play button would still replay the fight of the
        // holder shown before.
        _fight_data.clear();
        return;
    }
    c_img_challenger_face->setSprite(Utils::loadUserFace(record->face(), ownerKey()));
    c_text_name->setText(record->name());
    auto border = c_image_face_frame->node()->getOrAddComponent<FaceBorder>();
    border->LoadBorder(record->face_frame_id(), -1);
    // Both marks follow the type in the record, not the slot the item stands in, and both are set
    // every time because the item is reused.
    show(c_mark_early, record->type() == static_cast<int32_t>(ServerShared::SkyTowerRecordType::FIGHT_EARLY));
    show(c_mark_fight_value_min,
         record->type() == static_cast<int32_t>(ServerShared::SkyTowerRecordType::FIGHT_VALUE_MIN));
    c_text_fight_value->setText(std::to_string(record->fight_value()));
    c_text_time->setText(Tavrel::TimeUtil::GetStrYMMDDHHMMSS(record->fight_time()));
    _layer = layer;
    _fight_data = record->fight_data();
}

void ItemSkyTowerReplayUITpl::_OnClickButton_play() {
    ItemSkyTowerReplayUITplGen::_OnClickButton_play();
    ProtoMessage::MsgLobbyBattleReport report;
    // Data that cannot be decoded ends in a message, and the dialog stays open so the other record
    // can still be tried.
    if (!DecodeStoredReport(_fight_data, report)) return Prompt::autoAlert(Lang::get("BATTLE_REPORT_EXPIRE"));
    Tavrel::openScreen(
        MonsterBattleScreen{.report = std::make_shared<ProtoMessage::MsgLobbyBattleReport>(std::move(report)),
                            .result_type = FightResultType::SKY_TOWER,
                            .bg_path = "ShenZhiXiaGu",
                            .title = Lang::format("SKY_TOWER_LAYER", _layer)});
    // Removed only after the battle screen has been given its title and report, since this item
    // belongs to the dialog and _layer is read above. The lookup may find no dialog, hence the
    // test.
    if (auto* dialog = Tavrel::UIManager::instance().GetUI<SkyTowerReplayUIDialog>())
        Tavrel::PopUpManager::instance().RemovePopUp(dialog);
}

void SkyTowerReplayUIDialog::OnAwake() {
    SkyTowerReplayUIDialogGen::OnAwake();
    _early = itemOn(c_itemskytowerreplayuitpl_1);
    _lowest = itemOn(c_itemskytowerreplayuitpl_2);
}

void SkyTowerReplayUIDialog::OnShowDialog(const engine::Any& param) {
    SkyTowerReplayUIDialogGen::OnShowDialog(param);
    const int32_t* given = param.tryGet<int32_t>();
    const int32_t layer = given ? *given : 1;
    const SkyTowerLayerInfo* info = SkyTowerProxy::getInstance().getLayerInfo(layer);
    // A layer without info gives null to both items, and one with a single record gives null to
    // the other; setInfo then shows the text for a missing record.
    if (_early) _early->setInfo(info ? info->record_early.get() : nullptr, layer);
    if (_lowest) _lowest->setInfo(info ? info->record_fight_value_min.get() : nullptr, layer);
}
