#include "levelplay/RegisterLevelPlay.h"

void RegisterLevelPlay([[maybe_unused]] engine::TypeRegistry& types) {}
