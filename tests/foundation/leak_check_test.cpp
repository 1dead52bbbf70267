#include <gmock/gmock.h>

#include "player/machine.h"

namespace farm {
namespace {

#ifdef __SANITIZE_ADDRESS__

// The leak check that ends each test program, where a library loaded at run time has its thread-locals start right
// after the allocator's header on a page, as LLVM's did under the software renderer.
TEST(LeakCheck, OutlastsThreadLocalsAtTheStartOfAPageAndStillFindsALeak) {
    struct Run {
        std::string arguments;
        int status;
        testing::Matcher<std::string> output;
    };
    const std::string tests = buildFolder() + "/tests/";
    const std::string command = "ASAN_OPTIONS=quarantine_size_mb=0:thread_local_quarantine_size_kb=0 '" + tests +
                                "thread_locals' '" + tests + "thread_locals.so'";
    for (const Run& run : {Run{"", 0, testing::IsEmpty()},
                           Run{" lose", 1, testing::HasSubstr("LeakSanitizer: detected memory leaks")}}) {
        SCOPED_TRACE(run.arguments);
        const Outcome outcome = runCommand(command + run.arguments);
        EXPECT_EQ(outcome.status, run.status) << outcome.output;
        EXPECT_THAT(outcome.output, run.output);
    }
}

#endif

}  // namespace
}  // namespace farm
