// The values of the option tables' state column.
#pragma once

namespace velmira {

enum class OptState {
    Free = 1,
    Open = 2,
    /// Falls back to Open when a new day begins.
    OpenToday = 3,
    OpenForGood = 4,
    /// The only state in which an option cannot be used at once.
    ForSale = 7,
    Bought = 8,
};

} // namespace velmira
