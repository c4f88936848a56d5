// Whoever wants to hear that a dialog was accepted.
#pragma once

namespace velmira {

class DialogDelegate {
public:
    virtual void dialogOk(int /*code*/) {}

protected:
    ~DialogDelegate() = default;
};

} // namespace velmira
