#pragma once
// The progress screen of an update flow: the start-up loading bar or the lobby's small progress dialog. Sizes
// are megabytes of 1,024,000 bytes, already divided by the caller.

#include <string>

namespace Tavrel {

enum class LoadType { Download = 0, Unzip = 1, InitUI = 2 };

class IVersionLoadingUI {
  public:
    virtual ~IVersionLoadingUI() = default;
    virtual void SetFileCount(int cur_file, int max_file) = 0;
    virtual void SetProgressText(float value) = 0;
    virtual void SetTips(const std::string& text) = 0;
    virtual void ShowProgress() = 0;
    virtual void Init(LoadType type) = 0;
    virtual void HideProgress() = 0;
    virtual void UpdateProgress(float progress, float cur_size_m, float max_size_m) = 0;
    virtual void OnUpdateSucc(bool is_unzip_end) = 0;
};

}  // namespace Tavrel
