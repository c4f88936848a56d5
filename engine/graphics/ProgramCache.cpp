/*
 * Looks up programs by name in one cache shared by the whole engine; an unknown name gives null
 * and adds no entry.
 */
#include "graphics/ProgramCache.h"

#include "core/Singleton.h"
#include "graphics/Program.h"

namespace engine {

ProgramCache& ProgramCache::get() {
    return immortal<ProgramCache>();
}

void ProgramCache::add(const std::string& name, Program* program) {
    programs_[name] = program;
}

Program* ProgramCache::find(std::string_view name) const {
    const auto found = programs_.find(name);
    return found != programs_.end() ? found->second.get() : nullptr;
}

} // namespace engine
