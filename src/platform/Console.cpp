#include "platform/Console.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace ked {

void ShowUtf8OnConsole() {
#ifdef _WIN32
  SetConsoleOutputCP(CP_UTF8);
#endif
}

}  // namespace ked
