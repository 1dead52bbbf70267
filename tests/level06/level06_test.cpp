#include "player/walkthrough.h"

namespace farm {
namespace {

TEST_PLAY_THROUGH(6);

}  // namespace
}  // namespace farm
