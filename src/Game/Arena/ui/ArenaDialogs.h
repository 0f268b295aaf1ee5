#pragma once
// The arena's dialogs: buying challenges, the fight reports with their replays, and the first-visit splash of
// the top three. Each opens as a pop-up over a half-dark mask that closes it when tapped.
//
//   ArenaBuyCountUIDialog::Open();

#include <memory>
#include <string>

#include "ArenaBuyCountUIDialogGen.h"
#include "ArenaFightReportUIDialogGen.h"
#include "ArenaProtocol.pb.h"
#include "ArenaReportItemUITplGen.h"
#include "ArenaSplashUIDialogGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

namespace Tavrel {
class ISpineHero;
}

class ArenaBuyCountUIDialog : public UICodeGenerate::ArenaBuyCountUIDialogGen {
  public:
    static void Open();
    void OnShowDialog(const engine::Any& param = {}) override;
    int32_t cur_count = 1;
    int32_t unit_price = 0;

  protected:
    void _OnClickbtn_reduce_count() override;
    void _OnClickbtn_add_count() override;
    void _OnClickbtn_reduce_count_10() override;
    void _OnClickbtn_add_count_10() override;
    void _OnClickbtn_buy() override;
    void _OnClickbtn_close() override;

  private:
    void redraw();
};

// One stored fight: the opponent, won or lost, the rank change, the time, and its replay.
class ArenaReportItemUITpl
    : public engine::FreshCloneable<ArenaReportItemUITpl, UICodeGenerate::ArenaReportItemUITplGen> {
  public:
    void updateShow(const ProtoMessage::MsgArenaReportInfo& report);
    const std::string& changename() const { return _changename; }
    // Whether the player was the attacked side of the report.
    static bool IsPassive(const ProtoMessage::MsgArenaReportInfo& report);
    // The opponent's name in a report: of two names joined by "|", the first for the player's own attack.
    static std::string OpponentName(const ProtoMessage::MsgArenaReportInfo& report);
    static std::string RankText(const ProtoMessage::MsgArenaReportInfo& report);

  protected:
    void _OnClickbtn_view_fight() override;

  private:
    ProtoMessage::MsgArenaReportInfo _report;
    bool _has_report = false;
    std::string _changename;
};

class ArenaFightReportUIDialog : public UICodeGenerate::ArenaFightReportUIDialogGen {
  public:
    static void Open();
    ArenaFightReportUIDialog();
    ~ArenaFightReportUIDialog() override;
    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnDestroyed() override;
    std::vector<ArenaReportItemUITpl*> rows() const;

  protected:
    void _OnClickbtn_close() override;

  private:
    void _onUpdateReportList(const engine::Any& payload);
    std::unique_ptr<Tavrel::SceneObjectPoolAutoSetTemplate<ArenaReportItemUITpl>> _pool;
};

class ArenaSplashUIDialog : public UICodeGenerate::ArenaSplashUIDialogGen {
  public:
    static void Open();
    void OnShowDialog(const engine::Any& param = {}) override;
    void OnHideDialog() override;

  protected:
    void _OnClickBtn_Close() override;

  private:
    void onDataUpdate(const engine::Any& payload);
    Tavrel::ISpineHero* _spine = nullptr;
};
