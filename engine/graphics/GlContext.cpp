/*
 * Numbers the GL contexts and ties each Handle to the one in which its object was created. After
 * contextEnding(), or once a later context has a new number, exists() is false for older handles,
 * so their destructors make no GL call.
 */
#include "graphics/GlContext.h"

#include <GLES2/gl2.h>

#include <cstring>

namespace engine::gl {
namespace {

// Contexts are numbered from 1, so that a handle can tell its own from a later one.
int contextsCreated = 0;
int currentContext = 0;
bool anySizeMipmaps = false;

} // namespace

void contextCreated() {
    currentContext = ++contextsCreated;
    glDisable(GL_DITHER);
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    anySizeMipmaps = extensions && std::strstr(extensions, "GL_OES_texture_npot");
}

void contextEnding() {
    currentContext = 0;
}

bool hasContext() {
    return currentContext != 0;
}

bool mipmapsAnySize() {
    return anySizeMipmaps;
}

Handle::~Handle() {
    if (!exists())
        return;
    switch (kind_) {
    case Kind::Texture:
        glDeleteTextures(1, &name_);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &name_);
        break;
    case Kind::Renderbuffer:
        glDeleteRenderbuffers(1, &name_);
        break;
    case Kind::Program:
        glDeleteProgram(name_);
        break;
    }
}

bool Handle::exists() const {
    // The first test matters for a handle that was never created: its context_ is 0, which equals
    // currentContext while there is no context.
    return hasContext() && context_ == currentContext;
}

// Overwrites the name, so call it when exists() is false.
void Handle::create() {
    context_ = currentContext;
    switch (kind_) {
    case Kind::Texture:
        glGenTextures(1, &name_);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &name_);
        break;
    case Kind::Renderbuffer:
        glGenRenderbuffers(1, &name_);
        break;
    case Kind::Program:
        name_ = glCreateProgram();
        break;
    }
}

} // namespace engine::gl
