# cmake -DSOURCE_DIR=... -DSUBSYSTEMS=a|b -DEDGES=a->b|c_ui->d_ui -P CheckArchitecture.cmake
# Holds docs/architecture.dot to the dependencies between subsystems that
# CMakeLists.txt declares (EDGES), and the platform layer to its place on the
# ground floor: no file of src/platform includes a subsystem's header.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" subsystems "${SUBSYSTEMS}")
string(REPLACE "|" ";" declared "${EDGES}")
set(failures 0)

# Arrows of the picture: "a -> b" between two single names.
file(READ ${SOURCE_DIR}/docs/architecture.dot dot)
string(REGEX MATCHALL "[A-Za-z_]+ -> [A-Za-z_]+" arrows "${dot}")
set(drawn)
foreach(arrow ${arrows})
  string(REGEX MATCH "^([A-Za-z_]+) -> ([A-Za-z_]+)$" _ "${arrow}")
  set(from ${CMAKE_MATCH_1})
  set(to ${CMAKE_MATCH_2})
  string(REGEX REPLACE "_ui$" "" from_sub "${from}")
  string(REGEX REPLACE "_ui$" "" to_sub "${to}")
  # Between two subsystems, other than a window library and its own core.
  if(from_sub IN_LIST subsystems AND to_sub IN_LIST subsystems AND
     NOT from_sub STREQUAL to_sub AND NOT to_sub STREQUAL "platform")
    list(APPEND drawn "${from}->${to}")
  endif()
endforeach()
foreach(edge ${declared})
  # A window library whose subsystem has no windows is drawn as its core.
  if(edge MATCHES "^(.*)->(.*)_ui$")
    set(from ${CMAKE_MATCH_1})
    set(to ${CMAKE_MATCH_2})
    string(FIND "${dot}" "  ${to}_ui [" node)
    if(node EQUAL -1)
      set(edge "${from}->${to}")
    endif()
  endif()
  if(NOT edge IN_LIST drawn)
    message(SEND_ERROR "docs/architecture.dot lacks the dependency ${edge} of CMakeLists.txt")
    math(EXPR failures "${failures} + 1")
  endif()
  list(REMOVE_ITEM drawn "${edge}")
endforeach()
foreach(edge ${drawn})
  message(SEND_ERROR "docs/architecture.dot draws ${edge}, which CMakeLists.txt does not declare")
  math(EXPR failures "${failures} + 1")
endforeach()

# The ground floor uses no subsystem.
file(GLOB_RECURSE platform_files ${SOURCE_DIR}/src/platform/*.h ${SOURCE_DIR}/src/platform/*.cpp
     ${SOURCE_DIR}/src/platform/*.in)
foreach(file ${platform_files})
  file(STRINGS ${file} includes REGEX "^#include \"[a-z]+/")
  foreach(line ${includes})
    string(REGEX MATCH "^#include \"([a-z]+)/" _ "${line}")
    if(NOT CMAKE_MATCH_1 STREQUAL "platform" AND CMAKE_MATCH_1 IN_LIST subsystems)
      file(RELATIVE_PATH rel ${SOURCE_DIR} ${file})
      message(SEND_ERROR "${rel} includes a subsystem: ${line}")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} failure(s)")
endif()
