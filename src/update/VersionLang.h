#pragma once
// The texts of the update flow, from "cfg/lang_version/cfg_version_lang_<language>", which works before the
// main text tables are loaded.

#include <string>
#include <vector>

#include "framework/ui/text/Lang.h"

class VersionLang : public LangBase {
  public:
    static VersionLang& Instance();
    std::string_view CSV_PATH() const override { return "cfg/lang_version/cfg_version_lang_"; }

    static std::string get(std::string_view key) { return key.empty() ? std::string() : Instance().getProtected(key); }
    template <class... A>
    static std::string format(std::string_view key, const A&... args) {
        return Instance().formatProtected(key, {langArg(args)...});
    }
};
