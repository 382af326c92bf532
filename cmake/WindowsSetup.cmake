# The installer for Windows, Util_Ked-<version>-setup.exe in the build folder (NSIS:
# packaging/windows/Util_Ked.nsi). It holds the two programs, the installation files
# and the runtime of cmake/WindowsRuntime.cmake; none of the tests.
find_program(KED_MAKENSIS makensis)
if(NOT KED_MAKENSIS)
  message(STATUS "makensis (nsis) not found: no installer for Windows")
  return()
endif()

set(KED_SETUP_FILES Util_Ked.exe ked-cli.exe Util_Ked.bck ${KED_WINDOWS_SETUP_FILES})
foreach(src ${KED_INSTALL_FILES})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/install ${src})
  list(APPEND KED_SETUP_FILES ${rel})
endforeach()
list(SORT KED_SETUP_FILES)

# The lists of files for the installer and its uninstaller, folder by folder.
set(install_lines "!macro KED_INSTALL_FILES\n")
set(uninstall_lines "!macro KED_UNINSTALL_FILES\n")
set(folders)
set(current_folder "-")
set(setup_dependencies)
foreach(rel ${KED_SETUP_FILES})
  get_filename_component(folder "${rel}" DIRECTORY)
  string(REPLACE "/" "\\" windows_rel "${rel}")
  if(NOT folder STREQUAL current_folder)
    string(REPLACE "/" "\\" windows_folder "${folder}")
    set(current_folder "${folder}")
    if(folder)
      string(APPEND install_lines "  SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
      list(APPEND folders "${windows_folder}")
    else()
      string(APPEND install_lines "  SetOutPath \"$INSTDIR\"\n")
    endif()
  endif()
  set(source ${KED_BIN_DIR}/${rel})
  if(rel MATCHES "^(Util_Ked|ked-cli)\\.exe$")
    # The programs without their debugging information.
    set(source ${CMAKE_BINARY_DIR}/packaging/stripped/${rel})
    add_custom_command(OUTPUT ${source}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging/stripped
      COMMAND ${CMAKE_STRIP} -o ${source} ${KED_BIN_DIR}/${rel}
      DEPENDS ${KED_BIN_DIR}/${rel} COMMENT "" VERBATIM)
  endif()
  get_filename_component(name "${rel}" NAME)
  string(APPEND install_lines "  File \"/oname=${name}\" \"${source}\"\n")
  string(APPEND uninstall_lines "  Delete \"$INSTDIR\\${windows_rel}\"\n")
  list(APPEND setup_dependencies ${source})
endforeach()
list(REMOVE_DUPLICATES folders)
foreach(folder ${folders})
  string(APPEND uninstall_lines "  RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
string(APPEND install_lines "  SetOutPath \"$INSTDIR\"\n!macroend\n")
string(APPEND uninstall_lines "!macroend\n")
set(KED_SETUP_LIST ${CMAKE_BINARY_DIR}/packaging/setup-files.nsh)
file(WRITE ${KED_SETUP_LIST} "${install_lines}${uninstall_lines}")

set(KED_SETUP ${CMAKE_BINARY_DIR}/Util_Ked-${PROJECT_VERSION}-setup.exe)
add_custom_command(OUTPUT ${KED_SETUP}
  COMMAND ${KED_MAKENSIS} -V2 -INPUTCHARSET UTF8
          -DVERSION=${PROJECT_VERSION} -DOUTFILE=${KED_SETUP} -DFILES=${KED_SETUP_LIST}
          -DICON=${KED_WINDOWS_ICON} -DLICENSE=${CMAKE_SOURCE_DIR}/COPYING
          ${CMAKE_SOURCE_DIR}/packaging/windows/Util_Ked.nsi
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/windows/Util_Ked.nsi ${KED_SETUP_LIST} ${KED_WINDOWS_ICON}
          ${CMAKE_SOURCE_DIR}/COPYING ${setup_dependencies} Util_Ked ked-cli
  COMMENT "Installer ${KED_SETUP}" VERBATIM)
add_custom_target(ked_windows_setup ALL DEPENDS ${KED_SETUP})
add_dependencies(ked_windows_setup ked_template_archive ked_install_files ked_windows_runtime)
