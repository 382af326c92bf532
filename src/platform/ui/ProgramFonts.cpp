/*
 * Registers each .ttf file from the program folder's fonts subfolder with Qt's font database and
 * returns how many Qt accepted.
 */
#include "platform/ui/ProgramFonts.h"

#include <QDir>
#include <QFontDatabase>

namespace ked {

int AddProgramFonts(const QString& programFolder) {
  const QDir fonts(QDir(programFolder).filePath("fonts"));
  int added = 0;
  for (const QString& name : fonts.entryList({"*.ttf"}, QDir::Files, QDir::Name))
    if (QFontDatabase::addApplicationFont(fonts.filePath(name)) >= 0) ++added;
  return added;
}

}  // namespace ked
