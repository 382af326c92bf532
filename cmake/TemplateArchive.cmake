# The template archive Util_Ked.bck of the program's folder, packed from the
# fill-in forms of forms/ by our own writer (ked-cli archive pack), in the
# order the configuration window stores them. ked-cli is named as a target so
# that a cross-build runs it through its emulator (Wine).
set(KED_TEMPLATE_FORMS
  appel.doc crendarb.doc ProblemeArbitrage.doc FicheArbitrage.xls DocumentComptable.xls commis.doc)
set(KED_TEMPLATE_FORM_PATHS)
foreach(form ${KED_TEMPLATE_FORMS})
  list(APPEND KED_TEMPLATE_FORM_PATHS ${CMAKE_SOURCE_DIR}/forms/${form})
endforeach()
set(KED_TEMPLATE_ARCHIVE ${KED_BIN_DIR}/Util_Ked.bck)
add_custom_command(OUTPUT ${KED_TEMPLATE_ARCHIVE}
  COMMAND ked-cli archive pack ${KED_TEMPLATE_ARCHIVE} ${KED_TEMPLATE_FORM_PATHS}
  DEPENDS ked-cli ${KED_TEMPLATE_FORM_PATHS}
  COMMENT "Packing the template archive Util_Ked.bck" VERBATIM)
add_custom_target(ked_template_archive ALL DEPENDS ${KED_TEMPLATE_ARCHIVE})
if(TARGET Util_Ked)
  add_dependencies(Util_Ked ked_template_archive)
endif()

