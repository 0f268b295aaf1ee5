#pragma once
// A drop-down: a header button showing the chosen option's text that opens and closes a list of options, one
// pooled row per option with a "selected" flag. The owner fills it with option id -> text and a pick callback;
// every pick marks the row, updates the header and then tells the owner. The list starts closed after each Init.
// Init lists the options by id; InitInOrder lists them in the order given (a later repeat of an id is left out).

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "SelectItemUITplGen.h"
#include "SelectUITplGen.h"
#include "framework/core/SceneObjectPool.h"

namespace Tavrel {

class SelectItemUITpl : public engine::Cloneable<SelectItemUITpl, UICodeGenerate::SelectItemUITplGen> {
  public:
    void SetInfo(const std::string& text, int select_id, std::function<void(int)> call_back);
    void Select(int select_id);
    int selectId() const { return _select_id; }

  protected:
    void _OnClickButton_select() override;

  private:
    int _select_id = 0;
    std::function<void(int)> _call_back;
};

class SelectUITpl : public UICodeGenerate::SelectUITplGen {
  public:
    using Options = std::vector<std::pair<int, std::string>>;

    void OnAwake() override;
    void Init(const std::map<int, std::string>& maps, std::function<void(int)> call_back);
    void InitInOrder(Options options, std::function<void(int)> call_back);
    // An id that is not an option throws engine::MissingError after the rows' flags are set.
    void SetSelectId(int select_id);
    int SelectId() const { return _select_id; }
    const std::vector<engine::Ref<SelectItemUITpl>>& rows() const { return _list; }
    bool isOpen() const { return c_select_area && c_select_area->node()->activeSelf(); }

  protected:
    void _OnClickButton_select() override;
    void OnDestroyed() override;

  private:
    void releaseRows();
    void _CallBack(int id);

    int _select_id = 0;
    std::function<void(int)> _call_back;
    // The rows shown are the one spawn group of the drop-down's own pool.
    static constexpr int kRowGroup = 0;
    engine::Ref<engine::Node> _row_template;
    std::vector<engine::Ref<SelectItemUITpl>> _list;
    SceneObjectPool<SelectItemUITpl> _list_pool;
    Options _options;
};

}  // namespace Tavrel
