// Keeps programs by name.
#pragma once

#include "core/Ref.h"

#include <string_view>

namespace engine {

class Program;

class ProgramCache final {
public:
    static ProgramCache& get();

    /// Replaces any program of that name.
    void add(const std::string& name, Program* program);
    Program* find(std::string_view name) const;
    void remove(const std::string& name) { programs_.erase(name); }
    std::size_t size() const { return programs_.size(); }

private:
    RefMap<Program> programs_;
};

} // namespace engine
