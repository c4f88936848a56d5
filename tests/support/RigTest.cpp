/*
 * Prepares the launched game for painting small rigs: an empty scene replaces the first one, and
 * generated pictures are written to the data folder, which is searched first.
 */
#include "support/RigTest.h"

#include "animation/SkeletonNode.h"
#include "core/Files.h"

using namespace engine;

namespace support {

void RigTest::SetUp() {
    launch();
    scene_ = runEmptyScene();
    std::vector<std::string> folders = Files::get().searchPaths();
    // The new folders go in front so that their files win over the game's files of the same name.
    folders.insert(folders.begin(), {data_.path(), fixturesDir() + "rigs/"});
    Files::get().setSearchPaths(folders);

    package("page.png", *paintImage(32, 16, [](int column, int) { return column < 16 ? kRed : kBlue; }));
    package("tile.png", Image(20, 20, kWhite));
    package("quadrants.png", *quadrants(40));
    package("wide.png", Image(80, 40, kGreen));
    package("dot.png", Image(6, 6, kWhite));
}

void RigTest::package(const std::string& name, const Image& image) const {
    data_.write(name, image.encode(Image::Format::Png).value());
}

void RigTest::turnMover(SkeletonNode& figure, float degrees) {
    constexpr float kSpinDegreesPerSecond = 90;
    figure.setAnimation(0, "spin", false);
    // An earlier call left the time scale at 0, which would keep the figure still. Turning by 45
    // degrees then takes an update of 0.5 seconds.
    figure.setTimeScale(1);
    figure.update(degrees / kSpinDegreesPerSecond);
    figure.setTimeScale(0);
}

} // namespace support
