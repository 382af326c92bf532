#pragma once
// The balancing statistics are the program's four-decimal numbers.
#include "platform/Decimal4.h"
