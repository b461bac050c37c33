/*
 * Fills a version 4 pattern from `random_device`: x becomes any hexadecimal digit, y one of 8, 9,
 * a or b.
 */
#include "engine/device/Guid.h"

#include <random>

namespace engine {

std::string NewGuid() {
    std::random_device entropy;
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
        if (digit == 'y') digit = "89ab"[entropy() % 4];
    }
    return guid;
}

}  // namespace engine
