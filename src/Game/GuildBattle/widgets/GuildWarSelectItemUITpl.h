#pragma once
// A choice row of a drop-down list: a label, a selected mark and a callback with the row's id. The hall of
// fame lists its seasons with it, the knockout panels of the guild competitions their areas. Clearing the other
// rows' marks is the owner's business, inside its callback.
//
//   row->SetInfo(2, Lang::get("DIVISION_2"), {this, &Panel::onArea});
//   row->SetDefault(area == 2);

#include <cstdint>
#include <string>

#include "GuildWarSelectItemUITplGen.h"
#include "engine/core/Callback.h"

class GuildWarSelectItemUITpl
    : public engine::FreshCloneable<GuildWarSelectItemUITpl, UICodeGenerate::GuildWarSelectItemUITplGen> {
  public:
    void SetInfo(int32_t area_id, const std::string& text, engine::Callback<void(int32_t)> callback);
    void SetDefault(bool is_default);
    // Not `id()`: that is the object's id, by which pools keep their rows.
    int32_t area_id() const { return _area_id; }

  protected:
    void _OnClickbutton_select() override;

  private:
    int32_t _area_id = 0;
    engine::Callback<void(int32_t)> _call_back;
};
