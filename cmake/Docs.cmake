# The picture of docs/architecture.md: docs/architecture.dot drawn by Graphviz's
# dot into build/docs/architecture.svg at each build (./ked installs graphviz;
# without dot, e.g. a volunteer's Windows build, it is left out).
find_program(KED_DOT dot)
if(KED_DOT)
  set(KED_ARCHITECTURE_SVG ${CMAKE_BINARY_DIR}/docs/architecture.svg)
  add_custom_command(OUTPUT ${KED_ARCHITECTURE_SVG}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/docs
    COMMAND ${KED_DOT} -Tsvg ${CMAKE_SOURCE_DIR}/docs/architecture.dot -o ${KED_ARCHITECTURE_SVG}
    DEPENDS ${CMAKE_SOURCE_DIR}/docs/architecture.dot
    COMMENT "Drawing docs/architecture.dot" VERBATIM)
  add_custom_target(ked_docs ALL DEPENDS ${KED_ARCHITECTURE_SVG})
else()
  message(STATUS "Graphviz's dot not found: build/docs/architecture.svg is not drawn")
endif()

# The picture's arrows between subsystems are those declared in CMakeLists.txt,
# and the platform includes no subsystem.
set(KED_DECLARED_EDGES)
foreach(sub ${KED_SUBSYSTEMS})
  foreach(dep ${KED_CORE_DEPS_${sub}})
    list(APPEND KED_DECLARED_EDGES "${sub}->${dep}")
  endforeach()
  foreach(dep ${KED_UI_DEPS_${sub}})
    list(APPEND KED_DECLARED_EDGES "${sub}_ui->${dep}_ui")
  endforeach()
endforeach()
string(REPLACE ";" "|" KED_DECLARED_EDGES_ARG "${KED_DECLARED_EDGES}")
string(REPLACE ";" "|" KED_SUBSYSTEMS_ARG "${KED_SUBSYSTEMS}")
add_test(NAME docs.architecture
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} "-DSUBSYSTEMS=${KED_SUBSYSTEMS_ARG}"
                 "-DEDGES=${KED_DECLARED_EDGES_ARG}" -P ${CMAKE_SOURCE_DIR}/cmake/CheckArchitecture.cmake)
