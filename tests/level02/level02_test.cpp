#include "player/walkthrough.h"

namespace farm {
namespace {

TEST_PLAY_THROUGH(2);

}  // namespace
}  // namespace farm
