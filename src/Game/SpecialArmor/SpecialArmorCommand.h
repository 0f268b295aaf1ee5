#pragma once
// The special-armor requests of the armor family: dressing, taking off and devouring, and the special-armor
// change push. Each posts one form with the common fields, blocking input with the waiting animation, and hands
// the change list of the reply to SpecialArmorProxy; failures take the request layer's usual road.
//
//   SpecialArmorCommand::DressSpecialArmor(hero->hid, {armor->armor_id});

#include <string>
#include <vector>

class SpecialArmorCommand {
  public:
    // Registers push 100038 once.
    static void initialize();

    // Ids joined by "|"; nothing is sent for an empty list.
    static void DressSpecialArmor(const std::string& hid, const std::string& armor_ids);
    static void DressSpecialArmor(const std::string& hid, const std::vector<std::string>& armor_id_list);
    // Sent even for an empty list.
    static void UndressSpecialArmor(const std::string& armor_ids);
    static void UndressSpecialArmor(const std::vector<std::string>& armor_id_list);
    // The reply is a sync block; ARMOR_SPECIAL_DEVOUR follows it on the global bus.
    static void devourArmorSpecial(const std::string& armor_ids_from, const std::string& armor_id_to);
    // The server has no inheriting of special armor: sends nothing.
    static void inheritArmorSpecial(const std::string& armor_id_from, const std::string& armor_id_to) {}

  private:
    inline static bool _init = false;
};
