#pragma once
// The player's profile pop-up: avatar with frame, name, id, level and experience, VIP level, guild, zone,
// server, highest stage and signature, the sign-in providers bound, and the hub that opens rename, avatar,
// settings, server change, language, gift code, community, notices, VIP and the legal pages. It holds no
// state: everything is read from the player record and redrawn from its events while shown.

#include <string>

#include "CharacterInfoUIDialogGen.h"
#include "engine/core/Any.h"

class CharacterInfoUIDialog : public UICodeGenerate::CharacterInfoUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "CharacterSetting/CharacterInfoUIDialog";
    static constexpr int kSignatureWidth = 72;
    static constexpr int kFaqTerms = 900001;
    static constexpr int kFaqDisputes = 900002;
    enum BindType { GOOGLE = 1, FACEBOOK = 2, GAEMCENTER = 3, HUAWEI = 4 };

    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

    // The experience line: multiplies before dividing, in single precision; 100% when nothing is needed.
    static std::string expLine(int64_t exp, int64_t need);
    static std::string zoneLine(int zone, const std::string& zone_server_text);

  protected:
    void OnAwake() override;
    void _OnClickButton_close() override;
    void _OnClickButton_change_name() override;
    void _OnClickButton_change_face() override;
    void _OnClickButton_setting() override;
    void _OnClickButton_change_signature() override;
    void _OnClickButton_switch() override;
    void _OnClickButton_switch_server() override;
    void _OnClickButton_vip_on() override;
    void _OnClickButton_vip_off() override;
    void _OnClickButton_gift_code() override;
    void _OnClickButton_community() override;
    void _OnClickButton_Gonggao() override;
    void _OnClickButton_language() override;
    void _OnClickButton_privacy_clause() override;
    void _OnClickButton_tdsqyf() override;
    void _OnClickButton_zjjjf() override;

  private:
    void refresh();
    void openVip();
    void onFace(const engine::Any& = {});
    void onLevel(const engine::Any& = {});
    void onExp(const engine::Any& = {});
    void onName(const engine::Any& = {});
    void onBind(const engine::Any& = {});
    void onSignature(const engine::Any& = {});
    void onFrameData(const engine::Any& = {});
    void onFrameChange(const engine::Any& = {});
};
