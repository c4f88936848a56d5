/*
 * Fills a horizontal paged view with numbered coins. The layer is the view's own delegate, so
 * create asks it for the page size before a single page is added.
 */
#include "test/HelloWorld.h"

#include "scene/Label.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "test/PqPageView.h"

namespace velmira {
namespace {

constexpr int kPages = 11;
constexpr Size kPageSize{312, 212};
constexpr Size kCoinSize{212, 212};
constexpr float kFontSize = 60;

} // namespace

Scene* HelloWorld::createScene() {
    return Scene::createWith(create());
}

bool HelloWorld::init() {
    pageView_ = PqPageView::create({contentSize().width, kPageSize.height}, this);
    pageView_->setDirection(PqPageView::Direction::Horizontal);
    // Half a coin, {106, 106}, back from the centre, so that the first coin rather than the view's
    // corner lies in the middle.
    pageView_->setPosition(contentSize().centre() - kCoinSize.centre());
    // Coins that leave the view's own rectangle stay visible.
    pageView_->setClipping(false);
    addPages();
    addChild(pageView_);
    return true;
}

Size HelloWorld::sizeForPerPage() {
    return kPageSize;
}

void HelloWorld::addPages() {
    for (int index = 0; index < kPages; ++index) {
        Sprite* coin = Sprite::create("coin.png");
        coin->setPosition(coin->contentSize().centre());

        Label* number = Label::create(std::to_string(index), Label::kSystemFont, kFontSize);
        number->setColor(kBlack);
        number->setPosition(coin->contentSize().centre());
        coin->addChild(number);
        pageView_->addPage(coin);
    }
}

} // namespace velmira
