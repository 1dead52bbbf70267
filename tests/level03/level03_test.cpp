#include "player/walkthrough.h"

namespace farm {
namespace {

TEST_PLAY_THROUGH(3);

}  // namespace
}  // namespace farm
