# Helpers that let every folder glob its own sources, so parallel work never collides on one build file.

# lw_library(<target> [DEPS <targets>...] [SYSTEM_LIBS <libs>...] [DIRS <folders>...] [WITH_SERVICES])
# A static library of every .cpp below the calling folder and below each of DIRS. The subfolders
# services/ and shell/ belong to other layers and are left out; WITH_SERVICES adds the services/ folder
# of every area of Sources/ (the services of later subsystems that the base compiles in).
function(lw_library target)
  cmake_parse_arguments(ARG "WITH_SERVICES" "" "DEPS;SYSTEM_LIBS;DIRS" ${ARGN})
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
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "LW_SOURCE_DIR=${CMAKE_SOURCE_DIR};LW_BINARY_DIR=${CMAKE_BINARY_DIR}")
endfunction()

# lw_bench(<target> DEPS <targets>...)
# One Google Benchmark executable of every .cpp in the calling folder (not run by the tests).
function(lw_bench target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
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
    add_executable(replay_${name} ${srcs} ${CMAKE_SOURCE_DIR}/fuzz/support/Replay.cpp)
    target_link_libraries(replay_${name} PRIVATE ${ARG_DEPS})
    add_test(NAME fuzz.replay.${name} COMMAND replay_${name} ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
  endif()
endfunction()
