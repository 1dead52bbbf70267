// program LIBRARY [lose]: loads the library and has this thread's block of its thread-locals start 16 bytes into a
// page of the heap, right after the allocator's header. With "lose", it also loses 100 bytes. Run it with the
// allocator's quarantine off, so that a block freed is the next one handed out of its size.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void* volatile lost;

__attribute__((noinline)) void lose() {
    lost = std::malloc(100);
    lost = nullptr;
}

template <typename Function>
Function* find(void* library, const char* name) {
    return reinterpret_cast<Function*>(dlsym(library, name));
}

}  // namespace

int main(int count, char** arguments) {
    void* const library = count > 1 ? dlopen(arguments[1], RTLD_NOW) : nullptr;
    if (!library) {
        std::fprintf(stderr, "cannot load the library: %s\n", count > 1 ? dlerror() : "none named");
        return 2;
    }
    const std::size_t size = find<std::size_t()>(library, "blockSize")();
    auto* const block = find<void*()>(library, "block");

    // Takes blocks of that size, each holding the one before, until one starts so; frees the others, then that one.
    void* held = nullptr;
    void* chosen;
    while (reinterpret_cast<std::uintptr_t>(chosen = std::malloc(size)) % 4096 != 16) {
        std::memcpy(chosen, &held, sizeof held);
        held = chosen;
    }
    while (held) {
        void* const next = *static_cast<void**>(held);
        std::free(held);
        held = next;
    }
    std::free(chosen);

    if (block() != chosen) {
        std::fprintf(stderr, "the thread-locals started elsewhere: is the quarantine on?\n");
        return 3;
    }
    if (count > 2 && std::strcmp(arguments[2], "lose") == 0) lose();
    return 0;
}
