#include "framework/RegisterFramework.h"

void RegisterFramework([[maybe_unused]] engine::TypeRegistry& types) {}
