#pragma once
// The runtime's floating point as the organisation's calculators meet it: its
// division, and its currency type, which holds four decimals (the program's
// Decimal4). Both fail as the runtime does, with its French messages.
#include "platform/Decimal4.h"

namespace ked::orga {

// Quotient of two integers as the runtime's floating point gives it: a zero
// divisor fails with "Division par zéro en virgule flottante", or with
// "Opération en virgule flottante incorrecte" when the dividend is zero too.
long double Divide(long double dividend, long double divisor);

// The value held as the runtime's currency: the nearest ten-thousandth, an
// exact half to the even neighbour. A value out of the 64-bit range, an
// infinity or a NaN fails with "Opération en virgule flottante incorrecte".
Decimal4 ToCurrency(long double value);

}  // namespace ked::orga
