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

class FaceItemUITpl : public engine::FreshCloneable<FaceItemUITpl, UICodeGenerate::FaceItemUITplGen> {
  public:
    void SetContent(const std::string& image_name, std::function<void(const std::string&)> send_face_image);
    const std::string& faceImageName() const { return _face_image_name; }

  protected:
    void _OnClickButton_face() override;

  private:
    std::string _face_image_name;
    std::function<void(const std::string&)> _sendFaceImage;
};

// One emoji: tapping it hands its picture's name (with its extension) to the callback.
class EmojiItemUITpl : public engine::FreshCloneable<EmojiItemUITpl, UICodeGenerate::EmojiItemUITplGen> {
  public:
    static constexpr const char* kEmojiFolder = "Assets/Textures/UIResources/Common/~pictures/Emoji/";
    void SetContent(const std::string& image_name, std::function<void(const std::string&)> send_emoji);
    const std::string& emojiImageName() const { return _emoji_image_name; }

  protected:
    void _OnClickButton_face() override;

  private:
    std::string _emoji_image_name;
    std::function<void(const std::string&)> _sendEmoji;
};

// The shared pool of emoji items; it has no template until one is set.
class EmojiItemUITplPool : public Tavrel::SceneObjectPool<EmojiItemUITpl> {
  public:
    static EmojiItemUITplPool& getInstance();
};
