# The program's folder on Windows (build-windows/bin): beside Util_Ked.exe lies what it
# needs there, as in its installed folder, so that the build's programs and tests run
# under Wine as they will on a director's PC:
#   the Qt DLLs and plugins (platforms/qwindows.dll, styles/qwindowsvistastyle.dll,
#   tls/qschannelbackend.dll for https, imageformats/qjpeg.dll; Windows printing is inside
#   Qt6PrintSupport.dll),
#   the three MinGW runtime DLLs, qt.conf, Qt's French catalogue (translations/),
#   the DejaVu fonts the reports are drawn in (fonts/, loaded at start), the licences.
# The designer's pictures are PNG (built into Qt) or JPEG (imageformats/qjpeg.dll).
# KED_WINDOWS_SETUP_FILES lists what the installer takes (relative to bin/);
# KED_WINDOWS_TEST_FILES what only the tests use (QtTest, the offscreen platform).

set(KED_WINDOWS_SETUP_FILES)
set(KED_WINDOWS_TEST_FILES)
set(KED_WINDOWS_RUNTIME_OUTPUTS)

# ked_windows_file(SETUP|TEST source destination-relative-to-bin)
function(ked_windows_file kind source destination)
  set(output ${KED_BIN_DIR}/${destination})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${output}
    DEPENDS ${source} COMMENT "" VERBATIM)
  set(KED_WINDOWS_RUNTIME_OUTPUTS ${KED_WINDOWS_RUNTIME_OUTPUTS} ${output} PARENT_SCOPE)
  set(KED_WINDOWS_${kind}_FILES ${KED_WINDOWS_${kind}_FILES} ${destination} PARENT_SCOPE)
endfunction()

# Qt's DLLs and plugins, from the imported targets of the Qt prefix.
get_target_property(KED_QT_CORE_DLL Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(KED_QT_BIN ${KED_QT_CORE_DLL} DIRECTORY)
get_filename_component(KED_QT_ROOT ${KED_QT_BIN} DIRECTORY)
foreach(module Core Gui Widgets PrintSupport Network)
  ked_windows_file(SETUP ${KED_QT_BIN}/Qt6${module}.dll Qt6${module}.dll)
endforeach()
ked_windows_file(TEST ${KED_QT_BIN}/Qt6Test.dll Qt6Test.dll)
foreach(plugin platforms/qwindows styles/qwindowsvistastyle tls/qschannelbackend
               imageformats/qjpeg)
  ked_windows_file(SETUP ${KED_QT_ROOT}/plugins/${plugin}.dll ${plugin}.dll)
endforeach()
ked_windows_file(TEST ${KED_QT_ROOT}/plugins/platforms/qoffscreen.dll platforms/qoffscreen.dll)

# The MinGW-w64 runtime (posix threads) the Qt DLLs and the programs link to.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "MinGW-w64 runtime ${dll} not found (${path})")
  endif()
  ked_windows_file(SETUP ${path} ${dll})
endforeach()

# Qt looks for its plugins and catalogues relative to qt.conf in the program's folder.
ked_windows_file(SETUP ${CMAKE_SOURCE_DIR}/packaging/windows/qt.conf qt.conf)

# Qt's own texts in French (Debian's qt6-translations-l10n; the .qm files are the
# same on every system).
set(KED_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH "Qt's .qm catalogues")
ked_windows_file(SETUP ${KED_QT_TRANSLATIONS}/qtbase_fr.qm translations/qtbase_fr.qm)

# DejaVu (Debian's fonts-dejavu-core), the templates' default font, absent from Windows.
foreach(font DejaVuSans DejaVuSans-Bold DejaVuSansMono DejaVuSansMono-Bold
             DejaVuSerif DejaVuSerif-Bold)
  ked_windows_file(SETUP ${KED_DEJAVU_FONTS}/${font}.ttf fonts/${font}.ttf)
endforeach()

# The licences of what the folder holds: the program's (GPL-3.0-or-later), Qt's and its
# bundled libraries' (LGPL-3, as Debian's qt6-base states them), DejaVu's, MinGW-w64's
# runtime (GCC runtime library exception, winpthreads).
ked_windows_file(SETUP ${CMAKE_SOURCE_DIR}/COPYING licences/Util_Ked.txt)
ked_windows_file(SETUP /usr/share/doc/libqt6core6/copyright licences/Qt.txt)
ked_windows_file(SETUP /usr/share/doc/fonts-dejavu-core/copyright licences/DejaVu.txt)
ked_windows_file(SETUP /usr/share/doc/gcc-mingw-w64-base/copyright licences/MinGW-w64-GCC.txt)
ked_windows_file(SETUP /usr/share/doc/mingw-w64-common/copyright licences/MinGW-w64.txt)

add_custom_target(ked_windows_runtime ALL DEPENDS ${KED_WINDOWS_RUNTIME_OUTPUTS})
add_dependencies(ked_install_files ked_windows_runtime)
# The build runs ked-cli under Wine (the template archive): the DLLs must be there first.
add_dependencies(ked_template_archive ked_windows_runtime)

# The program's icon, in the executable and for the installer's shortcuts (icoutils).
find_program(KED_ICOTOOL icotool REQUIRED)
set(KED_WINDOWS_ICON ${CMAKE_BINARY_DIR}/packaging/Util_Ked.ico)
set(KED_ICON_PNGS)
foreach(size 16 32 48 256)
  list(APPEND KED_ICON_PNGS ${CMAKE_SOURCE_DIR}/packaging/icons/util-ked-${size}.png)
endforeach()
add_custom_command(OUTPUT ${KED_WINDOWS_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND ${KED_ICOTOOL} -c -o ${KED_WINDOWS_ICON} ${KED_ICON_PNGS}
  DEPENDS ${KED_ICON_PNGS} COMMENT "Util_Ked.ico" VERBATIM)
add_custom_target(ked_windows_icon DEPENDS ${KED_WINDOWS_ICON})
set(KED_ICON_RC ${CMAKE_BINARY_DIR}/packaging/Util_Ked_icon.rc)
file(WRITE ${KED_ICON_RC} "IDI_ICON1 ICON \"${KED_WINDOWS_ICON}\"\n")
set_source_files_properties(${KED_ICON_RC} PROPERTIES OBJECT_DEPENDS ${KED_WINDOWS_ICON})
target_sources(Util_Ked PRIVATE ${KED_ICON_RC})
add_dependencies(Util_Ked ked_windows_icon)
