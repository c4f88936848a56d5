// The rectangle of a page that an attachment shows.
#pragma once

#include "animation/AtlasPage.h"

namespace engine {

class AtlasRegion final : public Ref {
public:
    /// A blank region: it has a size, and draws nothing until it is given a page.
    AtlasRegion(std::string name, Size size) : name_(std::move(name)), size_(size) {}

    RefPtr<AtlasRegion> clone() const;

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    AtlasPage* page() const { return page_; }
    /// Null while the region is blank, and when its page does not load.
    Texture* texture() const { return page_ ? page_->texture() : nullptr; }

    /// Lies on the page at `topLeft`, in points from the page's top left corner.
    void placeOn(AtlasPage* page, Vec2 topLeft);
    /// Takes the whole page, and its size. Attachments keep their shape, so the page is stretched over them.
    void cover(AtlasPage* page);
    /// Shows the page upside down, until the region is placed again.
    void flipVertically();

    /// The texture coordinates of a point given in fractions of the region from its top left corner.
    Vec2 textureCoordinates(Vec2 fractions) const {
        return {mix(topLeft_.x, bottomRight_.x, fractions.x), mix(topLeft_.y, bottomRight_.y, fractions.y)};
    }

private:
    std::string name_;
    Size size_;
    RefPtr<AtlasPage> page_;
    Vec2 topLeft_;
    Vec2 bottomRight_{1, 1};
};

} // namespace engine
