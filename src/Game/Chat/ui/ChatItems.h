#pragma once
// The chat page's two pooled items: a conversation entry of the private list, and a face of the face panel.

#include <functional>
#include <string>

#include "CommonProtocol.pb.h"
#include "EmojiItemUITplGen.h"
#include "FaceItemUITplGen.h"
#include "PrivateItemUITplGen.h"
#include "framework/core/SceneObjectPool.h"

class IconPlayerUITpl;

class PrivateItemUITpl : public engine::FreshCloneable<PrivateItemUITpl, UICodeGenerate::PrivateItemUITplGen> {
  public:
    void OnAwake() override;
    void ShowInfo(const ProtoMessage::MsgChatPrivateMessageNumModel& summary);
    const std::string& uid() const { return _uid; }
    // "今天", "昨天", a weekday of this week, else month-day and time, for a server time.
    static std::string TimeText(int32_t end_send_time);

  protected:
    void _OnClickbtn_chat() override;

  private:
    std::string _uid;
    IconPlayerUITpl* _icon = nullptr;
};

// A picture item that hands its picture's name to a callback when tapped: a face, or an emoji.
template <class Self, class Gen>
class PictureItemUITpl : public engine::FreshCloneable<Self, Gen> {
  public:
    using Send = std::function<void(const std::string&)>;
    void SetContent(const std::string& image_name, Send send) {
        _image_name = image_name;
        if (this->c_image_face)
            if (auto sprite = loadPicture(Self::picturePath(image_name), this->ownerKey()))
                this->c_image_face->setSprite(sprite);
        _send = std::move(send);
    }
    const std::string& imageName() const { return _image_name; }

  protected:
    void _OnClickButton_face() override {
        Gen::_OnClickButton_face();
        if (_send) _send(_image_name);
    }

  private:
    static engine::Shared<engine::Sprite> loadPicture(const std::string& path, long long owner);
    std::string _image_name;
    Send _send;
};

// A face of the face panel: "<name>.png" in the face folder.
class FaceItemUITpl : public PictureItemUITpl<FaceItemUITpl, UICodeGenerate::FaceItemUITplGen> {
  public:
    static std::string picturePath(const std::string& image_name);
};

// An emoji: its name carries its extension, in the emoji folder.
class EmojiItemUITpl : public PictureItemUITpl<EmojiItemUITpl, UICodeGenerate::EmojiItemUITplGen> {
  public:
    static constexpr const char* kEmojiFolder = "Assets/Textures/UIResources/Common/~pictures/Emoji/";
    static std::string picturePath(const std::string& image_name) { return kEmojiFolder + image_name; }
};

// The shared pool of emoji items; it has no template until one is set.
class EmojiItemUITplPool : public Tavrel::SceneObjectPool<EmojiItemUITpl> {
  public:
    static EmojiItemUITplPool& getInstance();
};
