// The armature files that are loaded, from which armature nodes are made by name.
#pragma once

#include "core/Ref.h"

#include <string_view>

namespace engine {

struct ArmatureData;

class ArmatureCache final {
public:
    static ArmatureCache& get();

    /// Loads the file unless it is loaded already. False when it is missing or damaged.
    bool addFile(std::string_view file);
    /// Forgets the file. Nodes made from it go on playing.
    void removeFile(std::string_view file);
    /// Forgets the file and loads it anew.
    bool reloadFile(std::string_view file);

    /// Null when no loaded file has an armature of that name.
    ArmatureData* find(std::string_view armatureName) const;

private:
    std::map<std::string, RefVector<ArmatureData>, std::less<>> files_;
};

} // namespace engine
