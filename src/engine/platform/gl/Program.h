#pragma once

#include <string_view>

#include <glm/fwd.hpp>

#include "engine/platform/gl/Handle.h"

namespace engine::gl {

/// A linked vertex and fragment shader.
class Program {
public:
    /// Both sources get "#version 300 es" and high default precisions put in front. Throws with the
    /// compiler's log when they do not build.
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;

    /// Set a uniform of the program, which must be in use. An int also names a sampler's texture unit.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, const glm::vec2& value) const;
    void Set(const char* name, const glm::vec3& value) const;
    void Set(const char* name, const glm::vec4& value) const;
    void Set(const char* name, const glm::mat4& value) const;

private:
    int Location(const char* name) const;

    Handle handle;
};

}  // namespace engine::gl
