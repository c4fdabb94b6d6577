# How a folder declares its library, tests, fixtures, benchmarks and fuzz targets.

include(GoogleTest)

# The .cpp files below a folder, without those of the sub-folders in `ARGN`.
function(velmora_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  foreach(excluded IN LISTS ARGN)
    list(FILTER sources EXCLUDE REGEX "/${excluded}/")
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A static library, or only its usage requirements while it consists of headers.
function(velmora_library target sources public private)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${public} PRIVATE ${private})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${public})
  endif()
endfunction()

# velmora_folder(<name> [LABEL <label>] [LINKS ...] [PRIVATE_LINKS ...] [TEST_LINKS ...] [EXCLUDE <sub-folder>...])
#
# Makes the library velmora_<name> from the calling folder, and the program <name>_tests from its
# mirror under tests/ (dashes become underscores). The tests carry the ctest label <name>. Those
# whose suite name contains "Thread" also run under the thread sanitizer.
function(velmora_folder name)
  cmake_parse_arguments(ARG "" "LABEL" "LINKS;PRIVATE_LINKS;TEST_LINKS;EXCLUDE" ${ARGN})
  string(REPLACE "-" "_" id ${name})
  if(NOT ARG_LABEL)
    set(ARG_LABEL ${name})
  endif()

  velmora_sources(sources ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_EXCLUDE})
  velmora_library(velmora_${id} "${sources}" "${ARG_LINKS}" "${ARG_PRIVATE_LINKS}")

  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "^src/" "" folder ${folder})
  velmora_sources(tests ${PROJECT_SOURCE_DIR}/tests/${folder} ${ARG_EXCLUDE})
  if(NOT tests)
    return()
  endif()
  add_executable(${id}_tests ${tests})
  target_link_libraries(${id}_tests PRIVATE velmora_${id} support_common ${ARG_TEST_LINKS} GTest::gtest_main)
  # Test bodies are long and run once: optimising them costs more than it saves.
  target_compile_options(${id}_tests PRIVATE -O0)
  velmora_fixed_layout(${id}_tests)
  # Discovered as the program is built, so a program that cannot load fails its own build, by name.
  gtest_discover_tests(${id}_tests DISCOVERY_MODE POST_BUILD DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 600)

  velmora_add_to_group(tests-${ARG_LABEL} ${id}_tests)
  foreach(test IN LISTS tests)
    file(STRINGS ${test} threaded REGEX "^TEST(_F|_P)?\\([A-Za-z]*Thread")
    if(threaded)
      velmora_add_to_group(threaded-tests ${id}_tests)
    endif()
  endforeach()
endfunction()

# The thread sanitizer's memory layout does not survive the address randomisation of newer kernels, so its
# programs run, from discovery on, with the randomisation turned off where the kernel allows it.
function(velmora_fixed_layout target)
  if(NOT VELMORA_SANITIZERS MATCHES "thread")
    return()
  endif()
  find_program(SETARCH_PROGRAM setarch)
  if(SETARCH_PROGRAM)
    execute_process(COMMAND ${SETARCH_PROGRAM} ${CMAKE_HOST_SYSTEM_PROCESSOR} --addr-no-randomize true
                    RESULT_VARIABLE refused OUTPUT_QUIET ERROR_QUIET)
    if(NOT refused)
      set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR
                            "${SETARCH_PROGRAM};${CMAKE_HOST_SYSTEM_PROCESSOR};--addr-no-randomize")
    endif()
  endif()
endfunction()

function(velmora_add_to_group group target)
  if(NOT TARGET ${group})
    add_custom_target(${group})
  endif()
  add_dependencies(${group} ${target})
endfunction()

# velmora_test_support(<name> [LINKS ...]): the library support_<name> from tests/support/<name>/.
function(velmora_test_support name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  velmora_sources(sources ${PROJECT_SOURCE_DIR}/tests/support/${name})
  velmora_library(support_${name} "${sources}" "support_common;${ARG_LINKS}" "")
endfunction()

# velmora_benchmark(<name> [LINKS ...]): adds bench/<name>.cpp to the program velmora-bench.
function(velmora_benchmark name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  add_library(bench_${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/bench/${name}.cpp)
  target_link_libraries(bench_${name} PUBLIC benchmark::benchmark ${ARG_LINKS})
  target_link_libraries(velmora-bench PRIVATE bench_${name})
endfunction()

# velmora_fuzzer(<name> [LINKS ...]): the program fuzz_<name> from tests/fuzz/<name>.cpp, with its
# seeds in tests/fuzz/corpus/<name>/. Built by the fuzz preset only.
function(velmora_fuzzer name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  if(VELMORA_FUZZ)
    add_executable(fuzz_${name} ${PROJECT_SOURCE_DIR}/tests/fuzz/${name}.cpp)
    target_link_libraries(fuzz_${name} PRIVATE support_common ${ARG_LINKS})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    velmora_add_to_group(fuzzers fuzz_${name})
  endif()
endfunction()
