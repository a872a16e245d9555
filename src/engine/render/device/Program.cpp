/*
 * Builds a program from a shader's source, which has to define Shade(), and sets its uniforms
 * before a draw. The source is put between a preamble with the inputs and a main that calls
 * Shade(), while the vertex stage is the same for all. The constructor compiles, links and looks
 * up the two built-in uniforms. Use then makes the program current and finds the material's
 * properties by name each time.
 */
#include "engine/render/device/Program.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/render/Shader.h"
#include "engine/render/device/DeviceTexture.h"

namespace huevella {
namespace {

// The locations must match those the device describes for its vertices. Pixels from 0 to the
// target's size become -1 to 1: x = 480 on a target 640 wide gives 0.5.
constexpr const char* VERTEX_SOURCE = R"(#version 300 es
layout(location = 0) in vec2 pixel;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexTint;
uniform vec2 _TargetSize;
out vec2 uv;
out vec4 tint;
void main() {
    uv = vertexUv;
    tint = vertexTint;
    gl_Position = vec4(pixel / _TargetSize * 2.0 - 1.0, 0.0, 1.0);
})";

// The version has to come first in the text, so nothing may precede it. The line directive makes
// the compiler count from the shader's own first line in its complaints.
constexpr const char* BEFORE_SHADER = R"(#version 300 es
precision highp float;
uniform highp sampler2D _MainTex;
uniform vec2 _TargetSize;
uniform float _Time;
in vec2 uv;
in vec4 tint;
out vec4 shaded;
#line 1
)";

constexpr const char* AFTER_SHADER = "\nvoid main() { shaded = Shade(); }\n";

// Gives the compiler's log, which says why when the program then fails to link.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char log[512] = "";
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    glAttachShader(program, shader);
    // While attached it is only marked for deletion, and goes when the program does.
    glDeleteShader(shader);
    return log;
}

// One is made for each uniform, so the count of texture units is a reference to the caller's and
// carries on from one to the next.
struct UniformSetter {
    GLint location;
    int& lastTextureUnit;

    void operator()(int value) const { glUniform1i(location, value); }
    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(Vec4 value) const { glUniform4fv(location, 1, &value.x); }
    void operator()(Color value) const { (*this)(Vec4(value.r, value.g, value.b, value.a)); }
    void operator()(const std::shared_ptr<Texture>& texture) const {
        // Counting up first gives the first such texture unit 1. Unit 0 stays with _MainTex and is
        // made active again below, as other code binds its textures without choosing a unit.
        glUniform1i(location, ++lastTextureUnit);
        glActiveTexture(GL_TEXTURE0 + lastTextureUnit);
        glBindTexture(GL_TEXTURE_2D, texture ? texture->Whole().texture : 0);
        glActiveTexture(GL_TEXTURE0);
    }
};

}  // namespace

Program::Program(const Shader& shader) : name(glCreateProgram()) {
    Attach(name, GL_VERTEX_SHADER, VERTEX_SOURCE);
    const std::string log =
        Attach(name, GL_FRAGMENT_SHADER, BEFORE_SHADER + shader.source + AFTER_SHADER);
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        // The destructor does not run when the constructor throws, so the program must go here.
        glDeleteProgram(name);
        throw std::runtime_error(fmt::format("Shader {} does not compile: {}", shader.name, log));
    }
    targetSizeLocation = glGetUniformLocation(name, "_TargetSize");
    timeLocation = glGetUniformLocation(name, "_Time");
}

Program::~Program() {
    glDeleteProgram(name);
}

void Program::Use(Vec2 targetSize, const Material::Properties& uniforms) const {
    glUseProgram(name);
    glUniform2f(targetSizeLocation, targetSize.x, targetSize.y);
    glUniform1f(timeLocation, static_cast<float>(Clock::GameSeconds()));

    int lastTextureUnit = 0;
    for (const auto& [property, value] : uniforms) {
        const GLint location = glGetUniformLocation(name, property.c_str());
        // The location is -1 for a property the shader does not use. Skipping it also saves a
        // texture unit.
        if (location >= 0) std::visit(UniformSetter{location, lastTextureUnit}, value);
    }
}

}  // namespace huevella
