# Language level, warnings, sanitizers and the tools that keep a build short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

add_compile_options(-Wall -Wextra -Woverloaded-virtual -Wsuggest-override)
# Designated initialisers leave out the fields that keep their default.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports overlaps and over-reads that cannot happen inside std::string and small_vector.
  add_compile_options(-Wno-restrict -Wno-stringop-overread)
endif()
if(VELMORA_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

if(VELMORA_SANITIZERS)
  add_compile_options(-fsanitize=${VELMORA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VELMORA_SANITIZERS})
endif()
if(VELMORA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
  # What the list leaves out of the coverage, and why, is in the list. The compiler cache does not read the list, so
  # its copy is named by its digest: a changed list is a changed command line, and every source is built again. Ninja
  # compiles from the top of the build folder, so the copy is named from there: the command line is then the same in
  # every checkout, and the cache serves them all.
  file(SHA1 ${PROJECT_SOURCE_DIR}/cmake/fuzz_coverage_ignore.txt coverage_ignore_digest)
  set(coverage_ignore_list fuzz_coverage_ignore_${coverage_ignore_digest}.txt)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/fuzz_coverage_ignore.txt ${CMAKE_BINARY_DIR}/${coverage_ignore_list}
                 COPYONLY)
  add_compile_options(-fsanitize-coverage-ignorelist=${coverage_ignore_list})
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Relative paths let every checkout on a machine share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
endif()

# GNU gold by default. mold only on request (-DVELMORA_LINKER=mold): the mold of Debian 12 can place the
# read-only-after-relocation segment so that it does not end on a page boundary, and such a program fails
# to load ("cannot apply additional memory protection after relocation") depending on where it was built.
set(VELMORA_LINKER "gold" CACHE STRING "The linker passed to -fuse-ld= (gold, bfd or mold)")
set_property(CACHE VELMORA_LINKER PROPERTY STRINGS gold bfd mold)
add_link_options(-fuse-ld=${VELMORA_LINKER})
