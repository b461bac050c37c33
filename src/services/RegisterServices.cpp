#include "services/RegisterServices.h"

void RegisterServices([[maybe_unused]] engine::TypeRegistry& types) {}
