#pragma once

#include "rigs/Rig.h"

namespace pack {

class JsonWriter;

/// Writes the type, grid and vertices or weights of a slot's mesh over a frame.
void writeMesh(JsonWriter& out, const Rig& rig, const Rig::Slot& slot, const Frame& frame);

} // namespace pack
