#pragma once

#include "base/Hash.h"

#include <functional>
#include <string>
#include <vector>

namespace pack {

/// A packed file, named from the root of the pack.
struct Output {
    std::string name;
    std::string bytes;
};
using Outputs = std::vector<Output>;

/// A piece of work that may run on any thread, and is skipped while its inputs stay the same.
struct Job {
    /// Must cover everything that decides the outputs, their names included.
    Hash inputs;
    std::function<Outputs()> make;
};
using Jobs = std::vector<Job>;

/// A job for a file that is as cheap to make as to check.
inline Job readyJob(const Output& output) {
    return {Hash().add(output.name).add(output.bytes), [output] { return Outputs{output}; }};
}

} // namespace pack
