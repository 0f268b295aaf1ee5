#pragma once
// Which regional edition this installation is, decided once at start-up.

namespace Utils {

inline constexpr const char* kKorPackageId = "com.ombrel.kvorm";

// Reads the application's package id; run once by the start-up sequence.
void ResetIsKorPackage();
bool IsKorPackage();

}  // namespace Utils
