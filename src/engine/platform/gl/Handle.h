#pragma once

#include <utility>

/// Owning wrappers of OpenGL ES objects. Making one needs the window's context, which exists only once
/// something is drawn: create them inside a module's Draw hook, never in a constructor.
namespace engine::gl {

/// The name of a GL object, released through the given function. Move-only.
class Handle {
public:
    using Release = void (*)(unsigned);

    Handle(unsigned id, Release release) : id(id), release(release) {}
    Handle(Handle&& other) noexcept : id(std::exchange(other.id, 0)), release(other.release) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(id, other.id);
        std::swap(release, other.release);
        return *this;
    }
    ~Handle() {
        if (id != 0) release(id);
    }

    unsigned Id() const { return id; }

private:
    unsigned id;
    Release release;
};

}  // namespace engine::gl
