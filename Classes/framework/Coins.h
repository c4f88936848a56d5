// The child's purse.
#pragma once

#include <string>

namespace velmira::coins {

int count();

/// Stores the change at once, without telling the coin bar. A negative amount spends.
void addQuietly(int amount);
/// Stores the change and has the coin bar show it.
void add(int amount);

/// Has the scene open the buy dialog or, when the coins fall short, the notice. `unlockSql` is the statement
/// that records the purchase, and may be empty. Returns whether the coins were enough.
bool offer(int price, std::string iconFile, std::string unlockSql = {});

} // namespace velmira::coins
