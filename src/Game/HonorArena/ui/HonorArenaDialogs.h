#pragma once
// The honor arena's dialogs: the point fights the player fought or was fought in, newest first, each one
// replayable while its report is kept; and the reward tables, by point rank or by the promotion's result.
//
//   HonorArenaFightReportUIDialog::Open();
//   HonorArenaAwardUIDialog::Open(/*point=*/true);

#include <memory>
#include <string>

#include "ArenaProtocol.pb.h"
#include "HonorArenaAwardUIDialogGen.h"
#include "HonorArenaAwardUITplGen.h"
#include "HonorArenaFightReportUIDialogGen.h"
#include "HonorArenaReportItemUITplGen.h"
#include "engine/core/Any.h"
#include "framework/core/SceneObjectPool.h"

class HonorArenaReportItemUITpl
    : public engine::FreshCloneable<HonorArenaReportItemUITpl, UICodeGenerate::HonorArenaReportItemUITplGen> {
  public:
    void updateShow(const ProtoMessage::MsgHonorArenaPointReport& report);
    bool _isMySelfAttacker() const;

  protected:
    void _OnClickbtn_view_fight() override;

  private:
    ProtoMessage::MsgHonorArenaPointReport _report_data;
};

class HonorArenaFightReportUIDialog : public UICodeGenerate::HonorArenaFightReportUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "HonorPVP/HonorArenaFightReportUIDialog";
    static void Open();

    void OnAwake() override;
    void OnShowDialog(const engine::Any& param = {}) override;
    void showReports(const ProtoMessage::MsgHonorArenaPointReportList& list);

  protected:
    void _OnClickbtn_close() override;

  private:
    std::unique_ptr<Tavrel::SceneObjectPool<HonorArenaReportItemUITpl>> _pool;
};

class HonorArenaAwardUITpl
    : public engine::FreshCloneable<HonorArenaAwardUITpl, UICodeGenerate::HonorArenaAwardUITplGen> {
  public:
    // The place text of a point bracket: "start-end" up to the next bracket's first rank, "start+" for the last.
    static std::string bracketText(int32_t start, int32_t next_start);
    void showPointAward(int32_t start, int32_t next_start, const std::string& award);
    void showPromotionAward(int32_t achievement, const std::string& award);
    void OnDestroyed() override;

  private:
    void _showAward(const std::string& award);
};

class HonorArenaAwardUIDialog : public UICodeGenerate::HonorArenaAwardUIDialogGen {
  public:
    static constexpr const char* PREFAB_PATH = "HonorPVP/HonorArenaAwardUIDialog";
    static void Open(bool point);

    void OnAwake() override;
    void showPointOrPromotion(bool point);

  protected:
    void _OnClickBtn_close() override;

  private:
    std::unique_ptr<Tavrel::SceneObjectPool<HonorArenaAwardUITpl>> _pool;
};
