#include "graphics/SpriteFrameCache.h"

#include "core/Singleton.h"
#include "graphics/SpriteFrame.h"
#include "graphics/TextureCache.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

SpriteFrameCache& SpriteFrameCache::get() {
    return immortal<SpriteFrameCache>();
}

SpriteFrame* SpriteFrameCache::load(std::string_view file) {
    if (const auto found = frames_.find(file); found != frames_.end())
        return found->second;
    SpriteFrame* frame = SpriteFrame::create(TextureCache::get().load(file));
    if (frame)
        frames_.emplace(file, frame);
    return frame;
}

void SpriteFrameCache::purgeUnused() {
    std::erase_if(frames_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void SpriteFrameCache::clear() {
    frames_.clear();
}

void purgeUnusedPictures() {
    SpriteFrameCache::get().purgeUnused();
    TextureCache::get().purgeUnused();
#ifdef __GLIBC__
    // Left to itself, the allocator keeps the holes that pictures leave: some 50 MB, more or less by chance.
    ::malloc_trim(0);
#endif
}

} // namespace engine
