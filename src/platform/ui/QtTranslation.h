#pragma once
// Qt's own dialogs (file dialogs, the print dialog, the buttons of standard
// boxes) in the user's language, and in French where Qt has no translation
// for it: the program itself speaks French.
class QCoreApplication;

namespace ked {

// Loads Qt's translation from the system's translation folder, then the
// program's own catalogue of the texts Qt's lacks (translations/, built into
// the program); false when Qt's could not be loaded (Qt then speaks English).
bool InstallQtTranslation(QCoreApplication& application);

}  // namespace ked
