#pragma once
// The armor requests: dressing, strengthening, inheriting, fusion, making and illusion, and the armor-change
// push. Each posts one form with the common fields and hands the reply to the armor store (or to the sync
// block); failures go through the request layer's usual handling, and a few also through the guide's.
//
//   ArmorCommand::dressArmor(hero->hid, armor);        // the store redraws the tab on its change event
//
// initialize registers push 100001 once; the login sequence calls it.

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Armor/HeroArmor.h"
#include "engine/core/Callback.h"
#include "framework/net/ResultCode.h"

class ArmorCommand {
  public:
    using Action = engine::Callback<void()>;
    using FailAction = engine::Callback<bool(ServerShared::ResultCode, const std::string&)>;

    static void initialize();

    // Rebuilds the store; a transport failure sends it again after the configured wait, until it succeeds.
    static void reloadArmorData(Action success_call_back = {});
    static void dressArmor(const std::string& hero_id, const HeroArmorPtr& armor);
    // Nothing is sent for an empty list.
    static void dressArmor(const std::string& hero_id, const std::vector<std::string>& armor_id_list);
    static void undressArmor(const std::string& armor_id);
    static void undressAllArmor(const std::string& hero_id);
    static void fusionArmor(const std::string& armor_ids);
    static void strengthenArmor(const std::string& armor_id, int32_t strengthen_time);
    static void OneKeyStrengthenArmor(const std::string& hid, int32_t strengthen_time);
    // When dress_armor is set, armor_to is dressed on the hero once the inherit is applied.
    static void inheritArmor(const HeroArmorPtr& armor_from, const HeroArmorPtr& armor_to, bool dress_armor,
                             const std::string& hero_id);
    static void getArmorMakeInfo();
    static void MakeArmor(int32_t cfg_id, int32_t count);
    static void MakeSpecialArmor(int32_t cfg_id, int32_t count);
    // The illusion requests are gated by the illusion level and switch, with a prompt.
    static void IllusionArmor(const std::string& armor_id, int32_t illusion_level_now);
    static void SetArmorIllusionIconShow(const std::string& armor_id, bool show_illusion_icon);
    static void IllusionStoneHecheng(int32_t illusion_stone_id, Action succ_callback = {});
    static void IllusionStoneZhihuan(int32_t illusion_stone_id, Action succ_callback = {});
    // Push 100001: the Base64 text of an armor change result. Reachable for tests.
    static void onArmorChangePush(const std::string& text);

  private:
    inline static bool _init = false;
};
