#include "publisher/bridges/RegisterBridges.h"

void RegisterBridges([[maybe_unused]] engine::TypeRegistry& types) {}
