// Whoever acts on the buttons of the activity bar.
#pragma once

namespace velmira {

class ButtonLayer2Delegate {
public:
    virtual void onBtnRtn(int /*tag*/) {}

protected:
    ~ButtonLayer2Delegate() = default;
};

} // namespace velmira
