// The host's more-games screen and the pictures that it keeps for a button.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velmira {

class ZintMoreGameDelegate;

/// How the screen comes in. The host gives the codes their meaning.
enum class MoreGameAnimationType { Plain = 1, FromButton = 2 };

class ZintMoreGameManager final {
public:
    static ZintMoreGameManager* getInstance();

    void show(MoreGameAnimationType animation = MoreGameAnimationType::FromButton,
              const std::map<std::string, std::string>* parameters = nullptr);
    /// Has the host prepare its pictures; the callback and then the delegate hear when they are ready.
    void refresh();

    // Paths of the host's pictures; empty while it has none.
    std::vector<std::string> getIconsPath();
    std::string getDefaultAppIconPath();
    std::string getFirstAppIconPath();
    std::string getButtonImagePath();
    std::string getSmallButtonImagePath();

    ZintMoreGameDelegate* delegate = nullptr;
    std::function<void()> downloadImagesFinished;
    std::function<void()> moreGameDidAppear;
    std::function<void()> moreGameDidDisappear;
};

} // namespace velmira
