// A painter for any render texture, without a canvas node round it.
#pragma once

#include "Scribble/Scribble.h"

namespace velmira {

class Brush final : public Scribble {
public:
    using Scribble::Scribble;
};

} // namespace velmira
