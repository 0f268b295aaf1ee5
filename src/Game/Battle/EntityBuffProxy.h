#pragma once
// One fighter's buff instances as the replay drives them: the step and result players add and remove instances,
// a step counts every instance one round down, and the owner widget resets it when the fighter dies or a battle
// starts. A buff may be held several times (stacks), up to its row's `stack_count_max`.
//
// Icons: when the owner gives an icon template and a container, each instance shows as an icon cloned under the
// container, with its picture and its rounds ("∞" above 99). A buff without a picture shows no picture.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/util/OrderedMap.h"

class IEntityBattleUI;

struct EntityBuff {
    int32_t buff_id = 0;
    int32_t round = 0;
    engine::Ref<engine::Node> tpl;
};

class EntityBuffProxy {
  public:
    explicit EntityBuffProxy(IEntityBattleUI* entity) : _entity(entity) {}

    // The icon template (kept inactive) and the container icons go under; both may be absent.
    void setBuffTemplate(engine::Node* icon_template) { _template = icon_template; }
    engine::Node* buff_list_transform = nullptr;

    void addBuff(int32_t buff_id, int32_t round_left, int skill_layer);
    void RemoveOneBuff(int32_t buff_id, bool at_once);
    void reduceAllBuffRound();
    void reset();

    // The instances of one buff, oldest first; the count of all instances.
    const std::vector<EntityBuff>* buffs(int32_t buff_id) const { return _buff_id__lst_buff_dic.find(buff_id); }
    int count() const;
    // The rounds text of an icon.
    static std::string roundText(int32_t rounds);

  private:
    engine::Node* makeIcon(int32_t buff_id, int32_t rounds);
    void releaseIcon(engine::Node* icon);
    static void showRound(engine::Node* icon, int32_t rounds);

    IEntityBattleUI* _entity;
    engine::Node* _template = nullptr;
    std::vector<engine::Ref<engine::Node>> _pool;
    engine::OrderedMap<int32_t, std::vector<EntityBuff>> _buff_id__lst_buff_dic;
};
