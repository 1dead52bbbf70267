// What every test program asks of the sanitizers' runtime. Linked into each program itself, where the runtime looks.

#ifdef __SANITIZE_ADDRESS__

#define FOR_THE_RUNTIME extern "C" __attribute__((visibility("default"), used))

// The graphics driver stays loaded, so that the leak check can tell what the driver keeps from what the game loses.
FOR_THE_RUNTIME int dlclose(void* /*library*/) { return 0; }

FOR_THE_RUNTIME const char* __lsan_default_suppressions() {
    return "leak:libEGL\nleak:_dri.so\nleak:libLLVM\nleak:libdbus";
}

// The leak check stays on; what goes is the runtime's watch on __tls_get_addr, for a fault of GCC 12's runtime with
// the glibc of Debian 12. When a thread first touches the thread-locals of a library loaded at run time (LLVM's, under
// Mesa's software renderer), glibc allocates the thread's block of them with malloc, and the runtime guesses the
// block's extent. If the block starts 16 bytes past a page, it takes those 16 bytes for the {size, start} header that
// an older glibc put there; but they are its own allocator's header of the block, so it notes a range such as 0x2266
// and 100 GB on, which the leak check walks at exit and crashes. Whether the block starts there depends on all that
// was allocated before, down to the length of folder names, so the crash came and went with the checkout's path and
// with how the program was started. Without the watch nothing is lost on this glibc: every other block it could not
// measure and noted as empty, and the leak check still reaches the blocks from the thread's own storage and as
// allocations of the dynamic linker.
FOR_THE_RUNTIME const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#endif
