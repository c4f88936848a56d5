// Hears what becomes of the host's more-games screen and its pictures.
#pragma once

namespace velmira {

class ZintMoreGameDelegate {
public:
    virtual void downloadImagesFinished() {}
    virtual void moreGameDidAppear() {}
    virtual void moreGameDidDisappear() {}

protected:
    virtual ~ZintMoreGameDelegate() = default;
};

} // namespace velmira
