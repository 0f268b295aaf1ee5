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
#include "framework/core/SceneObjectPool.h"

class RankValueUITpl;
namespace engine {
class Image;
class Node;
class RecyclingList;
}  // namespace engine

namespace RankRows {
// "Lv.35 Mira".
std::string NameLine(int32_t level, const std::string& name);
// The first six UTF-16 units of a name (a character outside the basic plane takes two), never half of one.
std::string FirstSix(const std::string& name);
// The UTF-16 units a UTF-8 text takes.
size_t Utf16Length(const std::string& text);
// Loads the avatar into the head image and the frame onto the unbound "ImageHeadBg" beside the head button.
void ShowHead(engine::Image* head, engine::Node* head_button, const std::string& avatar, int32_t frame_id,
              int64_t owner_key);
// The tower rows' advanced-avatar mark: the first skin row with that small avatar decides.
bool IsAdvancedAvatar(const std::string& avatar);
// The rows of one list: copies of the list's row template, one per record, taken again at every redraw.
template <class Row>
class RowPool {
  public:
    void init(engine::Node* row_template) {
        _pool = std::make_unique<Tavrel::SceneObjectPool<Row>>();
        if (row_template) _pool->SetTemplateObjectTemplate(row_template);
    }
    template <class Record>
    void show(engine::Node* content, const std::vector<std::shared_ptr<Record>>& records) {
        if (!_pool) return;
        _pool->DespawnToHideLayer(0);
        int index = 0;
        for (const auto& record : records)
            if (Row* row = _pool->Spawn(content, 0)) {
                row->node()->setAsLastSibling();
                row->UpdateTileListItemData(record, index++);
            }
    }
    std::vector<Row*> rows() const { return _pool ? _pool->GetActive(0) : std::vector<Row*>{}; }

  private:
    std::unique_ptr<Tavrel::SceneObjectPool<Row>> _pool;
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
