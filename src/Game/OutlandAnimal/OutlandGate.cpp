/*
 * Keeps the entrance check in one function pointer, null before any registration runs.
 */
#include "Game/OutlandAnimal/OutlandGate.h"

namespace {
bool (*gate)() = nullptr;
}  // namespace

OutlandGate::OutlandGate(bool (*open)()) { gate = open; }

bool OutlandGate::open() { return gate && gate(); }
