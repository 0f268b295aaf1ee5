#pragma once
// Which regional edition this installation is, decided once at start-up.

namespace Utils {

// Reads the application's package id; run once by the start-up sequence.
void ResetIsKorPackage();
bool IsKorPackage();

}  // namespace Utils
