// What every test program asks of the sanitizers' runtime. Linked into each program itself, where the runtime looks.

#ifdef __SANITIZE_ADDRESS__

#define FOR_THE_RUNTIME extern "C" __attribute__((visibility("default"), used))

// The graphics driver stays loaded, so that the leak check can tell what the driver keeps from what the game loses.
FOR_THE_RUNTIME int dlclose(void* /*library*/) { return 0; }

FOR_THE_RUNTIME const char* __lsan_default_suppressions() {
    return "leak:libEGL\nleak:_dri.so\nleak:libLLVM\nleak:libdbus";
}

// The leak check stays on; what goes is the runtime's watch on __tls_get_addr, for a fault of GCC 12's runtime with
// glibc 2.25 and later. When a thread first touches the thread-locals of a library loaded at run time (LLVM's, under
// Mesa's software renderer), glibc allocates the thread's block of them with malloc, and the runtime guesses the
// block's extent. If the block starts 16 bytes past a page, it takes those 16 bytes for the header of glibc 2.19 to
// 2.24, {size, start}; but they are its own allocator's header of the block, so it notes a range such as 0x2266 and
// 100 GB on, which the leak check walks at exit and crashes. Whether the block starts there depends on all that was
// allocated before, the length of the build folder's name among it, so the crash came and went with the checkout's
// path. Without the watch nothing is lost on this glibc: every other block it could not measure and noted as empty,
// and the leak check still reaches the blocks from the thread's own storage and as allocations of the dynamic linker.
FOR_THE_RUNTIME const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#endif
