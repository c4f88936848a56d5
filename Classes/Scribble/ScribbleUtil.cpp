/*
 * Has no state of its own: what outlasts a call is in the program cache or in the nodes passed in.
 */
#include "Scribble/ScribbleUtil.h"

#include "core/Clock.h"
#include "core/Singleton.h"
#include "graphics/Image.h"
#include "graphics/Program.h"
#include "graphics/ProgramCache.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"

#include <fmt/core.h>

namespace velmira {

ScribbleUtil* ScribbleUtil::getInstance() {
    return &immortal<ScribbleUtil>();
}

std::vector<Vec2> ScribbleUtil::interpolate(Vec2 from, Vec2 to, float step) const {
    const float distance = from.distanceTo(to);
    // The fraction is dropped, so a step of 2.7 counts as 2. Without the minimum of 1, a step
    // below 1 would become 0 and the loop would never end.
    const int stride = std::max(static_cast<int>(step), 1);
    std::vector<Vec2> points;
    // From (0, 0) to (10, 0) with step 4 the points lie at x = 0, 4 and 8. A distance below 1
    // gives no points, which also keeps the division from meeting zero.
    for (int travelled = 0; travelled < static_cast<int>(distance); travelled += stride)
        points.push_back(from + (to - from) * (travelled / distance));
    return points;
}

Program* ScribbleUtil::loadGLProgram(std::string_view vertexSource, std::string_view fragmentSource,
                                     const std::string& name) const {
    const auto program = Program::create(vertexSource, fragmentSource);
    if (program)
        ProgramCache::get().add(name, program);
    return program;
}

void ScribbleUtil::setGLProgram(Node* node, Program* program) const {
    // Nodes that are not sprites are passed over, but the walk still goes down into their
    // children.
    if (auto* sprite = dynamic_cast<Sprite*>(node))
        sprite->setProgram(program);
    for (const auto& child : node->children())
        setGLProgram(child, program);
}

std::string ScribbleUtil::createUniqueGLProgramName(std::string_view base, const void* owner) const {
    // The owner's address makes the name differ between owners that exist at the same time; a
    // later object may get the same address, and so the same name.
    return fmt::format("{}{}", base, owner);
}

Color ScribbleUtil::getColor(const Image& image, Vec2 point) const {
    return image.colorAt(point);
}

RefPtr<Image> ScribbleUtil::getImage(Sprite& sprite) const {
    RenderTexture* picture = RenderTexture::create(sprite.contentSize());
    sprite.setPosition(sprite.contentSize().centre());
    picture->render(&sprite);
    return picture->readImage();
}

std::int32_t ScribbleUtil::getCurrentTimeByMicroseconds() const {
    // Only the low 32 bits are kept, so the value can be negative and repeats about every 49.7
    // days.
    return static_cast<std::int32_t>(wallclock::milliseconds());
}

} // namespace velmira
