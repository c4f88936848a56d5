/*
 * Builds the parts a tool bar needs: a table sprite, a picture path under `funcName_`, a slide
 * with its sound, and a tap guard that a timer reopens.
 */
#include "controls/ToolShelf.h"

#include "framework/Sounds.h"
#include "scene/Actions.h"
#include "scene/Sprite.h"

#include <fmt/core.h>

namespace velmira {
namespace {
constexpr float kBusySeconds = 0.3f;
}

Sprite* ToolShelf::addTable(std::string_view folder, Vec2 foot, int z) {
    Sprite* table = Sprite::create(fmt::format("{}/table.png", folder));
    table->setAnchor({0.5f, 0});
    table->setPosition(foot);
    addChild(table, z);
    return table;
}

std::string ToolShelf::pictureOf(std::string_view tool, bool selected) const {
    return fmt::format("{}/{}_{}.png", funcName_, tool, selected ? 's' : 'd');
}

void ToolShelf::slideTo(Vec2 point) {
    sound::play(kSlideSound);
    runAction(moveTo(kSlideSeconds, point));
}

bool ToolShelf::acceptTap() {
    // Sets the flag and reads its old value in one step, so a refused tap neither restarts nor
    // extends the wait.
    if (std::exchange(isBusy_, true))
        return false;
    scheduleOnce("key_btn_schedule_after_0.3s", kBusySeconds, [this] { isBusy_ = false; });
    return true;
}

} // namespace velmira
