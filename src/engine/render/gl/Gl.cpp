/*
 * Wraps the OpenGL calls for compiling programs, filling and drawing geometry, setting pass state
 * and allocating textures. A Geometry records its vertex layout once, in its constructor; after
 * that its buffers can be refilled and drawn without describing it again. Uploads and draws add to
 * one shared cost, which the renderer clears at the start of a frame and returns at its end.
 */
#include "engine/render/gl/Gl.h"

namespace pantry::gl {
namespace {

void attachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // The version directive has to be the first line of a GLSL ES 3.00 source, so the defines can
    // only follow it.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    // Asked before the shader is let go: WebGL forgets a deleted shader's name at once.
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 512> reason{};
        // The driver cuts the log to fit, its closing zero included, so a long message loses its
        // end.
        glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("the graphics driver refused a shader: {}", reason.data()));
    }
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lives on for as long as the program does.
}

void setEnabled(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

} // namespace

void releaseCompiler() {
    glReleaseShaderCompiler();
    releaseIdleCode();
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : id(glCreateProgram()) {
    attachShader(id, GL_VERTEX_SHADER, defines, vertexSource);
    attachShader(id, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(id);

    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(id, reason.size(), nullptr, reason.data());
        throw std::runtime_error(fmt::format("the graphics driver refused a program: {}", reason.data()));
    }
}

Geometry::Geometry(std::span<const Attribute> layout, int stride) {
    bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    for (GLuint location = 0; const Attribute& field : layout) {
        glEnableVertexAttribArray(location);
        // Every type but float is normalised: an unsigned byte of 255 reaches the shader as 1.0,
        // and a signed one of 127 does too. The call also ties the attribute to the vertex buffer
        // bound above.
        glVertexAttribPointer(location++, field.count, field.type, field.type != GL_FLOAT, stride,
                              bufferOffset(field.offset));
    }
}

void Geometry::allocateVertices(std::size_t bytes, const void* data, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), data, usage);
    // Without data the storage is only reserved and nothing is sent, so nothing is counted.
    cost.bytesSent += data ? bytes : 0;
}

void Geometry::writeVertices(std::size_t offset, std::span<const std::byte> bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(offset), std::ssize(bytes), bytes.data());
    cost.bytesSent += bytes.size();
}

void Geometry::setIndices(std::span<const std::uint32_t> indices, GLenum usage) {
    // The index buffer's binding belongs to the vertex array. Without this, the upload would go to
    // the indices of whichever geometry was bound last.
    bind();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
    cost.bytesSent += indices.size_bytes();
}

void Geometry::draw(int firstIndex, int indexCount, int instances) const {
    if (indexCount == 0)
        return;
    bind();
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, bufferOffset(firstIndex * sizeof(std::uint32_t)),
                            instances);
    cost.drawCalls += 1;
    // 36 indices drawn as 10 instances count as 120 triangles.
    cost.triangles += indexCount / 3 * instances;
}

// Sets every field each time, so a pass inherits none of these settings from the one before. The
// depth mask also governs glClear, so a depth clear needs a state that writes depth.
void State::apply() const {
    setEnabled(GL_DEPTH_TEST, depth != Depth::Ignore);
    glDepthMask(depth == Depth::TestAndWrite);
    // Equal depth passes, so a surface can be drawn again over the depth it has itself laid down.
    glDepthFunc(GL_LEQUAL);
    setEnabled(GL_BLEND, blend);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    setEnabled(GL_CULL_FACE, cullBackFaces);
    glFrontFace(GL_CW); // Our space is left-handed.
}

void allocateTexture(const Texture& texture, GLenum internalFormat, GLenum format, GLenum type, glm::ivec2 size,
                     const void* data) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are packed tightly. At GL's default alignment of 4, a one-byte texture 5 texels wide
    // would be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(internalFormat), size.x, size.y, 0, format, type, data);
    Geometry::cost.bytesSent += data ? std::size_t(size.x) * size.y * (format == GL_RGBA ? 4 : 1) : 0;
    // GL's default filter expects mipmaps, and with level 0 alone the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace pantry::gl
