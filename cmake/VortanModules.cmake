# Helpers that keep each folder's CMakeLists.txt to a line or two.

# vw_module(<target> DIR <folder> [DEPS <targets>...])
# A static library of every .cpp in <folder> (not recursive). A folder with no .cpp yet
# becomes an interface library, so headers-only modules link the same way.
function(vw_module target)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# vw_test(<target> [DIR <folder>] [RESOURCE_LOCK <name>] LIBS <targets>...)
# One test executable of every .cpp in <folder> (recursive), registered with CTest; tests that
# share a RESOURCE_LOCK never run at the same time.
function(vw_test target)
  cmake_parse_arguments(ARG "" "DIR;RESOURCE_LOCK" "LIBS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} vw_test_support GTest::gtest GTest::gmock)
  target_compile_definitions(${target} PRIVATE VW_ASSET_BUILD_DIR="${VW_ASSET_BUILD_DIR}"
                                               VW_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(lock)
  if(ARG_RESOURCE_LOCK)
    set(lock RESOURCE_LOCK ${ARG_RESOURCE_LOCK})
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "VW_ASSETS=${VW_ASSET_BUILD_DIR}" ${lock})
endfunction()

# vw_bench(<target> SOURCES <files>... LIBS <targets>...)
# A Google Benchmark program, built into the `bench` target and run by it (never by CTest).
function(vw_bench target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT VW_BUILD_BENCH)
    return()
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  target_compile_definitions(${target} PRIVATE VW_ASSET_BUILD_DIR="${VW_ASSET_BUILD_DIR}"
                                               VW_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set_property(GLOBAL APPEND PROPERTY VW_BENCHES ${target})
endfunction()
