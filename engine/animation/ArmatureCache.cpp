/*
 * Files parsed armatures under the name of the file they came from, while lookups by armature name
 * search through all the files.
 */
#include "animation/ArmatureCache.h"

#include "animation/ArmatureData.h"
#include "core/Singleton.h"

namespace engine {

ArmatureCache& ArmatureCache::get() {
    return immortal<ArmatureCache>();
}

bool ArmatureCache::addFile(std::string_view file) {
    if (files_.contains(file))
        return true;
    RefVector<ArmatureData> armatures = ArmatureData::load(file);
    // A failed load is not remembered, so the next call tries the file again.
    return !armatures.empty() && files_.emplace(file, std::move(armatures)).second;
}

void ArmatureCache::removeFile(std::string_view file) {
    files_.erase(std::string(file));
}

bool ArmatureCache::reloadFile(std::string_view file) {
    removeFile(file);
    return addFile(file);
}

ArmatureData* ArmatureCache::find(std::string_view armatureName) const {
    // Files are searched in order of their names, so when two hold the same armature name, the
    // first file wins.
    for (const auto& [file, armatures] : files_)
        for (const auto& armature : armatures)
            if (armature->name == armatureName)
                return armature;
    return nullptr;
}

} // namespace engine
