#pragma once

// The one place that includes the GL headers; only renderer and window sources include this file.
#include <GLES3/gl3.h>

#include <string>
#include <utility>

#include "platform/render/GraphicsDevice.h"

namespace Engine::Gl {

// Owns one GL name and deletes it with the matching call. Move-only, so each GL object has exactly one owner. A name
// kept past the end of its context (a sprite held in a static table) is forgotten, never deleted in the next one.
template <void (*Delete)(GLuint)>
class Name {
  public:
    Name() = default;
    explicit Name(GLuint id) : id_(id), generation_(GraphicsDeviceGeneration()) {}
    Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)), generation_(other.generation_) {}
    Name& operator=(Name&& other) noexcept {
        if (this != &other) {
            Reset();
            id_ = std::exchange(other.id_, 0);
            generation_ = other.generation_;
        }
        return *this;
    }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { Reset(); }

    GLuint Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void Reset() {
        if (id_ && HasGraphicsDevice() && generation_ == GraphicsDeviceGeneration()) Delete(id_);
        id_ = 0;
    }

  private:
    GLuint id_ = 0;
    unsigned generation_ = 0;
};

void DeleteBuffer(GLuint id);
void DeleteVertexArray(GLuint id);
void DeleteTexture(GLuint id);
void DeleteFramebuffer(GLuint id);
void DeleteRenderbuffer(GLuint id);
void DeleteProgram(GLuint id);

using Buffer = Name<DeleteBuffer>;
using VertexArray = Name<DeleteVertexArray>;
using TextureName = Name<DeleteTexture>;
using Framebuffer = Name<DeleteFramebuffer>;
using Renderbuffer = Name<DeleteRenderbuffer>;
using Program = Name<DeleteProgram>;

Buffer MakeBuffer();
VertexArray MakeVertexArray();
TextureName MakeTexture();
Framebuffer MakeFramebuffer();
Renderbuffer MakeRenderbuffer();

// Compiles and links a program from GLSL ES 3.00 sources (without the #version line). On failure the log is in
// `error` and the result is empty.
Program BuildProgram(const char* vertex, const char* fragment, std::string& error);

// A program that must build: a failure is a fault of the engine's own shaders and is logged.
Program BuildProgramOrLog(const char* name, const char* vertex, const char* fragment);

}  // namespace Engine::Gl
