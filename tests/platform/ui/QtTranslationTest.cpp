// Qt's dialogs speak French, where Qt's own catalogue lacks a text too.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/ui/QtTranslation.h"

namespace ked {
namespace {

TEST(QtTranslation, TextsQtsCatalogueLacksAreFrench) {
  InstallQtTranslation(*qApp);
  struct Case {
    const char* context;
    const char* source;
    const char* disambiguation;
    const char* french;
  } cases[] = {
      {"QPrintPropertiesDialog", "Printer Properties", nullptr, "Propriétés de l'imprimante"},
      {"QPrintPropertiesWidget", "Advanced", nullptr, "Avancé"},
      {"QAbstractFileIconProvider", "Folder", "All other platforms", "Dossier"},
      {"QPrintSettingsOutput", "Double Sided Printing", nullptr, "Impression recto verso"},
      // Qt's own catalogue still answers for what it has.
      {"QFileDialog", "New Folder", nullptr, "Nouveau dossier"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QCoreApplication::translate(c.context, c.source, c.disambiguation).toStdString(),
              c.french)
        << c.source;
}

}  // namespace
}  // namespace ked
