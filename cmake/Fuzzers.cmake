# Coverage-guided fuzzers (libFuzzer) over every reader of what a user, a
# download or a disk gives the program, one per reader: tests/fuzz/<Reader>Fuzzer.cpp,
# its seed corpus tests/fuzz/corpus/<reader>/ and, where the reader has keywords,
# its dictionary tests/fuzz/<reader>.dict. Each checks the reader's own rules
# (what it takes it writes back the same way, nothing written outside its
# folder...), not only that it does not crash; a failed check aborts, as a crash.
#
# - Every build replays each corpus through its fuzzer's checks as a plain test,
#   fuzzcorpus.<reader> (tests/fuzz/CorpusMain.cpp feeds it each file), whatever
#   the compiler: the faults found once stay found.
# - With clang and KED_BUILD_FUZZERS=ON, ked_<reader>_fuzzer is the libFuzzer
#   program (not built by default; `./ked fuzz` builds and runs them all). The
#   core sources they read with are compiled once, instrumented, into
#   ked_fuzz_core; only each fuzzer's own file is compiled for it.
#     cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DKED_BUILD_FUZZERS=ON
#     cmake --build build-fuzz --target ked_help_fuzzer
#     build-fuzz/bin/ked_help_fuzzer -dict=tests/fuzz/help.dict CORPUS_COPY/ tests/fuzz/corpus/help/

# reader, its fuzzer's file, the core libraries it reads with.
set(KED_FUZZ_READERS
  "archive|ArchiveFuzzer|ked_backup"
  "teamlist|TeamListFuzzer|ked_pool"
  "text|TextFuzzer|ked_platform"
  "ini|IniFuzzer|ked_platform"
  "committee|CommitteeFuzzer|ked_shell"
  "template|TemplateFuzzer|ked_report"
  "prepared|PreparedReportFuzzer|ked_report"
  "catalogue|CatalogueFuzzer|ked_movements"
  "memory|MemoryFuzzer|ked_balancing"
  "order|OrderFuzzer|ked_balancing"
  "help|HelpFuzzer|ked_platform"
  "typed|TypedFuzzer|ked_shell")
# The subsystems whose core the fuzzers reach (with what those depend on).
set(KED_FUZZ_SUBSYSTEMS platform report backup pool movements balancing shell)

set(KED_FUZZ_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz)

option(KED_BUILD_FUZZERS "Build the libFuzzer targets (clang only)" OFF)
set(KED_FUZZERS_BUILT OFF)
if(KED_BUILD_FUZZERS AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(KED_FUZZERS_BUILT ON)
elseif(KED_BUILD_FUZZERS)
  message(WARNING "KED_BUILD_FUZZERS: libFuzzer needs clang (CMAKE_CXX_COMPILER=clang++); "
                  "only the corpus replays are built")
endif()

if(KED_FUZZERS_BUILT)
  # UBSan's findings abort as AddressSanitizer's do, so that libFuzzer keeps them.
  set(KED_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined
                          -fno-omit-frame-pointer)
  set(ked_fuzz_sources)
  foreach(sub ${KED_FUZZ_SUBSYSTEMS})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${sub}/*.cpp)
    list(APPEND ked_fuzz_sources ${sources})
  endforeach()
  add_library(ked_fuzz_core STATIC EXCLUDE_FROM_ALL ${ked_fuzz_sources})
  target_include_directories(ked_fuzz_core PUBLIC ${CMAKE_SOURCE_DIR}/src
                                                  ${CMAKE_BINARY_DIR}/generated)
  target_compile_definitions(ked_fuzz_core PUBLIC
    $<TARGET_PROPERTY:ked_platform,INTERFACE_COMPILE_DEFINITIONS>)
  target_compile_options(ked_fuzz_core PUBLIC -fsanitize=fuzzer-no-link ${KED_FUZZ_SANITIZERS})
  target_link_libraries(ked_fuzz_core PUBLIC ZLIB::ZLIB)
  add_custom_target(ked_fuzzers)
endif()

foreach(entry ${KED_FUZZ_READERS})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 reader)
  list(GET fields 1 source)
  list(GET fields 2 libraries)
  if(KED_FUZZERS_BUILT)
    add_executable(ked_${reader}_fuzzer EXCLUDE_FROM_ALL ${KED_FUZZ_DIR}/${source}.cpp)
    target_include_directories(ked_${reader}_fuzzer PRIVATE ${KED_FUZZ_DIR})
    target_link_libraries(ked_${reader}_fuzzer PRIVATE ked_fuzz_core)
    target_compile_options(ked_${reader}_fuzzer PRIVATE -fsanitize=fuzzer)
    target_link_options(ked_${reader}_fuzzer PRIVATE -fsanitize=fuzzer ${KED_FUZZ_SANITIZERS})
    add_dependencies(ked_fuzzers ked_${reader}_fuzzer)
  endif()
  # The replay: the same checks over the seed corpus, in the ordinary build
  # (the fuzzers' sandbox is a POSIX temporary folder: not on Windows).
  if(NOT WIN32)
    add_executable(ked_${reader}_corpus ${KED_FUZZ_DIR}/${source}.cpp ${KED_FUZZ_DIR}/CorpusMain.cpp)
    target_include_directories(ked_${reader}_corpus PRIVATE ${KED_FUZZ_DIR})
    target_link_libraries(ked_${reader}_corpus PRIVATE ${libraries})
    add_test(NAME fuzzcorpus.${reader}
             COMMAND ked_${reader}_corpus ${KED_FUZZ_DIR}/corpus/${reader})
  endif()
endforeach()
