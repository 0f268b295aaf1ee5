/*
 * Fills a pop-up with the lobby backgrounds the player may pick and passes the pick on. Each
 * showing walks the background table and takes one row widget per permitted entry, from the pool
 * of earlier rows if it has one, else from the template. A row keeps a pointer to its table entry,
 * and its button announces that entry's show_bg on User::observer before it closes the dialog.
 * Hiding parks the rows and returns them to the pool, so the next showing starts with an empty
 * list.
 */
#include "Game/Lobby/ui/ChangeBgUIDialog.h"

#include "Game/Item/GoodsManager.h"
#include "Game/Lobby/MainBgConfig.h"
#include "Game/Lobby/ui/LobbyUIScene.h"
#include "Game/Player/User.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/LayoutElement.h"
#include "framework/core/HiddenLayer.h"
#include "framework/core/LocalData.h"
#include "framework/ui/PopUpManager.h"
#include "framework/ui/UIHost.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/text/Lang.h"

namespace {
const Tavrel::ScreenClass<ChangeBgUIDialog> kChangeBg{"Main/Lobby/ChangeBgUIDialog"};

std::string storedChoice() { return Tavrel::LocalData::getInstance().getString(LobbyUIScene::bgKey()); }

// A stored choice decides alone. With nothing stored, the row whose show_bg equals the initial
// entry's choose_bg counts as in use; if there is no initial entry, no row does.
bool inUse(const MainBgConfig& row) {
    std::string chosen = storedChoice();
    if (!chosen.empty()) return row.show_bg == chosen;
    auto initial = MainBgConfig::Get(MainBgConfig::kInitialId);
    return initial && row.show_bg == initial->choose_bg;
}
}  // namespace

// A null config leaves the old texts in place but clears _config, which turns the row's button
// into a no-op.
void MainBgUITpl::ShowInfo(const MainBgConfig* config) {
    _config = config;
    if (!config) return;
    c_text_title->setText(Lang::get(config->name));
    c_text_use->setText(Lang::get(config->id == MainBgConfig::kInitialId ? "初始化" : "使用"));
    // choose_bg is the picture drawn in the row, while show_bg is the value that is compared with
    // the stored choice and announced on a click.
    c_image_bg->setSprite(engine::layout::sprite(LobbyUIScene::kBgFolder + config->choose_bg, "MainBgUITpl"));
    // Comes after the first label so that "in use" wins, for the initial background too.
    if (inUse(*config)) c_text_use->setText(Lang::get("使用中"));
}

void MainBgUITpl::_OnClickButton_use() {
    MainBgUITplGen::_OnClickButton_use();
    if (!_config) return;
    User::observer.update(User::OBSERVER_LOBBY_CHANGE_MAIN_BG, _config->show_bg);
    if (auto* dialog = Tavrel::UIManager::instance().GetUI<ChangeBgUIDialog>())
        Tavrel::PopUpManager::instance().RemovePopUp(dialog);
}

void ChangeBgUIDialog::Open() { Tavrel::PopUpManager::instance().AddPopUp<ChangeBgUIDialog>({.mask_alpha = 0.5f}); }

void ChangeBgUIDialog::OnShowDialog(const engine::Any& param) {
    ChangeBgUIDialogGen::OnShowDialog(param);
    UpdateInfo();
}

// Reuses pooled rows from the back and drops references that have become empty. The result is null
// only when the template gives no node. The caller must add the row to _rows, or hiding the dialog
// will not park it.
MainBgUITpl* ChangeBgUIDialog::takeRow() {
    while (!_pool.empty()) {
        engine::Ref<MainBgUITpl> row = _pool.back();
        _pool.pop_back();
        if (!row) continue;
        row->node()->setParent(c_content_bg->node(), false);
        row->node()->setActive(true);
        return row.get();
    }
    engine::Node* node = Tavrel::uiHost().instantiateTemplate(std::string(Tavrel::UIManager::kTemplateFolder) +
                                                              MainBgUITpl::kTemplatePath);
    if (!node) return nullptr;
    node->setParent(c_content_bg->node(), false);
    // A row joins the list's column at its template's own size.
    glm::vec2 size = node->sizeDelta();
    auto* element = node->getOrAddComponent<engine::LayoutElement>();
    element->setPreferredWidth(size.x);
    element->setPreferredHeight(size.y);
    return node->addComponent<MainBgUITpl>();
}

// A goods_id of 0 needs no item; otherwise the player must hold at least one of it. Rows are only
// appended, so _rows has to be empty on entry, which OnHideDialog sees to.
void ChangeBgUIDialog::UpdateInfo() {
    for (const auto& [id, row] : MainBgConfig::ConfigMap()) {
        if (row->goods_id != 0 && GoodsManager::getInstance().getGoodsCount(row->goods_id) < 1) continue;
        if (MainBgUITpl* widget = takeRow()) {
            widget->ShowInfo(row.get());
            _rows.emplace_back(widget);
        }
    }
}

void ChangeBgUIDialog::OnHideDialog() {
    ChangeBgUIDialogGen::OnHideDialog();
    for (auto& row : _rows) {
        if (!row) continue;
        Tavrel::HiddenLayer::park(row->node());
        _pool.push_back(row);
    }
    _rows.clear();
}
