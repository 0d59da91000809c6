/*
 * Creates and deletes GL objects and builds shader programs. The Make functions wrap fresh names
 * in owners that call the matching Delete function. BuildProgram compiles both stages and links
 * them, handing back an empty Program and the driver's log on failure.
 */
#include "platform/render/Gl.h"

#include "platform/core/Log.h"

namespace Engine::Gl {

// The Delete functions give GL's calls the one signature that Name takes as its template argument.
void DeleteBuffer(GLuint id) {
    glDeleteBuffers(1, &id);
}
void DeleteVertexArray(GLuint id) {
    glDeleteVertexArrays(1, &id);
}
void DeleteTexture(GLuint id) {
    glDeleteTextures(1, &id);
}
void DeleteFramebuffer(GLuint id) {
    glDeleteFramebuffers(1, &id);
}
void DeleteRenderbuffer(GLuint id) {
    glDeleteRenderbuffers(1, &id);
}
void DeleteProgram(GLuint id) {
    glDeleteProgram(id);
}

Buffer MakeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return Buffer(id);
}

VertexArray MakeVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return VertexArray(id);
}

TextureName MakeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return TextureName(id);
}

Framebuffer MakeFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return Framebuffer(id);
}

Renderbuffer MakeRenderbuffer() {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    return Renderbuffer(id);
}

namespace {

GLuint Compile(GLenum type, const char* body, std::string& error) {
    // The version line has to come first in a shader, so it is prepended here. Fragment shaders
    // have no default float precision in GLSL ES; a body may still override this one.
    const char* sources[] = {"#version 300 es\nprecision highp float;\n", body};
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

Program BuildProgram(const char* vertex, const char* fragment, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return {};
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        // No owner wraps shader names, so the vertex shader must be deleted by hand on this path.
        glDeleteShader(vs);
        return {};
    }
    Program program(glCreateProgram());
    glAttachShader(program.Id(), vs);
    glAttachShader(program.Id(), fs);
    glLinkProgram(program.Id());
    // Attached shaders are only marked here; GL frees them once the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program.Id(), sizeof log, nullptr, log);
        error = log;
        // Leaving the scope deletes the unlinked program through its owner.
        return {};
    }
    return program;
}

Program BuildProgramOrLog(const char* name, const char* vertex, const char* fragment) {
    std::string error;
    Program program = BuildProgram(vertex, fragment, error);
    // Failure is logged but not fatal: the caller gets an empty program and has to test it before
    // drawing.
    if (!program) Log::Error("shader {} did not build: {}", name, error);
    return program;
}

}  // namespace Engine::Gl
