#include "update/VersionLang.h"

VersionLang& VersionLang::Instance() {
    static VersionLang lang;
    return lang;
}
