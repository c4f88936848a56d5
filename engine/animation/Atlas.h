// The pictures of a skeleton: named regions on a few pages (docs/animation-formats.md).
#pragma once

#include "animation/AtlasRegion.h"

#include <string_view>

namespace engine {

class Atlas final : public Ref {
public:
    /// Null when the file is missing or damaged.
    static RefPtr<Atlas> load(std::string_view file);

    /// An atlas on the same pages whose regions can be repointed without touching these.
    RefPtr<Atlas> clone() const;

    const RefVector<AtlasPage>& pages() const { return pages_; }
    AtlasRegion* findRegion(std::string_view name) const;

private:
    RefVector<AtlasPage> pages_;
    RefMap<AtlasRegion> regions_;
};

} // namespace engine
