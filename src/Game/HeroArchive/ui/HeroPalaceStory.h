#pragma once
// The story panel of the palace page: the shown hero's story title and text and its voice lines. A click on a
// line plays it, stopping every other sound, and marks it as the chosen one.

#include <cstdint>
#include <map>
#include <string>

#include "HeroPalaceGsjjPanelUITplGen.h"
#include "HeroVoiceUITplGen.h"
#include "engine/core/Callback.h"
#include "framework/core/SceneObjectPool.h"

class HeroVoiceUITpl : public engine::FreshCloneable<HeroVoiceUITpl, UICodeGenerate::HeroVoiceUITplGen> {
  public:
    void SetInfo(int index, const std::string& caption_key, const std::string& voice_path,
                 engine::Callback<void(int)> set_choose_voice);
    void SetVoice(bool is_voice);

  protected:
    void _OnClickButton_Voice() override;

  private:
    int _index = 0;
    std::string _voice_path;
    engine::Callback<void(int)> _set_choose_voice;
};

class HeroPalaceGsjjPanelUITpl
    : public engine::FreshCloneable<HeroPalaceGsjjPanelUITpl, UICodeGenerate::HeroPalaceGsjjPanelUITplGen> {
  public:
    void OnAwake() override;
    void OnShow() override;
    void OnDestroyed() override;
    void RefreshInfo();
    const std::map<int, HeroVoiceUITpl*>& voices() const { return _dic_voice_item; }

  private:
    void _SetItemVoice(int index);

    Tavrel::SceneObjectPool<HeroVoiceUITpl> _pool;
    std::map<int, HeroVoiceUITpl*> _dic_voice_item;
};
