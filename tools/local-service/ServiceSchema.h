#pragma once

#include <string>
#include <vector>

// The service's tables, as numbered steps: a file at version N gets steps N+1... when it is
// opened. A later request that needs a table or a column adds a step at the end; steps that
// have shipped are never changed.
namespace ServiceSchema {
const std::vector<std::string>& steps();
}  // namespace ServiceSchema
