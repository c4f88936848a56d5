// A shader program that is in the program cache, under its owner's name, for as long as the owner lives.
#pragma once

#include "Prelude.h"
#include "graphics/Program.h"

namespace velmira {

class OwnProgram final {
public:
    OwnProgram(std::string_view baseName, const void* owner);
    OwnProgram(const OwnProgram&) = delete;
    ~OwnProgram();

    /// Starts afresh with this fragment stage. False, and the earlier program stays, when it does not
    /// compile.
    bool load(std::string_view fragmentSource);
    /// Null until one is loaded.
    Program* get() const { return program_; }

    template <class Value>
    void set(std::string_view uniform, Value value) {
        if (program_)
            program_->setUniform(uniform, value);
    }

private:
    std::string name_;
    RefPtr<Program> program_;
};

} // namespace velmira
