// Asks whether to spend coins on the pending purchase (see coins::offer), and carries it out.
#pragma once

#include "popups/Dialog.h"

namespace velmira {

class DialogCoinLayer final : public Dialog {
public:
    static constexpr int kCancelTag = 10;
    static constexpr int kBuyTag = 20;
    /// The picture of the map's locked pet, which is drawn at its full size; other pictures are small icons.
    static constexpr const char* kLockedPetPicture = "map/pet_d_popup.png";

    static DialogCoinLayer* create() { return createAndInit<DialogCoinLayer>(); }
    static Scene* scene();

private:
    void initLoad() override;
    void onBtn(Widget& sender) override;
    void addPrice(int price);
    void pay();
};

} // namespace velmira
