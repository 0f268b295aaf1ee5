#include "Game/Summon/ui/LuckyCatUIDialog.h"

#include "engine/core/Node.h"
#include "engine/ui/RecyclingList.h"
#include "framework/ui/widgets/ListAdapters.h"

// The digit wheels live apart from the dialog's timers: the list adapters and the frame pump's headers do not
// go together in one file.

namespace {
constexpr int kDigitCount = 10;
// The ten-thousands wheel turns most; each wheel to its right one turn less.
constexpr int kMostTurns = 7;
}  // namespace

void LuckyCatUIDialog::LuckyCatLoopingSpinnerItem::OnAwake() {
    _text = node()->getComponentInChildren<engine::Text>(true).get();
}

void LuckyCatUIDialog::LuckyCatLoopingSpinnerItem::SetIdx(int idx) {
    if (_text) _text->setText(std::to_string(idx));
}

void LuckyCatUIDialog::OnAwake() {
    LuckyCatUIDialogGen::OnAwake();
    for (const auto& spinner : {c_spinner_1, c_spinner_2, c_spinner_3, c_spinner_4, c_spinner_5}) {
        auto* adapter = spinner->node()->getOrAddComponent<Tavrel::OSALoopingSpinnerAdapter>();
        auto params = spinner->params();
        params.dragEnabled = false;
        spinner->setParams(params);
        adapter->RegisterViewCreateCallback({this, [](engine::Node* item) -> Tavrel::UITemplate* {
                                                 return item->getOrAddComponent<LuckyCatLoopingSpinnerItem>();
                                             }});
        adapter->RegisterViewUpdateCallback({this, [](Tavrel::UITemplate* view, int idx) {
                                                 if (auto* item = dynamic_cast<LuckyCatLoopingSpinnerItem*>(view))
                                                     item->SetIdx(idx);
                                             }});
        spinner->resetItems(kDigitCount);
        _spinner_list.emplace_back(adapter);
    }
}

// Each wheel stands on its first digit at once, centred, before the reset settles it.
void LuckyCatUIDialog::_ShowFirstDigits() {
    for (const auto& spinner : _spinner_list)
        if (spinner && spinner->list()) spinner->list()->scrollTo(0, 0.5f, 0.5f);
}

void LuckyCatUIDialog::_ResetWheels() {
    for (const auto& spinner : _spinner_list)
        if (spinner) spinner->ResetPosition();
}

void LuckyCatUIDialog::_RollWheels(const std::vector<int>& digits) {
    for (int i = 0; i < kDigits && i < static_cast<int>(_spinner_list.size()); ++i)
        if (_spinner_list[i])
            _spinner_list[i]->MoveTo(digits[i], kMostTurns - i, {this, &LuckyCatUIDialog::_OnSpinnerArrived});
}
