#include "units/RegisterUnits.h"

void RegisterUnits([[maybe_unused]] engine::TypeRegistry& types) {}
