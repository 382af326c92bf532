/*
 * Divides and rounds to four decimals, turning a zero divisor or an unrepresentable value into
 * RuntimeFailure with the runtime's message.
 */
#include "organisation/RuntimeArithmetic.h"

#include "organisation/RuntimeFailure.h"
#include "platform/RuntimeConvert.h"

namespace ked::orga {

long double Divide(long double dividend, long double divisor) {
  // Zero over zero reports an invalid operation; any other dividend over zero reports division by
  // zero.
  if (divisor == 0)
    throw RuntimeFailure(dividend == 0 ? kInvalidFloatOperationMessage : kDivisionByZeroMessage);
  return dividend / divisor;
}

Decimal4 ToCurrency(long double value) {
  const std::optional<Decimal4> currency = Decimal4::Nearest(value);
  // A value that Nearest cannot hold reports an invalid operation.
  if (!currency) throw RuntimeFailure(kInvalidFloatOperationMessage);
  return *currency;
}

}  // namespace ked::orga
