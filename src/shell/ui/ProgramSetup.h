#pragma once
// What the program sets on its application object before any window exists:
// its title and Qt's translations for its own dialogs.
class QApplication;

namespace ked {

void SetUpProgram(QApplication& application);

}  // namespace ked
