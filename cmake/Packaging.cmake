# Installation and the Debian package (./ked package).
#
# The program's folder is the executable's folder, so the installation keeps the
# layout of build/bin under one folder, lib/util-ked/ of the prefix (/usr in the
# package): both programs and every installation file beside them. bin/ holds
# relative links to the two programs; the programs take their folder from their
# own resolved path (/proc/self/exe), so started through a link they still find
# their files. The menu entry and the icon go where the desktop looks for them.
# The tests, the benchmarks and the screenshot tool are not installed.
# This layout and the package are Debian's: other systems keep the built folder,
# and so does a build without the windows (./ked sanitize).
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR NOT KED_DESKTOP)
  return()
endif()

set(KED_INSTALL_FOLDER lib/util-ked)
set(KED_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS Util_Ked ked-cli RUNTIME DESTINATION ${KED_INSTALL_FOLDER})

# The installation files, as the build lays them out in the program's folder.
foreach(src ${KED_INSTALL_FILES})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/install ${src})
  get_filename_component(rel_dir ${rel} DIRECTORY)
  install(FILES ${KED_BIN_DIR}/${rel} DESTINATION ${KED_INSTALL_FOLDER}/${rel_dir})
endforeach()
install(FILES ${KED_TEMPLATE_ARCHIVE} DESTINATION ${KED_INSTALL_FOLDER})

# bin/Util_Ked -> ../lib/util-ked/Util_Ked, and the same for ked-cli.
set(KED_LINKS_DIR ${CMAKE_BINARY_DIR}/packaging/links)
file(MAKE_DIRECTORY ${KED_LINKS_DIR})
foreach(program Util_Ked ked-cli)
  file(CREATE_LINK ../${KED_INSTALL_FOLDER}/${program} ${KED_LINKS_DIR}/${program} SYMBOLIC)
  install(FILES ${KED_LINKS_DIR}/${program} DESTINATION bin)
endforeach()

install(FILES ${KED_PACKAGING_DIR}/util-ked.desktop DESTINATION share/applications)
foreach(size 16 32 48 64 128 256)
  install(FILES ${KED_PACKAGING_DIR}/icons/util-ked-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME util-ked.png)
endforeach()
install(FILES ${KED_PACKAGING_DIR}/icons/util-ked.svg DESTINATION share/icons/hicolor/scalable/apps)
# What software centres show (AppStream), the licence, the history and the manuals,
# compressed as Debian keeps them (gzip -9n: the same bytes at every build).
# The metadata and the manuals name the version of the project.
foreach(versioned fr.bridge_belmorie.util_ked.metainfo.xml man/Util_Ked.1 man/ked-cli.1)
  configure_file(${KED_PACKAGING_DIR}/${versioned}.in ${CMAKE_BINARY_DIR}/packaging/${versioned} @ONLY)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/packaging/fr.bridge_belmorie.util_ked.metainfo.xml DESTINATION share/metainfo)
install(FILES ${KED_PACKAGING_DIR}/debian/copyright DESTINATION share/doc/util-ked)
set(KED_GZIPPED)
foreach(pair "${KED_PACKAGING_DIR}/debian/changelog:changelog.gz"
             "${CMAKE_BINARY_DIR}/packaging/man/Util_Ked.1:Util_Ked.1.gz"
             "${CMAKE_BINARY_DIR}/packaging/man/ked-cli.1:ked-cli.1.gz")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 gzipped)
  set(output ${CMAKE_BINARY_DIR}/packaging/${gzipped})
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "gzip -9n -c '${source}' > '${output}'"
    DEPENDS ${source} COMMENT "" VERBATIM)
  list(APPEND KED_GZIPPED ${output})
endforeach()
add_custom_target(ked_package_docs ALL DEPENDS ${KED_GZIPPED})
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION share/doc/util-ked)
install(FILES ${CMAKE_BINARY_DIR}/packaging/Util_Ked.1.gz ${CMAKE_BINARY_DIR}/packaging/ked-cli.1.gz
        DESTINATION share/man/man1)

# The installed layout, checked on a scratch installation of this build tree and
# on a .deb made from it (CPack, a few seconds; ./ked package makes the real one).
set(KED_PACKAGE_CHECK sh ${KED_PACKAGING_DIR}/check-package.sh
    --source ${CMAKE_SOURCE_DIR} --bin ${KED_BIN_DIR})
add_test(NAME packaging.install_tree COMMAND ${KED_PACKAGE_CHECK}
         --install ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/packaging/install-test)
add_test(NAME packaging.deb COMMAND ${KED_PACKAGE_CHECK}
         --cpack ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/packaging/deb-test)

# --- the Debian package ----------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME util-ked)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Util_Ked <${KED_MAKER_MAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "boîte à outils des arbitres d'un comité de bridge")
set(CPACK_PACKAGE_DESCRIPTION [=[
Util_Ked rassemble ce dont l'arbitre d'un comité régional de bridge a besoin
à côté de Magic Contest France : les documents d'arbitrage et les formulaires
à remplir, l'ordre des tours d'une poule, l'équilibrage des sections d'un
tournoi par paires (serpentin optimisé), les mouvements inter-séances et le
fichier d'équilibrage pour Magic Contest, les propositions horaires, le bonus
du Patton suisse, la répartition des qualifiés entre centres, les barèmes
IMP/PV et les documents du GaNa.
.
Le programme est installé dans /usr/lib/util-ked ; Util_Ked (les fenêtres)
et ked-cli (les calculs en ligne de commande) sont dans le PATH, et une
entrée de menu est ajoutée au bureau.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${KED_SITE_HOST}/arbitrage/index.html")
# The libraries come from dpkg-shlibdeps (dpkg-dev); the reports are drawn in
# DejaVu Sans, and documents and addresses open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
# Qt's own dialogs (file dialogs, printing) are in French with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
