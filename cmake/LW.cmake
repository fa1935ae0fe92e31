# Helpers that let every folder glob its own sources, so parallel work never collides on one build file.

# Most of a library source's compile time is spent parsing the host interfaces and the base's string
# headers: they are compiled once and shared by every library of Sources/. Named as
# includes, not as paths of the checkout, so the compiler cache serves them to a clone in another folder.
set(LW_LIBRARY_PRECOMPILED_HEADERS
  <algorithm> <cmath> <cstdio> <cstdlib> <cstring> <functional> <map> <memory> <string> <utility> <vector>
  <sdk/IHost.h> <core/ResourceStrings.h>)

# lw_shared_pch(<target> <pch target> LINK <targets>... HEADERS <headers>...)
# Gives <target> the precompiled headers of <pch target>, an object library made on the first call with
# <target>'s own flags (light code for tests, hidden visibility for libraries) and the include folders of
# the LINK targets.
function(lw_shared_pch target pch)
  cmake_parse_arguments(ARG "" "" "LINK;HEADERS" ${ARGN})
  if(NOT TARGET ${pch})
    set(stub ${CMAKE_BINARY_DIR}/pch/${pch}.cpp)
    file(CONFIGURE OUTPUT ${stub} CONTENT "// The precompiled headers' own object.\n")
    add_library(${pch} OBJECT ${stub})
    target_precompile_headers(${pch} PRIVATE ${ARG_HEADERS})
    target_link_libraries(${pch} PRIVATE ${ARG_LINK})
    foreach(prop CXX_VISIBILITY_PRESET VISIBILITY_INLINES_HIDDEN COMPILE_OPTIONS)
      get_target_property(value ${target} ${prop})
      if(value)
        set_property(TARGET ${pch} PROPERTY ${prop} ${value})
      endif()
    endforeach()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      # Programs are compiled -fPIE, and a precompiled header must be too.
      set_property(TARGET ${pch} PROPERTY POSITION_INDEPENDENT_CODE OFF)
      target_compile_options(${pch} PRIVATE -fPIE)
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${pch})
endfunction()

# lw_library(<target> [DEPS <targets>...] [SYSTEM_LIBS <libs>...] [DIRS <folders>...] [WITH_SERVICES]
#            [PRECOMPILE <headers>...])
# A static library of every .cpp below the calling folder and below each of DIRS. The subfolders
# services/ and shell/ belong to other layers and are left out; WITH_SERVICES adds the services/ folder
# of every area of Sources/ (the services of later subsystems that the base compiles in). A large library
# names the headers most of its own sources include in PRECOMPILE and gets precompiled headers of its
# own; the others share the base's.
function(lw_library target)
  cmake_parse_arguments(ARG "WITH_SERVICES" "" "DEPS;SYSTEM_LIBS;DIRS;PRECOMPILE" ${ARGN})
  set(srcs "")
  foreach(dir IN ITEMS ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_DIRS})
    file(GLOB_RECURSE found RELATIVE ${dir} CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
    list(FILTER found EXCLUDE REGEX "(^|/)(services|shell)/")
    list(TRANSFORM found PREPEND ${dir}/)
    list(APPEND srcs ${found})
  endforeach()
  if(ARG_WITH_SERVICES)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Sources/*/services/*.cpp)
    list(APPEND srcs ${found})
  endif()
  if(NOT srcs)
    # An area whose code has not been written yet still gives a target, so others can depend on it.
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
    file(WRITE ${stub} "// no sources yet\n")
    set(srcs ${stub})
  endif()
  add_library(${target} STATIC ${srcs})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} ${ARG_SYSTEM_LIBS})
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  # The platform's libraries lie below the headers the base and the domain precompile.
  if(ARG_PRECOMPILE)
    target_precompile_headers(${target} PRIVATE ${LW_LIBRARY_PRECOMPILED_HEADERS} ${ARG_PRECOMPILE})
  elseif(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${CMAKE_SOURCE_DIR}/Sources(/|$)")
    lw_shared_pch(${target} lw_library_pch LINK lw_sdk HEADERS ${LW_LIBRARY_PRECOMPILED_HEADERS})
  endif()
endfunction()

# The headers nearly every test source parses: compiled once per test program. Named as includes, not
# as paths of the checkout, so the compiler cache serves them to a clone in another folder.
set(LW_TEST_PRECOMPILED_HEADERS
  <algorithm> <cmath> <cstring> <filesystem> <fstream> <functional> <map> <memory> <regex> <set> <sstream>
  <string> <vector> <gtest/gtest.h>
  <HostFixture.h>
  <sdk/IHost.h>
  <sdk/NativePath.h>
  <host/document/HostDrawing.h>
  <core/ProgramFolders.h>
  <core/Singleton.h>)

# Test code is compiled for the compiler's speed, not its own: line tables only, light optimisation. The
# libraries it tests keep their own flags.
function(lw_light_code target)
  target_compile_options(${target} PRIVATE "$<$<NOT:$<CONFIG:Debug>>:-O1;-g1>")
endfunction()

# lw_test(<target> DEPS <targets>...)
# One GoogleTest executable of every .cpp in the calling folder; each test case becomes a CTest test.
function(lw_test target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} lw_testsupport GTest::gtest_main GTest::gmock)
  lw_light_code(${target})
  set_property(TARGET ${target} PROPERTY LW_PCH_HEADERS ${LW_TEST_PRECOMPILED_HEADERS})
  # The shared precompiled headers, unless the folder gives the program its own (lw_target_paths).
  cmake_language(EVAL CODE "cmake_language(DEFER CALL lw_test_pch ${target})")
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "LW_SOURCE_DIR=${CMAKE_SOURCE_DIR};LW_BINARY_DIR=${CMAKE_BINARY_DIR}")
endfunction()

function(lw_test_pch target)
  get_target_property(own ${target} PRECOMPILE_HEADERS)
  if(NOT own)
    lw_shared_pch(${target} lw_test_pch LINK lw_testsupport GTest::gtest HEADERS ${LW_TEST_PRECOMPILED_HEADERS})
  endif()
endfunction()

# lw_bench(<target> DEPS <targets>...)
# One Google Benchmark executable of every .cpp in the calling folder (not run by the tests). Optimised as
# the library is, with line tables only.
function(lw_bench target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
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
  get_target_property(pch ${target} LW_PCH_HEADERS)
  if(pch)
    # A precompiled header must come first: the declarations join the program's own copy of it.
    target_include_directories(${target} PRIVATE ${dir})
    target_precompile_headers(${target} PRIVATE ${pch} <BuildPaths.h>)
  else()
    target_compile_options(${target} PRIVATE -include ${dir}/BuildPaths.h)
  endif()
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
