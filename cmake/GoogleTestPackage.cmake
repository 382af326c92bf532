# GoogleTest: the installed package where there is one for our compiler. A
# cross-build has none (Debian packages GoogleTest for Linux only), but Debian
# ships its sources (package googletest, /usr/src/googletest): they are built
# here with the cross compiler, under the names the package would give.
find_package(GTest QUIET)
if(NOT GTest_FOUND)
  set(KED_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources")
  if(NOT EXISTS ${KED_GTEST_SOURCE_DIR}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest: no package for this compiler and no sources in "
                        "${KED_GTEST_SOURCE_DIR} (apt-get install googletest)")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(${KED_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(lib gtest gtest_main gmock)
    if(NOT TARGET GTest::${lib})  # recent GoogleTest names them itself
      add_library(GTest::${lib} ALIAS ${lib})
    endif()
  endforeach()
endif()
