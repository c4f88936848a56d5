// The app-initialisation hook: the library's first entry, which the game implements.
#pragma once

namespace engine {
class Application;
}

namespace velmira {

/// Called once, before there is a surface. The application lives until the process ends.
engine::Application& initApplication();

} // namespace velmira
