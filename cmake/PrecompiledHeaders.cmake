# Precompiled headers for the targets whose files all include the same heavy
# headers: GoogleTest in every test, Qt Widgets in every window and window
# test. Parsed once per target rather than once per file, they are most of
# what a build from nothing (CI's, a new contributor's) spends its time on.
# They hold standard and third-party headers only: the project's own headers
# are included by each file as usual. KED_PCH=OFF builds without them.
option(KED_PCH "Precompiled headers for the tests and the windows" ON)

set(KED_PCH_STANDARD <algorithm> <functional> <map> <memory> <optional> <set> <string>
    <string_view> <vector>)
set(KED_PCH_QT <QApplication> <QCheckBox> <QComboBox> <QLabel> <QLayout> <QLineEdit>
    <QMessageBox> <QPushButton> <QSpinBox> <QString> <QWidget>)

# ked_precompile(target KIND...): KIND among TEST (GoogleTest) and QT (Qt Widgets).
function(ked_precompile target)
  if(NOT KED_PCH)
    return()
  endif()
  set(headers ${KED_PCH_STANDARD})
  if("TEST" IN_LIST ARGN)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  if("QT" IN_LIST ARGN)
    list(APPEND headers ${KED_PCH_QT})
  endif()
  if("TEST" IN_LIST ARGN AND "QT" IN_LIST ARGN)
    list(APPEND headers <QTest>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
