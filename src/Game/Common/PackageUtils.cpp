/*
 * Compares the installed package id with the Korean one and remembers the answer; before that it
 * reads false.
 */
#include "Game/Common/PackageUtils.h"

#include "framework/core/Platform.h"

namespace Utils {

namespace {
bool is_kor_package = false;
}

void ResetIsKorPackage() { is_kor_package = Tavrel::Platform::getPackageName() == Tavrel::Platform::kKorPackageId; }

bool IsKorPackage() { return is_kor_package; }

}  // namespace Utils
