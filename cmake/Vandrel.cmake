# Helpers shared by every folder of the project.
#
#   vandrel_library(<name> [DEPS <public deps>] [PRIVATE_DEPS <private deps>])
#       One static library from every .cpp under the current folder, except those
#       under tests/, testing/, benchmarks/ and fuzz/.
#   vandrel_testing_library(<name> [FAKES] [DEPS <public deps>])
#       <name>_testing from testing/ (its .cpp files, or its headers alone): the fixtures and fakes that
#       the tests of <name> and of the folders above it share. Linked by tests only, never by a program.
#       FAKES: it holds the recording fakes of <name>'s interfaces; whatever is built for tests and links
#       <name> links them too (vandrel_finish).
#   vandrel_tests(<name> [DEPS <extra deps>] [TSAN])
#       <name>_tests from tests/*.cpp, discovered by CTest before the tests run, its files compiled in batches.
#       TSAN marks the tests for the ThreadSanitizer run.
#   vandrel_test_batches(<target>)
#       Compiles the files of a test program in batches: see below.
#   vandrel_benchmark(<name> [DEPS <extra deps>])
#       <name>_benchmarks from benchmarks/*.cpp when VANDREL_BENCHMARKS is on, and its smoke test
#       (<name>.benchmarks_smoke): every benchmark once, for a few frames, untimed.
#   vandrel_function_order(<target> <file>)
#       Lays the functions <file> names first in the optimised program: see below.
#   vandrel_heavy_sources(<target> <source>...)
#       Compiles those sources of the target in the heavy-compile job pool: see below.
#   vandrel_generated_code(<target>)
#       Builds a target of generated code fast: see below.
#   vandrel_precompile_headers(<target> <header>...)
#       Precompiles heavy headers that most units of the target include, when VANDREL_PCH is on.
#   vandrel_fuzz_instrument(<library>) and vandrel_fuzzer(<name> <source> [DEPS <deps>])
#       With VANDREL_FUZZ (clang): a library instrumented for libFuzzer, and a fuzz target.

# Build trees stay small: static libraries are thin archives (they name their objects rather than copying
# them), and debug builds compress the debug sections of what they link. Neither changes a compile.
foreach(lang C CXX)
  set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()
add_link_options($<$<CONFIG:Debug>:LINKER:--compress-debug-sections=zlib>)
# Relative relocations packed (DT_RELR): position-independent programs with large sanitizer tables
# link a third smaller and load the same.
add_link_options(LINKER:-z,pack-relative-relocs)
# A program records only the shared libraries it calls, so that a run does not load (and relocate) one that
# a dependency's link line named but nothing of the program uses.
add_link_options(LINKER:--as-needed)

# Every build links with LLD 15 or later when the machine has it (install-deps installs it): it links the
# sanitizer builds' test programs (up to 800 MB) about three times faster than the GNU linker, and an
# optimised program may name the functions its start and first screens run, which LLD lays side by side
# (vandrel_function_order), so that a run maps a few megabytes of the program's code instead of pages spread
# over all of it. Without LLD the GNU linker links as before.
find_program(VANDREL_LLD NAMES ld.lld-16 ld.lld-17 ld.lld-18 ld.lld-19 ld.lld-15)
if(VANDREL_LLD)
  # The compiler finds "ld.lld" in the folder named by -B: a link to that version, so nothing else of its
  # folder can stand in for the compiler's own tools.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/linker)
  file(CREATE_LINK ${VANDREL_LLD} ${CMAKE_BINARY_DIR}/linker/ld.lld SYMBOLIC)
  add_link_options(-fuse-ld=lld -B${CMAKE_BINARY_DIR}/linker)
endif()

# The optimised program lays the functions named in <file> (one symbol a line, the hottest first;
# scripts/order-functions writes it) before the rest of its code, when it links with LLD. Names the program
# no longer has are passed over, so a file a little behind the code costs nothing but the functions it misses.
function(vandrel_function_order target file)
  if(VANDREL_LLD AND CMAKE_BUILD_TYPE STREQUAL "Release")
    target_link_options(${target} PRIVATE LINKER:--symbol-ordering-file=${file} LINKER:--no-warn-symbol-ordering)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${file})
  endif()
endfunction()

add_library(vandrel_warnings INTERFACE)
target_compile_options(vandrel_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough)
# GCC 12 warns -Wrestrict inside libstdc++ for std::string concatenation once it inlines at -O2 (a false
# positive in its own headers, fixed in later releases); it would bury real warnings in optimised builds.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(vandrel_warnings INTERFACE -Wno-restrict)
endif()
if(VANDREL_WERROR)
  target_compile_options(vandrel_warnings INTERFACE -Werror)
endif()

set_property(GLOBAL PROPERTY VANDREL_TSAN_TARGETS "")

function(vandrel_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/(tests|testing|benchmarks|fuzz)/")
  vandrel_library_from(${name} SOURCES ${sources} DEPS ${ARG_DEPS} PRIVATE_DEPS ${ARG_PRIVATE_DEPS})
endfunction()

# A library of the given sources; with none yet (a folder whose first classes are still headers) it is an
# interface library with the same dependencies, so its dependents need not change when sources arrive.
function(vandrel_library_from name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS} vandrel_warnings)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
  endif()
endfunction()

# Mistakes that must not compile: each tests/compile_fail/<probe>.cxx is built twice, as a control with
# VANDREL_PROBE_CONTROL defined that must compile (part of the normal build), and as the mistake, built only
# by its test, which passes when that build fails.
function(vandrel_compile_failure_probes name)
  foreach(probe ${ARGN})
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/tests/compile_fail/${probe}.cxx)
    add_library(${name}_probe_control_${probe} OBJECT ${source})
    target_compile_definitions(${name}_probe_control_${probe} PRIVATE VANDREL_PROBE_CONTROL)
    target_link_libraries(${name}_probe_control_${probe} PRIVATE ${name} vandrel_warnings)
    add_library(${name}_probe_${probe} OBJECT EXCLUDE_FROM_ALL ${source})
    target_compile_options(${name}_probe_${probe} PRIVATE -Werror=unused-result)
    target_link_libraries(${name}_probe_${probe} PRIVATE ${name} vandrel_warnings)
    add_test(NAME ${name}.compile_fail.${probe}
             COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${name}_probe_${probe})
    set_tests_properties(${name}.compile_fail.${probe} PROPERTIES WILL_FAIL TRUE TIMEOUT 300 LABELS ${name}
                         RESOURCE_LOCK build_tree)
  endforeach()
endfunction()

# A cold build under the sanitizers must stay within the machine's memory whatever -j it runs with, so every
# compile and link runs in a Ninja pool sized from the memory when the build is configured. The heaviest
# units (on Boost.Beast's TLS streams: the websocket connection and the loopback servers; the overlay's pop-up
# service) take up to about 3.5 GB each, several times a usual unit: they have a pool of their own, one job
# for every 8 GB (at least one). The other units take up to about 2 GB, most under 1 GB: one job for every
# 1.5 GB left beside those. The larger test programs and the programs on the local back end take up to about
# 5 GB to link: one link for every 6 GB.
# VANDREL_BUILD_MEMORY_MB sizes the pools for less than the whole machine, for builds that share it.
set(VANDREL_BUILD_MEMORY_MB "" CACHE STRING "Memory (MB) the build's job pools are sized for; empty: the machine's")
if(VANDREL_BUILD_MEMORY_MB)
  set(vandrel_memory_mb ${VANDREL_BUILD_MEMORY_MB})
else()
  cmake_host_system_information(RESULT vandrel_memory_mb QUERY TOTAL_PHYSICAL_MEMORY)
endif()
math(EXPR vandrel_heavy_jobs "${vandrel_memory_mb} / 8192")
if(vandrel_heavy_jobs LESS 1)
  set(vandrel_heavy_jobs 1)
endif()
math(EXPR vandrel_compile_jobs "(${vandrel_memory_mb} - ${vandrel_heavy_jobs} * 4096) / 1536")
if(vandrel_compile_jobs LESS 1)
  set(vandrel_compile_jobs 1)
endif()
math(EXPR vandrel_link_jobs "${vandrel_memory_mb} / 6144")
if(vandrel_link_jobs LESS 1)
  set(vandrel_link_jobs 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS vandrel_heavy_compile=${vandrel_heavy_jobs}
                                              vandrel_compile=${vandrel_compile_jobs} vandrel_link=${vandrel_link_jobs})
set(CMAKE_JOB_POOL_COMPILE vandrel_compile)
set(CMAKE_JOB_POOL_LINK vandrel_link)
message(STATUS "With ${vandrel_memory_mb} MB of memory: ${vandrel_compile_jobs} units, ${vandrel_heavy_jobs} "
               "heavy units and ${vandrel_link_jobs} links at a time")

# The suite runs as many tests side by side as the same memory and the machine's cores allow: one a core, and
# one for every 1.5 GB (a test program under AddressSanitizer takes up to about 1 GB, a whole-game test up to
# 2 GB; under ThreadSanitizer, which keeps shadow memory of its own, one for every 3 GB). scripts/test passes
# the level in TestParallelLevel.txt to CTest; the test presets' own level is for a developer's machine.
cmake_host_system_information(RESULT vandrel_cores QUERY NUMBER_OF_LOGICAL_CORES)
if(CMAKE_CXX_FLAGS_DEBUG MATCHES "sanitize=thread")
  math(EXPR vandrel_test_jobs "${vandrel_memory_mb} / 3072")
else()
  math(EXPR vandrel_test_jobs "${vandrel_memory_mb} / 1536")
endif()
if(vandrel_test_jobs GREATER vandrel_cores)
  set(vandrel_test_jobs ${vandrel_cores})
endif()
if(vandrel_test_jobs LESS 1)
  set(vandrel_test_jobs 1)
endif()
file(WRITE ${CMAKE_BINARY_DIR}/TestParallelLevel.txt "${vandrel_test_jobs}\n")
message(STATUS "With ${vandrel_cores} cores: ${vandrel_test_jobs} tests at a time")

# The sources (relative to the current folder) leave the target for an object library in the pool, compiled
# with the target's own settings and dependencies; the target takes its objects.
function(vandrel_heavy_sources target)
  list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE heavy_sources)
  get_target_property(sources ${target} SOURCES)
  list(REMOVE_ITEM sources ${heavy_sources})
  set_property(TARGET ${target} PROPERTY SOURCES ${sources})
  set(heavy ${target}_heavy)
  add_library(${heavy} OBJECT ${heavy_sources})
  set_property(TARGET ${heavy} PROPERTY JOB_POOL_COMPILE vandrel_heavy_compile)
  target_include_directories(${heavy} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${heavy} PRIVATE $<TARGET_PROPERTY:${target},LINK_LIBRARIES>)
  target_compile_definitions(${heavy} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
  target_compile_options(${heavy} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_OPTIONS>)
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:${heavy}>)
endfunction()

# Generated code (the schema's classes: over 100,000 lines) is compiled without sanitizer
# instrumentation, which would make it the longest compile of a build by far, and with line tables
# only, enough for stack traces; debug builds also leave it unoptimised. The sanitizers still check
# our code that calls it, as they do with the system's protobuf library. Nothing here may turn on
# libstdc++'s container annotations (_GLIBCXX_SANITIZE_VECTOR): a vector grown by the generated code
# would then read as overflowed in ours. Options that a later target_compile_options adds (the fuzz
# build's coverage instrumentation) come after these and win.
function(vandrel_generated_code target)
  target_compile_options(${target} PRIVATE
    -fno-sanitize=all
    $<$<CONFIG:Debug,RelWithDebInfo>:-g1>
    $<$<CONFIG:Debug>:-O0>)
endfunction()

# Each target builds its own precompiled header from the headers given, which every unit of the target
# then includes first. ccache keeps hitting with them when it ignores the defines and time macros it
# cannot see inside a precompiled header (CCACHE_SLOPPINESS, for these targets only) and when GCC
# names the header in its preprocessed output (-fpch-preprocess).
function(vandrel_precompile_headers target)
  if(NOT VANDREL_PCH)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${ARGN})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
  if(CCACHE_PROGRAM)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
      "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros;${CCACHE_PROGRAM}")
  endif()
endfunction()

function(vandrel_testing_library name)
  cmake_parse_arguments(ARG "FAKES" "" "DEPS" ${ARGN})
  if(ARG_FAKES)
    set_property(GLOBAL APPEND PROPERTY VANDREL_FAKE_LIBRARIES ${name})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/testing/*.cpp)
  if(sources)
    add_library(${name}_testing STATIC ${sources})
    target_link_libraries(${name}_testing PUBLIC ${name} ${ARG_DEPS} GTest::gmock GTest::gtest
                          PRIVATE vandrel_warnings)
  else()
    add_library(${name}_testing INTERFACE)
    target_link_libraries(${name}_testing INTERFACE ${name} ${ARG_DEPS} GTest::gmock GTest::gtest)
  endif()
endfunction()

# A test program's files compile in batches of a few (CMake's unity build): the files of one folder include
# the same fixtures, fakes and test framework, which a batch reads and instantiates once, and it emits the
# framework's templates they share once. A batch of four takes a little over half the time of its files
# compiled apart and up to about 2 GB. A batch's files see each other's helpers, so a helper in a test file's
# unnamed namespace has a name no other file of its folder uses (the compiler names both files when two
# meet). Each file still compiles on its own (the units_alone test compiles a few apart each run).
# VANDREL_UNITY_TESTS=OFF compiles every file apart.
option(VANDREL_UNITY_TESTS "Compile the files of a test program in batches" ON)
set(VANDREL_UNITY_BATCH 4 CACHE STRING "Test files in one batch")
function(vandrel_test_batches target)
  if(VANDREL_UNITY_TESTS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VANDREL_UNITY_BATCH})
  endif()
endfunction()

function(vandrel_tests name)
  cmake_parse_arguments(ARG "TSAN" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  vandrel_test_batches(${name}_tests)
  target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_DEPS} GTest::gmock GTest::gtest_main vandrel_warnings)
  # One label only: the discovery step cannot carry a list. Tests are told apart by their prefix.
  set(label ${name})
  if(ARG_TSAN)
    set(label tsan)
    set_property(GLOBAL APPEND PROPERTY VANDREL_TSAN_TARGETS ${name}_tests)
  endif()
  gtest_discover_tests(${name}_tests
    DISCOVERY_MODE PRE_TEST
    TEST_PREFIX "${name}."
    PROPERTIES TIMEOUT 120 LABELS ${label})
endfunction()

function(vandrel_benchmark name)
  if(NOT VANDREL_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/benchmarks/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_benchmarks ${sources})
  # Screens are measured against their frames' draw lists replayed with SDL alone (ScreenFloors.h).
  find_package(SDL2 REQUIRED)
  target_link_libraries(${name}_benchmarks PRIVATE ${name} ${ARG_DEPS} SDL2::SDL2 benchmark::benchmark_main vandrel_warnings)
  # The smoke run (CI builds the benchmarks): each benchmark once, its runs cut to a few frames
  # (platform/core/benchmarks/Smoke.h), so that one that no longer runs fails the tests. Nothing is timed.
  add_test(NAME ${name}.benchmarks_smoke COMMAND ${name}_benchmarks --benchmark_min_time=0.000001)
  # A benchmark that stops with an error (SkipWithError) leaves the run's exit code at 0: its line fails the test.
  set_tests_properties(${name}.benchmarks_smoke PROPERTIES ENVIRONMENT VANDREL_BENCHMARK_SMOKE=1 TIMEOUT 600
                       LABELS ${name} FAIL_REGULAR_EXPRESSION "ERROR OCCURRED")
endfunction()

# Fuzz targets (VANDREL_FUZZ): clang with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer. A
# library read by fuzz targets is instrumented for coverage; each target is one source with libFuzzer's entry.
function(vandrel_fuzz_instrument library)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VANDREL_FUZZ needs clang with libFuzzer (CMAKE_CXX_COMPILER=clang++)")
  endif()
  target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
                                            -fno-sanitize-recover=undefined)
endfunction()

function(vandrel_fuzzer name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${source})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} vandrel_warnings)
endfunction()

# The targets defined in the directory and in every directory below it.
function(vandrel_targets_below directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    vandrel_targets_below(${subdirectory} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The project's targets the target links, directly or through others, itself included.
function(vandrel_linked_targets target out)
  set(result "")
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST result)
      continue()
    endif()
    list(APPEND result ${current})
    get_target_property(type ${current} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(TARGET "${link}")
        get_target_property(imported ${link} IMPORTED)
        if(NOT imported)
          list(APPEND pending ${link})
        endif()
      endif()
    endforeach()
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Whatever is built for tests (test and benchmark programs, the *_testing libraries, and the programs on
# the local back end) links the recording fakes of every library it links that has them, as the fakes
# were beside their interfaces. The game's programs link none.
function(vandrel_link_fakes)
  get_property(fake_libraries GLOBAL PROPERTY VANDREL_FAKE_LIBRARIES)
  vandrel_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    set(for_tests FALSE)
    if(type STREQUAL "EXECUTABLE" AND target MATCHES "_(tests|benchmarks)$")
      set(for_tests TRUE)
    elseif(type MATCHES "^(STATIC|INTERFACE)_LIBRARY$" AND target MATCHES "_testing$")
      set(for_tests TRUE)
    endif()
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|INTERFACE_LIBRARY)$")
      continue()
    endif()
    vandrel_linked_targets(${target} linked)
    if(type STREQUAL "EXECUTABLE" AND "backend" IN_LIST linked)
      set(for_tests TRUE)
    endif()
    if(NOT for_tests)
      continue()
    endif()
    set(fakes "")
    foreach(library IN LISTS fake_libraries)
      if(library IN_LIST linked AND NOT ${library}_testing IN_LIST linked)
        list(APPEND fakes ${library}_testing)
      endif()
    endforeach()
    if(NOT fakes)
      continue()
    endif()
    if(type STREQUAL "EXECUTABLE")
      target_link_libraries(${target} PRIVATE ${fakes})
    elseif(type STREQUAL "INTERFACE_LIBRARY")
      target_link_libraries(${target} INTERFACE ${fakes})
    else()
      target_link_libraries(${target} PUBLIC ${fakes})
    endif()
  endforeach()
endfunction()

# Call once at the end of the top level: the fakes are linked where tests need them, and the
# ThreadSanitizer run builds only the tests marked TSAN.
function(vandrel_finish)
  vandrel_link_fakes()
  get_property(targets GLOBAL PROPERTY VANDREL_TSAN_TARGETS)
  add_custom_target(tsan_tests DEPENDS ${targets})
endfunction()
