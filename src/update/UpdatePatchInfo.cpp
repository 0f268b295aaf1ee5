/*
 * Answers version questions by passing each one to the version system, a patch index or the
 * extra-pack proxy, and turns a missing patch into nullopt.
 */
#include "update/UpdatePatchInfo.h"

#include "engine/core/StartOverInstance.h"
#include "update/ExtraPackProxy.h"
#include "update/ExtraPatchFilesInfoManager.h"
#include "update/PatchFilesInfoManager.h"
#include "update/VersionSystem.h"

namespace Tavrel {

UpdatePatchInfo& UpdatePatchInfo::Instance() {
    return engine::instanceUntilStartOver<UpdatePatchInfo>([] { return new UpdatePatchInfo; });
}

std::string UpdatePatchInfo::currentClientVersion() const { return VersionSystem::GetCurClientVersion().ver_str(); }

std::optional<std::string> UpdatePatchInfo::patchVersion(const std::string& name) const {
    auto v = PatchFilesInfoManager::Instance().GetResPatchVersion(name);
    // The index's empty string becomes nullopt here, so a value that is returned is never empty.
    if (v.empty()) return std::nullopt;
    return v;
}

std::optional<std::string> UpdatePatchInfo::extraPackVersion(const std::string& name) const {
    auto& index = ExtraPatchFilesInfoManager::Instance();
    // Presence is asked first; a listed name returns whatever version its index holds, even an
    // empty one.
    if (!index.Has(name)) return std::nullopt;
    return index.GetResPatchVersion(name);
}

bool UpdatePatchInfo::isFirstExtraPack(const std::string& pack_id) const {
    return ExtraPackProxy::IsFirstExtraPack(pack_id);
}

}  // namespace Tavrel
