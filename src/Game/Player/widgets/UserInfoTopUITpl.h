#pragma once
// The player corner: one shared widget with the level, progress and name line, the gold and coin balances and
// an optional back button. Scenes borrow it into a slot of theirs when shown; it follows the player record
// for the life of the process, and moves itself to the hidden layer before a screen holding it is destroyed,
// so no host owns it.

#include <string>

#include "UserInfoTopUITplGen.h"
#include "engine/core/Any.h"

class UserInfoTopUITpl : public UICodeGenerate::UserInfoTopUITplGen {
  public:
    static constexpr const char* PREFAB_PATH = "Common/Tpl/UserInfoTopUITpl";
    static constexpr const char* kInfoFormat =
        "<color=#FFFFFFFF><size=24>Lv.</size></color><b>{0}</b><color=#FFFFFFFF><size=24>({1}%) {2}</size></color>";

    // The one instance in the screen cache, or null when it is not loaded.
    static UserInfoTopUITpl* Instance();
    // Moves the corner under `parent` keeping its local placement, shows it, and shows the back button when
    // asked; first place draws it beneath its siblings.
    void Show(engine::Node* parent, bool show_back, bool first_place);

    // The percentage divides first, in single precision: 100 when nothing is needed.
    static int percent(int64_t exp, int64_t need);
    static std::string infoLine(int level, int percent, const std::string& name);

  protected:
    void OnAwake() override;
    void _OnClickButton_close() override;

  private:
    void onFace(const engine::Any&) {}
    void _Update(const engine::Any& = {});
    void _showMoney(const engine::Any& = {});
    void beforeUIDestroyed(Tavrel::UITemplate* ui);
};
