#pragma once
// The scrolling notices of "cfg/cfg_notice": texts, schedule and priority of each notice id.

#include <string>
#include <vector>

#include "framework/assets/GameConfigManager.h"

struct NoticeConfig : Tavrel::IGameConfig {
    static constexpr int kClientScheduled = 2;
    static constexpr int kGuildOnly = 2;
    enum LoopType { NONE = 0, DAILY = 1, WEEKLY = 2 };

    int notice_id = 0;
    int notice_type = 0;
    int notify_level = 0;
    int priority = 0;
    int notify_type = 0;
    int loop_type = 0;
    int time_start = 0;
    int loop_count = 0;
    int time_interval = 0;
    std::vector<std::string> content;

    void FromRow(const Tavrel::DataRow& row) override;
    // The next showing from the table alone, at or after now; 0 for a notice without a cycle.
    int getStartTimeNext(int now) const;
    int getStartTimeNext() const;
    // One of the text keys, each equally likely; empty when there is none.
    std::string getRandomContent() const;

    static engine::Ptr<NoticeConfig> Get(int notice_id);
};

class NoticeConfigManager : public Tavrel::GameConfigManager<int, NoticeConfig> {
  public:
    NoticeConfigManager() : GameConfigManager("cfg/cfg_notice") {}
    static NoticeConfigManager& Manager() { return Tavrel::ConfigSingleton<NoticeConfigManager>::Instance(); }
};

extern template class Tavrel::ConfigSingleton<NoticeConfigManager>;
