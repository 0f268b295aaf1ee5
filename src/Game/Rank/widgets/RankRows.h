#pragma once
// The rows of the rank lists: one per record kind, each with its rank badge. The fight-value, dungeon and tower
// rows also serve as the player's own row pinned under the list. A tap on the head opens that player's info.

#include <memory>
#include <string>

#include "Game/Rank/RankInfo.h"
#include "ItemRankDungeonUITplGen.h"
#include "ItemRankFightValueUITplGen.h"
#include "ItemRankHeroUITplGen.h"
#include "ItemRankSkyTowerUITplGen.h"
#include "engine/core/Node.h"
#include "engine/ui/RecyclingList.h"
#include "framework/core/SceneObjectEx.h"
#include "framework/ui/UITemplate.h"

class RankValueUITpl;
namespace engine {
class Image;
}  // namespace engine

namespace RankRows {
// "Lv.35 Mira".
std::string NameLine(int32_t level, const std::string& name);
// The first six UTF-16 units of a name (a character outside the basic plane takes two), never half of one, and
// "..." after them when the name is longer.
std::string FirstSix(const std::string& name);
// Loads the avatar into the head image and the frame onto the unbound "ImageHeadBg" beside the head button.
void ShowHead(engine::Image* head, engine::Node* head_button, const std::string& avatar, int32_t frame_id,
              int64_t owner_key);
// The tower rows' advanced-avatar mark: the first skin row with that small avatar decides.
bool IsAdvancedAvatar(const std::string& avatar);
// The rows of one list: the list's cells in view, each showing the record at its index. A redraw hands the list
// the records and puts it back at the top.
template <class Row>
class RowList {
  public:
    void init(engine::RecyclingList* list) { _list = list; }
    template <class Record>
    void show(const std::vector<std::shared_ptr<Record>>& records) {
        engine::RecyclingList* list = _list.get();
        if (!list) return;
        auto held = std::make_shared<const std::vector<std::shared_ptr<Record>>>(records);
        list->bind = [held](engine::ViewsHolder& holder) {
            engine::Node* root = holder.root();
            const int index = holder.itemIndex();
            if (!root || index < 0 || index >= static_cast<int>(held->size())) return;
            // Named by place, so that a recycled row is found by the place it shows, whatever its sibling order.
            root->setName(Tavrel::screenClassName<Row>() + "-" + std::to_string(index + 1));
            Tavrel::SceneObjectEx::AddComponentIfNeeded<Row>(root)->UpdateTileListItemData((*held)[index], index);
        };
        list->resetItems(static_cast<int>(held->size()));
    }
    void resetPosition() {
        if (engine::RecyclingList* list = _list.get()) list->scrollTo(0);
    }
    // The rows in view, in list order.
    std::vector<Row*> rows() const {
        std::vector<Row*> out;
        if (engine::RecyclingList* list = _list.get())
            for (int i = 0; i < list->visibleCount(); ++i)
                if (engine::Node* root = list->visibleHolder(i)->root())
                    if (auto row = root->getComponent<Row>()) out.push_back(row.get());
        return out;
    }

  private:
    engine::Ref<engine::RecyclingList> _list;
};
}  // namespace RankRows

class ItemRankFightValueUITpl
    : public engine::FreshCloneable<ItemRankFightValueUITpl, UICodeGenerate::ItemRankFightValueUITplGen> {
  public:
    void OnAwake() override;
    void setInfo(const std::shared_ptr<RankFightValueInfo>& info);
    void UpdateTileListItemData(const std::shared_ptr<RankFightValueInfo>& info, int) { setInfo(info); }
    std::shared_ptr<RankFightValueInfo> _rank_info;

  protected:
    void _OnClickButton_head() override;

  private:
    void show();
    RankValueUITpl* _rank_value = nullptr;
};

class ItemRankHeroUITpl : public engine::FreshCloneable<ItemRankHeroUITpl, UICodeGenerate::ItemRankHeroUITplGen> {
  public:
    void OnAwake() override;
    void UpdateTileListItemData(const std::shared_ptr<RankHeroInfo>& info, int);
    void setInfo(const std::shared_ptr<RankHeroInfo>& info) { UpdateTileListItemData(info, 0); }
    std::shared_ptr<RankHeroInfo> _rank_info;

  protected:
    void _OnClickButton_head() override;

  private:
    void show();
    RankValueUITpl* _rank_value = nullptr;
};

class ItemRankDungeonUITpl
    : public engine::FreshCloneable<ItemRankDungeonUITpl, UICodeGenerate::ItemRankDungeonUITplGen> {
  public:
    void OnAwake() override;
    void setInfo(const std::shared_ptr<RankInfoDungeon>& info);
    void UpdateTileListItemData(const std::shared_ptr<RankInfoDungeon>& info, int) { setInfo(info); }
    // "3-12" for map 3, stage 12; "-" for a dungeon without a row.
    static std::string DungeonText(int32_t dungeon_id);
    std::shared_ptr<RankInfoDungeon> _rank_info;

  protected:
    void _OnClickButton_head() override;

  private:
    void show();
    RankValueUITpl* _rank_value = nullptr;
};

class ItemRankSkyTowerUITpl
    : public engine::FreshCloneable<ItemRankSkyTowerUITpl, UICodeGenerate::ItemRankSkyTowerUITplGen> {
  public:
    void OnAwake() override;
    void setInfo(const std::shared_ptr<RankSkyTowerLayerInfo>& info);
    void UpdateTileListItemData(const std::shared_ptr<RankSkyTowerLayerInfo>& info, int) { setInfo(info); }
    // The player's own row from the live profile.
    void ShowSelf(int32_t tower_layer, int32_t rank);
    void _DoShow(int32_t level, const std::string& name, int32_t tower_layer, int32_t rank, const std::string& avatar,
                 const std::string& guild_name, const std::string& introduction, int32_t face_frame_id);
    std::shared_ptr<RankSkyTowerLayerInfo> _rank_info;

  protected:
    void _OnClickButton_head() override;

  private:
    RankValueUITpl* _rank_value = nullptr;
};
