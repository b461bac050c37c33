#include "publisher/RegisterPublisher.h"

void RegisterPublisher([[maybe_unused]] engine::TypeRegistry& types) {}
