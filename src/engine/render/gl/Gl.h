#pragma once

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <span>
#include <string_view>
#include <utility>

// Owners for the few kinds of OpenGL object that the renderer uses.
namespace pantry::gl {

template <auto generate, auto release>
class Name {
public:
    Name() { generate(1, &id); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { release(1, &id); }
    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

class Program {
public:
    /// `defines` goes ahead of both sources. Throws with the compiler's words if either is refused.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(id); }

    void use() const { glUseProgram(id); }
    void set(const char* name, int value) const { glUniform1i(find(name), value); }
    void set(const char* name, float value) const { glUniform1f(find(name), value); }
    void set(const char* name, Vec2 value) const { glUniform2fv(find(name), 1, &value.x); }
    void set(const char* name, Vec3 value) const { glUniform3fv(find(name), 1, &value.x); }
    void set(const char* name, Vec4 value) const { glUniform4fv(find(name), 1, &value.x); }
    void set(const char* name, const Mat4& value) const { glUniformMatrix4fv(find(name), 1, GL_FALSE, &value[0].x); }

private:
    GLint find(const char* name) const { return glGetUniformLocation(id, name); }

    GLuint id;
};

/// Lets the driver free what it keeps for compiling shaders, which is several megabytes on software OpenGL, and lets
/// go of idle code as `releaseIdleCode` does. A later program is still compiled, only a little more slowly.
void releaseCompiler();

/// Software OpenGL compiles shaders with a code generator whose machine code, tens of megabytes, is touched while it
/// loads and compiles and then lies idle; so do other libraries' start-up code and tables, and the first screens'.
/// On the desktop this unmaps every page that the game and its libraries map from their files and never write. The
/// system keeps them in its file cache, and what runs next maps back only the pages it uses.
void releaseIdleCode();
/// Lets go of the pages between two addresses that a mapping holds just as its file does, keeping every page the
/// process has written.
void releaseFilePages(std::uintptr_t start, std::uintptr_t end);

/// One field of a vertex. Whole-number types are read as fractions of their range.
struct Attribute {
    GLint count;
    GLenum type;
    std::size_t offset;
};

/// Vertices and the triangles between them, on the graphics card.
class Geometry {
public:
    /// The attributes take the shader's locations from 0 up.
    Geometry(std::span<const Attribute> layout, int stride);

    template <class T>
    void setVertices(const std::vector<T>& vertices, GLenum usage = GL_STREAM_DRAW) {
        allocateVertices(vertices.size() * sizeof(T), vertices.data(), usage);
    }
    void allocateVertices(std::size_t bytes, const void* data, GLenum usage);
    void writeVertices(std::size_t offset, std::span<const std::byte> bytes);
    void setIndices(std::span<const std::uint32_t> indices, GLenum usage = GL_STREAM_DRAW);
    void bind() const { glBindVertexArray(array); }
    void draw(int firstIndex, int indexCount, int instances = 1) const;

    /// Of every `draw` since it was last cleared.
    static inline DrawCost cost;

private:
    VertexArray array;
    Buffer vertexBuffer;
    Buffer indexBuffer;
};

enum class Depth { Ignore, Test, TestAndWrite };

/// Everything about a pass that is not its shader. Blending takes premultiplied alpha.
struct State {
    Depth depth = Depth::TestAndWrite;
    bool blend = false;
    bool cullBackFaces = false;

    void apply() const;
};

/// Binds a texture, gives it storage, and makes it smooth and clamped.
void allocateTexture(const Texture& texture, GLenum internalFormat, GLenum format, GLenum type, glm::ivec2 size,
                     const void* data = nullptr);

/// A place in a bound buffer, in the pointer that GL takes for it.
inline const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL's own convention.
}

} // namespace pantry::gl
