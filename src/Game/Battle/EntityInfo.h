#pragma once
// A fighter of a battle report, as the replay, the log and the field widgets see it: names, level text, figure,
// and attributes that the replay changes as damage and healing land.
//
// An entity info holds a pointer to the report's own MsgBattleEntityInfo, never a copy: attribute writes go into
// the message, so widgets, bars and a later entity info over the same message all see one value. The message
// must outlive the entity info (the controller keeps the report it plays).
//
//   auto info = EntityInfoFactory::createEntityInfo(msg);   // null for an unknown type or role
//   info->registFightAttrChangeCallBack(13, {this, &Bar::onHpChange});  // argument: the change, an int32_t
//   info->setFightAttr(13, 320);

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "framework/core/Observer.h"

namespace ProtoMessage {
class MsgAttributeSingle;
class MsgBattleEntityInfo;
}  // namespace ProtoMessage

class IEntityInfo {
  public:
    virtual ~IEntityInfo() = default;
    virtual int32_t getCfgId() const = 0;
    virtual std::string getName() = 0;
    virtual int32_t getLevel() const = 0;
    virtual int32_t getEntityId() const = 0;
    virtual int32_t getJob() = 0;
    virtual std::string getLevelString() const = 0;
    virtual std::string getAvatarPath() = 0;
    virtual std::string getSpineName() = 0;
    virtual int32_t getFightAttr(int32_t type) = 0;
    virtual int32_t getBaseAttr(int32_t type) = 0;
    virtual int32_t getSpecialAttr(int32_t type) = 0;
    virtual void setFightAttr(int32_t type, int32_t value) = 0;
    virtual void setBaseAttr(int32_t type, int32_t value) = 0;
    virtual void setSpecialAttr(int32_t type, int32_t value) = 0;
    virtual void registFightAttrChangeCallBack(int32_t type, ObjectCallBack callback) = 0;
    virtual void registBaseAttrChangeCallBack(int32_t type, ObjectCallBack callback) = 0;
    virtual void registSpecialAttrChangeCallBack(int32_t type, ObjectCallBack callback) = 0;
    virtual ProtoMessage::MsgBattleEntityInfo* info() const = 0;
};

// Everything but the name, job, avatar and figure, which each kind of fighter takes from its own table.
class EntityInfo : public IEntityInfo {
  public:
    int32_t getCfgId() const override;
    int32_t getLevel() const override;
    int32_t getEntityId() const override;
    std::string getLevelString() const override;
    int32_t getFightAttr(int32_t type) override { return read(Group::Fight, type); }
    int32_t getBaseAttr(int32_t type) override { return read(Group::Base, type); }
    int32_t getSpecialAttr(int32_t type) override { return read(Group::Special, type); }
    void setFightAttr(int32_t type, int32_t value) override { write(Group::Fight, type, value); }
    void setBaseAttr(int32_t type, int32_t value) override { write(Group::Base, type, value); }
    void setSpecialAttr(int32_t type, int32_t value) override { write(Group::Special, type, value); }
    void registFightAttrChangeCallBack(int32_t type, ObjectCallBack cb) override { _buses[0].attach(type, cb, false); }
    void registBaseAttrChangeCallBack(int32_t type, ObjectCallBack cb) override { _buses[1].attach(type, cb, false); }
    void registSpecialAttrChangeCallBack(int32_t type, ObjectCallBack cb) override {
        _buses[2].attach(type, cb, false);
    }
    ProtoMessage::MsgBattleEntityInfo* info() const override { return _info; }
    void setInfo(ProtoMessage::MsgBattleEntityInfo* info, std::shared_ptr<const void> keep = {}) {
        _info = info;
        _keep = std::move(keep);
    }

  private:
    enum class Group { Fight = 0, Base = 1, Special = 2 };
    using AttrMap = std::map<int32_t, ProtoMessage::MsgAttributeSingle*>;
    AttrMap* map(Group group);
    int32_t read(Group group, int32_t type);
    void write(Group group, int32_t type, int32_t value);

    ProtoMessage::MsgBattleEntityInfo* _info = nullptr;
    std::shared_ptr<const void> _keep;
    std::unique_ptr<AttrMap> _maps[3];
    Observer _buses[3];
};

// Heroes of the player's side (and of the other player's lineup).
class HeroEntity : public EntityInfo {
  public:
    std::string getName() override;
    int32_t getJob() override;
    std::string getAvatarPath() override;
    std::string getSpineName() override;
};

// The player's main hero: unnamed, it carries the player's name.
class MainHeroEntity : public HeroEntity {
  public:
    std::string getName() override;
};

// Monsters and bosses of the NPC table.
class NpcEntityInfo : public EntityInfo {
  public:
    std::string getName() override;
    int32_t getJob() override;
    std::string getAvatarPath() override;
    std::string getSpineName() override;
};

// Makes the entity info of a report's fighter. Heroes and the common NPC roles are built in; the modes that have
// NPC tables of their own register their role here.
class EntityInfoFactory {
  public:
    using Maker = std::function<std::unique_ptr<EntityInfo>()>;
    // `keep` holds what owns the message (the report) for as long as the entity info lives.
    static std::shared_ptr<IEntityInfo> createEntityInfo(ProtoMessage::MsgBattleEntityInfo* msg,
                                                         std::shared_ptr<const void> keep = {});
    // Registers the class made for an NPC role (3 to 15); a later registration replaces the earlier one.
    static void registerNpcRole(int32_t npc_role, Maker maker);

  private:
    static std::map<int32_t, Maker>& npcMakers();
};
