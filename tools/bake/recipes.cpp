#include "source.h"

namespace bake {

std::vector<Product> readRecipes(const fs::path&) { return {}; }

}  // namespace bake
