#pragma once
// The program's texts are UTF-8. A Windows console shows what it is given in
// its own code page (850 in France) unless told otherwise; elsewhere the
// terminal already reads UTF-8.
namespace ked {

// Makes the console, where there is one, show UTF-8 output as such.
void ShowUtf8OnConsole();

}  // namespace ked
