#pragma once
// The rank badge every ranked row shows: a medal for the first three, a numbered plate for the rest, and the
// no-rank plate for 0. It lives inside the row templates that use it.
//
//   badge->setRankValue(row.rank);

#include <cstdint>

#include "RankValueUITplGen.h"

class RankValueUITpl : public engine::FreshCloneable<RankValueUITpl, UICodeGenerate::RankValueUITplGen> {
  public:
    void setRankValue(int64_t rank);
    void _clear();
    // The badge of a row's "RankValueUITpl" child, attached when missing; null without the child.
    static RankValueUITpl* On(const engine::Ref<Tavrel::UIBinder>& child);
};
