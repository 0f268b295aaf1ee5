#pragma once
// The player's outland animals and the favour items that acquire them. Replies, the two animal pushes and the
// sync block hand their lists to SyncAnimals and SyncAniamlFavors; each stored animal fires UPDATE_ANIMAL_INFO
// (with the AnimalInfoPtr) and each favour change ANIMAL_FAVOR_CHANGE once, on the global bus. Animals and
// favour items are only added or updated, never cleared.
//
//   AnimalInfoPtr animal = AnimalProxy::getInstance().GetAnimal(cid);   // null when not owned
//   int32_t boost = animal ? animal->talent_attr_value : 0;              // percent, for its talent's building
//
// The red dots: the acquire button of the unlock scene lights while the animal shown last (SetShowAnimal) can be
// acquired, the story button of the animal scene while that animal owes its acquisition reward, and each
// animal's map slot while either holds for it.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AnimalProtocol.pb.h"
#include "Game/Item/ThingPtr.h"
#include "Game/OutlandAnimal/AnimalInfo.h"
#include "engine/core/Any.h"
#include "engine/core/Object.h"
#include "engine/util/OrderedMap.h"

class AnimalProxy : public engine::Object {
  public:
    static AnimalProxy& getInstance();

    // Stores.
    void SyncAnimals(const ProtoMessage::MsgAnimalInfoResult* msg);
    void SyncAniamlFavors(const ProtoMessage::MsgAnimalFavorabilityChangedResult* msg);
    // The stored animal of aid; a new empty one, entered under aid and cfg_id, when there is none.
    AnimalInfoPtr _CreateOrGetAnimal(const std::string& aid, int32_t cfg_id);
    // A record built from the message and not stored.
    static AnimalInfoPtr PackAnimalInfo(const ProtoMessage::MsgAnimalInfo& message);

    // Queries; none answers for ids that are neither owned nor in the tables.
    AnimalInfoPtr GetAnimal(int32_t cid) const;
    AnimalInfoPtr GetAnimal(const std::string& aid) const;
    bool CheckAnimalHave(int32_t cfg_id) const { return static_cast<bool>(GetAnimal(cfg_id)); }
    int32_t GetAnimalCount() const { return static_cast<int32_t>(_dic__aid__animal.size()); }
    // Every owned animal in the order first stored, or those the predicate keeps.
    std::vector<AnimalInfoPtr> GetAnimalList() const;
    std::vector<AnimalInfoPtr> GetAnimalList(const std::function<bool(const AnimalInfo&)>& keep) const;
    ThingPtr GetAnimalFavorInfo(int32_t cfg_id) const;
    // Held favour items and their count (0 when none).
    int32_t GetAnimalFavorCount(int32_t cfg_id) const;
    // True when every id is held (true for none).
    bool CheckAnimalFavorHave(const std::set<int32_t>& cfg_ids) const;
    std::vector<ThingPtr> GetLstAnimalFavorHave() const;
    // Not owned, and its favour items held at least the animal's unlock favour.
    bool IfHaveAnimalCanAcquire(int32_t animal_cid) const;
    // Owned, below the top level, and some feed (or else punishment) row can be paid with the goods held.
    bool IfCanTrainAnimal(int32_t animal_cid) const;
    int32_t GetShowAnimalCid() const { return _cur_show_animal_cid; }

    // Skins and pictures. The worn skin of an owned animal that wears none becomes its default skin.
    int32_t GetAnimalSkinCid(int32_t animal_cid);
    // The small avatar file of that skin, else of the default skin, else "1000.png".
    static std::string GetAnimalAvatar(int32_t animal_cid, int32_t skin_cid);
    // The tall entrance picture of that skin, else of the default skin, else "img_shouniang1.png".
    static std::string GetAnimalEntranceImage(int32_t animal_cid, int32_t skin_cid);
    // The figure of that skin (the default skin for 0); empty when the row is missing.
    static std::string GetSpineNameByAnimal(int32_t animal_cid, int32_t skin_cid);
    static std::string GetSpineNameByAnimal(const AnimalInfo* animal);

    // Changes and red dots.
    void SetShowAnimal(int32_t cid);
    void Initialize();
    void CheckFavorRedDot();
    void _CheckFavorRedDot(int32_t animal_cid);
    void CheckAnimalRedDot(const AnimalInfo* animal);
    void CheckAnimalRedDot();

  private:
    AnimalProxy();
    void _UnpackAnimalFavorInfos(const ProtoMessage::MsgAnimalFavorabilityChangedResult& msg);
    void _RemoveAnimalFavor(const ProtoMessage::MsgAnimalFavorabilityChangedResult& msg);
    void _OnFavorUpdate();
    void _onAnimalInfo(const engine::Any& arg);

    std::map<int32_t, AnimalInfoPtr> _dic__cfg_id__animal;
    engine::OrderedMap<std::string, AnimalInfoPtr> _dic__aid__animal;
    std::map<int32_t, ThingPtr> _dic__cfg_id__favorability;
    int32_t _cur_show_animal_cid = 0;
    bool _initialized = false;
};
