/*
 * Keeps a shader program in the shared cache under a name made from a base name and its owner.
 * Destruction removes that entry, and a failed load leaves the program in use untouched.
 */
#include "Scribble/OwnProgram.h"

#include "Scribble/ScribbleUtil.h"
#include "graphics/ProgramCache.h"

namespace velmira {

OwnProgram::OwnProgram(std::string_view baseName, const void* owner)
    : name_(ScribbleUtil::getInstance()->createUniqueGLProgramName(baseName, owner)) {}

OwnProgram::~OwnProgram() {
    ProgramCache::get().remove(name_);
}

bool OwnProgram::load(std::string_view fragmentSource) {
    Program* loaded =
        ScribbleUtil::getInstance()->loadGLProgram(Program::kVertexSource, fragmentSource, name_);
    if (loaded)
        program_ = loaded;
    return loaded != nullptr;
}

} // namespace velmira
