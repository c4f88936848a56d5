#pragma once

#include "art/Drawing.h"
#include "base/Hash.h"
#include "rigs/Rig.h"

#include <mutex>

namespace pack {

/// One attachment of a rig as each skin draws it, and the frame that holds them all.
class Cutout final {
public:
    Cutout(const Rig& rig, const Rig::Slot& slot, const Rig::Attachment& attachment, Art& art);

    const Drawing& drawing(size_t skin) const { return drawings_[skin]; }
    bool differsBySkin() const;

    /// Finding it takes rendering, so only a job that has to run asks; any thread may.
    Frame frame() const;
    /// The frame, moved by the slot's offset.
    Frame placement() const;

    /// Adds all that decides the frame.
    void hashFrame(Hash& hash) const;

    /// A part as a skin shows it, with a further palette on top.
    static Drawing draw(const Rig& rig, const Element& part, size_t skin, const Palette& palette, Art& art);

private:
    std::string where_;
    Point offset_;
    std::vector<Drawing> drawings_;
    /// The drawings whose ink makes the frame; none if the frame is given.
    std::vector<Drawing> shapes_;
    std::optional<Frame> given_;
    mutable std::mutex mutex_;
    mutable std::optional<Frame> measured_;
};

} // namespace pack
