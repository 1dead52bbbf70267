// A library with thread-locals of its own, loaded by program.cpp at run time: then each thread's block of them comes
// from the heap when the thread first touches them.
#include <cstddef>

#define EXPORTED extern "C" __attribute__((visibility("default")))

thread_local void* kept[3];

EXPORTED std::size_t blockSize() { return sizeof kept; }

/// Touches this thread's block: where it lies.
EXPORTED void* block() { return kept; }
