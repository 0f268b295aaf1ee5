/*
 * Asks for the ranking when the dialog opens and builds the rows once the rank observer reports
 * it. The list itself lives in RankProxy; _onRankUpdate passes it to the row list, whose rows each
 * show one record. Hiding ends the subscription and releases the rank data.
 */
#include "Game/Tower/ui/SkyTowerRankUIDialog.h"

#include "Game/Common/PictureUtils.h"
#include "Game/Common/TextUtils.h"
#include "Game/Player/FaceBorder.h"
#include "Game/Rank/RankProxy.h"
#include "Game/Rank/widgets/RankValueUITpl.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "framework/core/Observer.h"
#include "framework/core/ObserverCode.h"
#include "framework/ui/UIManager.h"

namespace {
const Tavrel::ScreenClass<SkyTowerRankUIDialog> kRank{SkyTowerRankUIDialog::PREFAB_PATH};
}  // namespace

void ItemSkyTowerRankUITpl::OnAwake() {
    ItemSkyTowerRankUITplGen::OnAwake();
    _rank_value = RankValueUITpl::On(c_rankvalueuitpl);
    // A record may be handed over before the row awakes; it was stored then and is applied again
    // here, now that the widgets can be filled.
    if (_info) UpdateTileListItemData(_info, 0);
}

void ItemSkyTowerRankUITpl::UpdateTileListItemData(const std::shared_ptr<RankSkyTowerLayerInfo>& info, int) {
    _info = info;
    // A null record is stored, but the widgets keep what they show. The tests on each widget below
    // allow a call before they are bound.
    if (!info) return;
    if (!_rank_value) _rank_value = RankValueUITpl::On(c_rankvalueuitpl);
    if (_rank_value) _rank_value->setRankValue(info->rank);
    if (c_text_user_name) c_text_user_name->setText(RankRows::NameLine(info->level, info->user_name));
    if (c_text_user_guild) c_text_user_guild->setText(Utils::GetGuildName(info->guild_name));
    if (c_img_user_face) c_img_user_face->setSprite(Utils::loadUserFace(info->user_avatar, ownerKey()));
    if (c_image_face_frame)
        c_image_face_frame->node()->getOrAddComponent<FaceBorder>()->LoadBorder(info->face_frame_id, -1);
    if (c_text_layer) c_text_layer->setText(std::to_string(info->tower_layer));
}

void SkyTowerRankUIDialog::OnAwake() {
    SkyTowerRankUIDialogGen::OnAwake();
    _lst_rank_info.init(c_content_rank.get());
}

void SkyTowerRankUIDialog::OnShowDialog(const engine::Any& param) {
    SkyTowerRankUIDialogGen::OnShowDialog(param);
    // Attached before the request, so that the report of its result finds a listener.
    Observer::getInstance().attach(ObserverCode::RANK_SKY_TOWER_LAYER, {this, &SkyTowerRankUIDialog::_onRankUpdate},
                                   false);
    RankCommand::requestRankTopInfo(RankType::SKY_TOWER_LAYER, kTopCount);
    _lst_rank_info.resetPosition();
}

void SkyTowerRankUIDialog::_onRankUpdate(const engine::Any&) {
    _lst_rank_info.show(RankProxy::getInstance().lst_sky_tower_layer_info);
}

void SkyTowerRankUIDialog::OnHideDialog() {
    SkyTowerRankUIDialogGen::OnHideDialog();
    // Detached before the release, so that no notification caused by it can reach the closing
    // dialog.
    Observer::getInstance().detach(ObserverCode::RANK_SKY_TOWER_LAYER, {this, &SkyTowerRankUIDialog::_onRankUpdate});
    RankCommand::ReleaseRankProxy();
}
