#pragma once
// The client's fixed numbers and texts, and the paths of templates and pictures built from a name.

#include <cstdint>
#include <string>
#include <string_view>

namespace Tavrel {

namespace Const {
inline constexpr float SCREEN_WIDTH = 720.0f;  // the design screen
inline constexpr float SCREEN_HEIGHT = 1280.0f;
inline constexpr std::int64_t AB_OFFSET = 772;  // where an asset package's content begins in its file
}  // namespace Const

namespace Proc {
inline constexpr std::int32_t SYSTEM_PROC_CHECK_VERSION = 203;
inline constexpr std::int32_t USER_PROC_FETCH_FIGHT_TEST_INFO = 200001;
}  // namespace Proc

// Keys of the publisher and payment bridges; each is its own name.
namespace StringDef {
inline constexpr std::string_view PASSPORT_NAME = "PASSPORT_NAME";
inline constexpr std::string_view PASSPORT_TOKEN = "PASSPORT_TOKEN";
inline constexpr std::string_view PASS_TYPE = "PASS_TYPE";
inline constexpr std::string_view PASSPORT_SSID = "PASSPORT_SSID";
inline constexpr std::string_view PRODUCT_ID = "PRODUCT_ID";
inline constexpr std::string_view PRODUCT_NAME = "PRODUCT_NAME";
inline constexpr std::string_view PRODUCT_PRICE = "PRODUCT_PRICE";
inline constexpr std::string_view PAY_ITEM = "PAY_ITEM";
inline constexpr std::string_view SERVER_ID = "SERVER_ID";
inline constexpr std::string_view UID = "UID";
inline constexpr std::string_view USER_NAME = "USER_NAME";
inline constexpr std::string_view EXTEND_DATA = "EXTEND_DATA";
inline constexpr std::string_view ORDER_ID = "ORDER_ID";
inline constexpr std::string_view SERVER_NAME = "SERVER_NAME";
inline constexpr std::string_view PAY_CALLBACK_URL = "PAY_CALLBACK_URL";
inline constexpr std::string_view EXTEND_TYPE = "EXTEND_TYPE";
inline constexpr std::string_view ROLE_LEVEL = "ROLE_LEVEL";
inline constexpr std::string_view ADDCTION_STATE = "ADDCTION_STATE";
inline constexpr std::string_view REMAIN_MONEY = "REMAIN_MONEY";
inline constexpr std::string_view ORDER_ACCESS_KEY = "ORDER_ACCESS_KEY";
inline constexpr std::string_view SUBMIT_TIME = "SUBMIT_TIME";
inline constexpr std::string_view LENOVO_PAY_CODE = "LENOVO_PAY_CODE";
inline constexpr std::string_view KUPAI_PAY_CODE = "KUPAI_PAY_CODE";
}  // namespace StringDef

namespace PathUtils {
// Screen templates: "Assets/GameRes/UIObjectTemplates/" + name + ".objecttemplate".
std::string getUITplPath(std::string_view name);
// Skill effects: "Assets/GameRes/EffObjectTemplates/Skill/" + name + ".objecttemplate".
std::string getEffectTplPath(std::string_view name);
// Buff icons: the pictures folder "Buff/" + name + ".png".
std::string getBuffIconPath(std::string_view name);
// Campaign backgrounds: "Assets/GameRes/DungeonMap@/" + name + ".objecttemplate".
std::string getDungeonBgTplPath(std::string_view name);
}  // namespace PathUtils

}  // namespace Tavrel
