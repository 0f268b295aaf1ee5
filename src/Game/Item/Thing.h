#pragma once
// Items: a thing of a kind (`ServerShared::ThingType`), an id within the kind and a count, as rewards, costs,
// drops and offers describe them. Items are display views: they never change what the player holds. They are
// shared by pointer (`ThingPtr`) and changed in place: merging adds into the item, and the icon widget's
// two-argument setCount writes the count it shows.
//
// Each kind fills its name, icon path, quality and description from its own table. The tables of kinds that
// other features own are reached through `ThingRows`: the owning feature registers a row lookup for its kind,
// and until it does, the kind behaves as for an id without a row (it keeps what the message or string gave).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Game/Common/TextUtils.h"
#include "Game/Item/ThingPtr.h"
#include "engine/core/Ref.h"
#include "protocol/ServerShared.h"

namespace ProtoMessage {
class MsgThing;
}  // namespace ProtoMessage

class IThing {
  public:
    virtual ~IThing() = default;
    virtual int thing_type() const = 0;
    virtual int thing_id() const = 0;
    virtual int count() const = 0;
    virtual void count(int value) = 0;
    virtual int quality() const = 0;
    virtual const std::string& name() const = 0;
    virtual const std::string& icon_path() const = 0;
    virtual const std::string& tag() const = 0;
    virtual const std::string& description() const = 0;
    virtual ProtoMessage::MsgThing packThing() const = 0;
    // Adds the other item's count into this one when both are the same mergeable item.
    virtual bool Merge(const IThing& other) = 0;
    virtual bool CanMerge() const = 0;
};

// What a kind's table row gives an item; the fields a kind does not use stay empty.
struct ThingRow {
    std::string name;
    // The icon path below the kind's folder (or in full, for the kinds that say so).
    std::string icon;
    std::optional<int> quality;
    std::string description;
    int level = 0;
    std::shared_ptr<const std::map<int, int>> main_attr;
};

// Row lookups of the kinds whose tables other features own.
class ThingRows {
  public:
    using Lookup = std::function<std::optional<ThingRow>(int id)>;
    static void set(ThingType type, Lookup lookup);
    static std::optional<ThingRow> find(ThingType type, int id);
};

class ThingBase : public IThing {
  public:
    int thing_type() const final { return _thing_type; }
    int thing_id() const final { return _thing_id; }
    int count() const final { return _count; }
    void count(int value) final { _count = value; }
    int quality() const final { return _quality; }
    const std::string& name() const final { return _name; }
    const std::string& icon_path() const final { return _icon_path; }
    const std::string& tag() const override { return _tag; }
    virtual void tag(std::string value) { _tag = std::move(value); }
    const std::string& description() const final { return _description; }
    ProtoMessage::MsgThing packThing() const final;
    bool Merge(const IThing& other) final;

  protected:
    void thing_type(int value) { _thing_type = value; }
    void thing_id(int value) { _thing_id = value; }
    void description(std::string value) { _description = std::move(value); }

    int _thing_type = 0;
    int _thing_id = 0;
    int _count = 0;
    int _quality = 0;
    std::string _name;
    std::string _icon_path;
    std::string _tag;
    std::string _description;
};

// One kind. Built from a message or from the fields of an item string; a string with too few fields for the
// kind, or of another type, leaves an item with only its type. A field that is not a decimal integer throws
// engine::NumberFormatError.
class ThingKind : public ThingBase {
  public:
    ThingKind(ThingType type, const ProtoMessage::MsgThing& msg);
    ThingKind(ThingType type, const ThingFields& fields);
    bool CanMerge() const override;

  protected:
    // Fills name, icon, quality and description from the kind's table; returns the row when there was one.
    std::optional<ThingRow> _initializeConfig();
    void _setFixed();
};

class ThingArmor : public ThingKind {
  public:
    explicit ThingArmor(const ProtoMessage::MsgThing& msg);
    explicit ThingArmor(const ThingFields& fields);
    int level = 0;
    std::shared_ptr<const std::map<int, int>> dic_main_attr = std::make_shared<std::map<int, int>>();

  private:
    void takeRow();
};

class ThingSpecialArmor : public ThingKind {
  public:
    explicit ThingSpecialArmor(const ProtoMessage::MsgThing& msg);
    explicit ThingSpecialArmor(const ThingFields& fields);
    int star = 1;
};

// The item kinds, by name.
ThingPtr makeThing(ThingType type, const ProtoMessage::MsgThing& msg);
ThingPtr makeThing(ThingType type, const ThingFields& fields);

// The folder of item icons; kinds add their own sub-folder.
inline constexpr const char* kThingIconFolder = "Assets/Textures/UIResources/Common/~pictures/Icon/";
using Utils::moneyTypeName;
