#pragma once

#include <cstdlib>

/// How long a test that can run at length goes on: the number in the environment variable, or `usual`.
inline int RunLength(const char* variable, int usual) {
    const char* wanted = std::getenv(variable);
    return wanted ? std::atoi(wanted) : usual;
}
