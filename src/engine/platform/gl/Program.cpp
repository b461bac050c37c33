/*
 * Builds a GL program from two sources and sets its uniforms by name. The constructor compiles
 * each stage, links both and throws with the driver's log if a step fails. `Set` writes to
 * whichever program is current, so `Use` has to come first. Locations are looked up anew at each
 * call, so nothing has to be kept in step with the shaders.
 */
#include "engine/platform/gl/Program.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {
namespace {

// GLSL wants the version line before anything else, so a source must not bring its own. GLSL ES
// gives `sampler2DShadow` no default precision, nor floats in fragment shaders.
constexpr std::string_view PREAMBLE =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

using InfoLog = std::array<char, 2048>;

Handle Compile(GLenum stage, std::string_view source) {
    // Owned from the start, so that the throw below also deletes the shader.
    Handle shader(glCreateShader(stage), [](unsigned id) { glDeleteShader(id); });
    const std::string text = std::string(PREAMBLE).append(source);
    const char* characters = text.c_str();
    glShaderSource(shader.Id(), 1, &characters, nullptr);
    glCompileShader(shader.Id());

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        // Holds at most 2047 characters and the terminator; a longer log is cut off.
        InfoLog log{};
        glGetShaderInfoLog(shader.Id(), log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
    }
    return shader;
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : handle(glCreateProgram(), [](unsigned id) { glDeleteProgram(id); }) {
    // Both shader handles end with the constructor. GL keeps an attached shader alive until its
    // program goes, so the program is not harmed.
    const Handle vertexShader = Compile(GL_VERTEX_SHADER, vertexSource);
    const Handle fragmentShader = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(handle.Id(), vertexShader.Id());
    glAttachShader(handle.Id(), fragmentShader.Id());
    glLinkProgram(handle.Id());

    GLint linked = GL_FALSE;
    glGetProgramiv(handle.Id(), GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        InfoLog log{};
        glGetProgramInfoLog(handle.Id(), log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("A shader program does not link: ") + log.data());
    }
}

void Program::Use() const {
    glUseProgram(handle.Id());
}

void Program::Set(const char* name, int value) const {
    // An unknown or unused name gives location -1, which GL ignores without an error.
    glUniform1i(Location(name), value);
}

void Program::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
}

void Program::Set(const char* name, const glm::vec2& value) const {
    glUniform2fv(Location(name), 1, glm::value_ptr(value));
}

void Program::Set(const char* name, const glm::vec3& value) const {
    glUniform3fv(Location(name), 1, glm::value_ptr(value));
}

void Program::Set(const char* name, const glm::vec4& value) const {
    glUniform4fv(Location(name), 1, glm::value_ptr(value));
}

void Program::Set(const char* name, const glm::mat4& value) const {
    // No transposing: glm stores matrices by column, as GL expects.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

int Program::Location(const char* name) const {
    return glGetUniformLocation(handle.Id(), name);
}

}  // namespace engine::gl
