#include "support/ChooserTest.h"

#include <gmock/gmock.h>

namespace velmira {
namespace {

using namespace support;
using namespace testing;

class IconBoxLayerTest : public ChooserTest {
protected:
    void SetUp() override {
        launch();
        box_ = IconBoxLayer::create();
        box_->setName("house");
        box_->setBoxIndex(4);
        box_->setBoxPoint({887, 100});
        box_->onDisplay();
        box_->boxCallBack = [this](int index, bool open) { reports_.emplace_back(index, open); };
        open(box_);
    }

    static int usedCategory() { return sqlNumber("select sum(id) from housetool where issel = 1"); }

    IconBoxLayer* box_ = nullptr;
    std::vector<std::pair<int, bool>> reports_;
};

TEST_F(IconBoxLayerTest, OpensAtOnceIgnoresAHastySecondTapAndReportsAClosingWhenItHasEnded) {
    const std::size_t closedChildren = box_->children().size();
    const Node* lid = box_->children().back();
    tapBox(4);
    EXPECT_THAT(reports_, ElementsAre(Pair(4, true)));
    runSeconds(0.5f);
    tapBox(4);
    runSeconds(1);
    EXPECT_THAT(reports_, SizeIs(1));
    EXPECT_POINT(lid->position(), 887, 505);

    tapBox(4);
    runSeconds(0.7f);
    EXPECT_THAT(reports_, SizeIs(1));
    runSeconds(0.2f);
    EXPECT_THAT(reports_, ElementsAre(Pair(4, true), Pair(4, false)));
    EXPECT_POINT(lid->position(), 887, 205);
    EXPECT_THAT(box_->children(), SizeIs(closedChildren));
}

TEST_F(IconBoxLayerTest, AChoiceThatTheOwnerHearsMarksTheCategory) {
    openBox(4);
    tapOption(1);
    EXPECT_EQ(usedCategory(), 0);
    EXPECT_FALSE(findTag(IconBoxLayer::kMarkTag));

    std::vector<int> chosen;
    box_->itemCallBack = [&](int number) { chosen.push_back(number); };
    tapOption(3);
    closeBox(4);
    EXPECT_THAT(chosen, ElementsAre(3));
    EXPECT_EQ(usedCategory(), 4);
    EXPECT_TRUE(findTag(IconBoxLayer::kMarkTag));
}

} // namespace
} // namespace velmira
