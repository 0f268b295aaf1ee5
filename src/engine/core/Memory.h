#pragma once
// The program's allocator keeps the small blocks that the main thread frees, to hand them out again (Memory.cpp).

namespace engine::memory {

// Called as each frame begins: the blocks kept since three frames began and not taken again go back to the heap.
// What a screen frees serves what is made in the next two frames (a screen built in its place, which may take a
// frame of its own, and its first drawing), and is not held back from the heap for longer.
void frameBegins();

}  // namespace engine::memory
