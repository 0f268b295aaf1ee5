#pragma once
// Hero inheritance: passing one hero's growth to another, the suggestion to do so, and the result.

#include <string>
#include <vector>

#include "HeroProtocol.pb.h"
#include "engine/core/NotBuiltYet.h"

class HeroInheritUIDialog {
  public:
    static void Open() { engine::NotBuiltYetScreen("hero inheritance"); }
};

class HeroInheritTipsUIDialog {
  public:
    // hids: the hero just placed, then the bench hero to inherit from.
    static void Open(const std::vector<std::string>& hids) { engine::NotBuiltYetScreen("hero inheritance"); }
};

class HeroInheritSuccessUIDialog {
  public:
    struct ViewData {
        std::string hid;
        int star_distance = 0;
        ProtoMessage::MsgHeroTrainInfo old_train_info;
        ProtoMessage::MsgHeroTrainInfo now_train_info;
        int old_level = 0;
    };
    static void Open(const ViewData& data) { engine::NotBuiltYetScreen("hero inheritance"); }
};
