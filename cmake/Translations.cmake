# The program's own catalogue of Qt's texts that Qt's French catalogue lacks
# (translations/*.ts), compiled with lrelease (Debian: qt6-l10n-tools) into the
# program's resources, under :/translations/.
find_program(KED_LRELEASE NAMES lrelease lrelease-qt6
  HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin)
if(NOT KED_LRELEASE)
  message(WARNING "lrelease not found: Qt's dialogs keep a few English texts")
  return()
endif()
file(GLOB KED_TRANSLATION_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/*.ts)
set(KED_TRANSLATION_FILES)
foreach(ts ${KED_TRANSLATION_SOURCES})
  get_filename_component(name ${ts} NAME_WE)
  set(qm ${CMAKE_BINARY_DIR}/translations/${name}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${KED_LRELEASE} -silent ${ts} -qm ${qm}
    DEPENDS ${ts} VERBATIM)
  list(APPEND KED_TRANSLATION_FILES ${qm})
endforeach()
set_source_files_properties(${KED_TRANSLATION_FILES} PROPERTIES GENERATED TRUE)
qt_add_resources(ked_platform_ui ked_translations PREFIX /translations
  BASE ${CMAKE_BINARY_DIR}/translations FILES ${KED_TRANSLATION_FILES})
