#include "gdpanel/RegisterGdPanel.h"

void RegisterGdPanel([[maybe_unused]] engine::TypeRegistry& types) {}
