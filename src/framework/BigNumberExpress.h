#pragma once

#include <cstdint>
#include <string>

namespace Tarvo::BigNumberExpress {

/// "999", "1.50k", "2.50m", "1.00b".
std::string NumberToExpression(std::int64_t n);

}  // namespace Tarvo::BigNumberExpress
