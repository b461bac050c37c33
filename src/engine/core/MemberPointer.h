#pragma once

#include <array>
#include <cstddef>
#include <cstring>

namespace engine {

/// A pointer to a field or method with its type erased. It compares by value and never allocates.
class MemberPointer {
public:
    MemberPointer() = default;

    template <class Pointer>
    explicit MemberPointer(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof bytes);
        std::memcpy(bytes.data(), &pointer, sizeof pointer);
    }

    /// `Pointer` must be the type that went in.
    template <class Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(&pointer, bytes.data(), sizeof pointer);
        return pointer;
    }

    bool operator==(const MemberPointer&) const = default;

private:
    std::array<std::byte, 2 * sizeof(void*)> bytes{};
};

}  // namespace engine
