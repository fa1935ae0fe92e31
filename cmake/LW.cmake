# Helpers that let every folder glob its own sources, so parallel work never collides on one build file.

# lw_library(<target> [DEPS <targets>...] [SYSTEM_LIBS <libs>...] [DIRS <folders>...])
# A static library of every .cpp below the calling folder and below each of DIRS.
function(lw_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;SYSTEM_LIBS;DIRS" ${ARGN})
  set(srcs "")
  foreach(dir IN ITEMS ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
    list(APPEND srcs ${found})
  endforeach()
  if(NOT srcs)
    # An area whose code has not been written yet still gives a target, so others can depend on it.
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
    file(WRITE ${stub} "// no sources yet\n")
    set(srcs ${stub})
  endif()
  add_library(${target} STATIC ${srcs})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} ${ARG_SYSTEM_LIBS})
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  # The mutation test's coverage map counts which functions of the library each test enters; only the
  # library's own code is counted (unoptimised, which compiles fastest and folds no call away), so every
  # other object is the same as in the default build and comes from the compiler cache.
  if(LW_COVERAGE AND CMAKE_CURRENT_SOURCE_DIR MATCHES "^${CMAKE_SOURCE_DIR}/Sources(/|$)")
    target_compile_options(${target} PRIVATE -O0 -g0 -fprofile-instr-generate -fcoverage-mapping)
  endif()
endfunction()

# Test code is compiled for the compiler's speed, not its own: line tables only, no optimisation. The
# libraries it tests keep their own flags.
function(lw_light_code target)
  target_compile_options(${target} PRIVATE "$<$<NOT:$<CONFIG:Debug>>:-O0;-g1>")
endfunction()

# Most of a test file's compile time is reading GoogleTest and the standard library: with clang each test
# program reads them once, from a precompiled header of third-party headers only. It has no timestamp, and
# the compiler cache (sloppiness pch_defines) serves the test objects of a build whose headers are unchanged.
option(LW_PCH "Precompile the third-party headers every test file reads (clang)" ON)
function(lw_test_headers target)
  if(LW_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <gmock/gmock.h> <filesystem> <functional>
                              <map> <memory> <string> <vector>)
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    # The header records the folders of the clone, so the compiler cache takes this checksum of what it
    # holds in its place (CCACHE_PCH_EXTSUM): a clone elsewhere finds the test objects of another.
    set(sum "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}")
    foreach(header IN ITEMS gtest/gtest.h gmock/gmock.h bits/c++config.h)
      find_file(lw_pch_${header} ${header} PATHS ${GTEST_INCLUDE_DIRS} /usr/include
                ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES} NO_CACHE)
      if(lw_pch_${header})
        file(SHA256 ${lw_pch_${header}} digest)
        string(APPEND sum " ${header} ${digest}")
      endif()
    endforeach()
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum "${sum}\n")
  endif()
endfunction()

# lw_test(<target> DEPS <targets>... [FIXTURE <name>] [EXCLUDE <files>...])
# One GoogleTest executable of every .cpp in the calling folder but the EXCLUDE ones (a library of the
# folder's own, in DEPS); each test case becomes a CTest test. With FIXTURE, every test case requires that
# CTest fixture (its set-up tests run first, once).
function(lw_test target)
  cmake_parse_arguments(ARG "" "FIXTURE" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(ARG_EXCLUDE)
    list(REMOVE_ITEM srcs ${ARG_EXCLUDE})
  endif()
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} lw_testsupport GTest::gtest_main GTest::gmock)
  lw_light_code(${target})
  lw_test_headers(${target})
  set(fixture "")
  if(ARG_FIXTURE)
    set(fixture FIXTURES_REQUIRED ${ARG_FIXTURE})
  endif()
  # The discovery passes each property value as one word, so a list value would be cut after its first
  # entry and take the properties after it along: the environment names the source folder only (the build
  # folder is the one compiled into the test support) and the fixture comes first.
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    PROPERTIES ${fixture} ENVIRONMENT "LW_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# lw_bench(<target> DEPS <targets>...)
# One Google Benchmark executable of every .cpp in the calling folder (not run by the tests). Optimised as
# the library is, with line tables only. Built only when named (scripts/bench-ratios names its programs)
# or with the target lw_benchmarks, so that the tests' build does not compile and link them.
function(lw_bench target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} EXCLUDE_FROM_ALL ${srcs})
  if(TARGET lw_benchmarks)
    add_dependencies(lw_benchmarks ${target})
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
  target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-g1>)
endfunction()

# lw_target_paths(<target> <NAME> <path> [<NAME> <path>]...)
# The code of <target> names a path of this build (a folder of the checkout, a built program) as the
# macro NAME. The paths are defined in one generated source of the target, not on its compile lines, so
# every other object of it is the same in any clone and the compiler cache serves it to a clone elsewhere.
# Generator expressions ($<TARGET_FILE:...>) may stand in a path.
function(lw_target_paths target)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_paths)
  set(decl "// The paths of the build that this program names (generated).\n#pragma once\n")
  set(defs "")
  set(args ${ARGN})
  while(args)
    list(POP_FRONT args name value)
    string(APPEND decl "extern const char* const lw_path_${name};\n#define ${name} lw_path_${name}\n")
    string(APPEND defs "extern const char* const lw_path_${name} = \"${value}\";\n")
  endwhile()
  file(GENERATE OUTPUT ${dir}/BuildPaths.h CONTENT "${decl}")
  file(GENERATE OUTPUT ${dir}/BuildPaths.cpp CONTENT "#include \"BuildPaths.h\"\n${defs}")
  target_sources(${target} PRIVATE ${dir}/BuildPaths.cpp)
  target_compile_options(${target} PRIVATE -include ${dir}/BuildPaths.h)
endfunction()

# lw_fuzz(<name> DEPS <targets>...)
# A fuzz target: the .cpp files of fuzz/<name>/ define LLVMFuzzerTestOneInput. Every build makes a replay
# test that runs each file of fuzz/<name>/corpus through it, so a regression shows without fuzzing; the
# preset "fuzz" (clang, LW_FUZZ=ON) makes the libFuzzer program fuzz_<name> instead.
function(lw_fuzz name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(LW_FUZZ)
    add_executable(fuzz_${name} ${srcs})
    set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    target_link_libraries(fuzz_${name} PRIVATE ${ARG_DEPS})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  elseif(LW_BUILD_TESTS)
    if(NOT TARGET lw_fuzz_replay)
      add_library(lw_fuzz_replay OBJECT ${CMAKE_SOURCE_DIR}/fuzz/support/Replay.cpp)
      lw_light_code(lw_fuzz_replay)
    endif()
    add_executable(replay_${name} ${srcs} $<TARGET_OBJECTS:lw_fuzz_replay>)
    target_link_libraries(replay_${name} PRIVATE ${ARG_DEPS})
    lw_light_code(replay_${name})
    add_test(NAME fuzz.replay.${name} COMMAND replay_${name} ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
  endif()
endfunction()
