// Whoever wants to hear which background was chosen.
#pragma once

namespace velmira {

class ShowBgDelegate {
public:
    /// The number is 1, 2 or 3.
    virtual void showBgRtn(int number) = 0;

protected:
    ~ShowBgDelegate() = default;
};

} // namespace velmira
