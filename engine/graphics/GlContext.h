// Tells the engine whether there is a GL context, and owns GL objects so that none outlives it.
#pragma once

namespace engine::gl {

/// The host calls this once its OpenGL ES 2 context, with a stencil buffer, is current. Until then pictures
/// load and nodes work, but nothing is drawn.
void contextCreated();
/// The engine makes no GL call after this. Director::shutDown calls it.
void contextEnding();
bool hasContext();
/// OpenGL ES 2 by itself promises mipmaps only for sides that are powers of two.
bool mipmapsAnySize();

/// The name of one GL object, which is deleted with the handle unless its context has gone first.
class Handle final {
public:
    enum class Kind { Texture, Framebuffer, Renderbuffer, Program };

    explicit Handle(Kind kind) : kind_(kind) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle();

    /// Whether the object exists in the present context.
    bool exists() const;
    void create();
    unsigned name() const { return name_; }

private:
    Kind kind_;
    unsigned name_ = 0;
    int context_ = 0;
};

} // namespace engine::gl
