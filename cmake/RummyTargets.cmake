# Shared helpers for our targets: warnings as errors for our own code,
# sanitizers when asked for, and GoogleTest executables registered with CTest.

include(GoogleTest)

set(RUMMY_SOURCE_ROOT "${CMAKE_SOURCE_DIR}")
set(RUMMY_RESOURCES_DIR "${CMAKE_SOURCE_DIR}/Resources")
# The platform stand-ins are included from their root: "engine/core/Node.h".
set(RUMMY_PLATFORM_INCLUDE "${CMAKE_SOURCE_DIR}/platform")

if(RUMMY_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(RUMMY_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Debug information is written compressed. Every test program links most of
# the application, so uncompressed DWARF made a build tree of tens of
# gigabytes; compressed it is about a quarter of that, and gdb reads it as is.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
check_cxx_compiler_flag(-gz RUMMY_CXX_HAS_GZ)
check_linker_flag(CXX -gz RUMMY_LINKER_HAS_GZ)
if(RUMMY_CXX_HAS_GZ AND RUMMY_LINKER_HAS_GZ)
  add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gz>)
  add_link_options($<$<CONFIG:Debug,RelWithDebInfo>:-gz>)
endif()

# Sanitized programs are several times the size of plain ones (the checks'
# code and data, and a relocation for every pointer in that data), and every
# test program links most of the application. To keep the tree within a few
# gigabytes: each function and datum in its own section so the linker drops
# what a program never reaches, relative relocations packed, and debug
# information cut to the line tables a sanitizer report needs.
if(RUMMY_SANITIZE)
  add_compile_options(-ffunction-sections -fdata-sections -g1)
  add_link_options(-Wl,--gc-sections)
  check_linker_flag(CXX -Wl,-z,pack-relative-relocs RUMMY_LINKER_PACKS_RELOCS)
  if(RUMMY_LINKER_PACKS_RELOCS)
    add_link_options(-Wl,-z,pack-relative-relocs)
  endif()
endif()

# Links run in a pool sized by the machine's memory. Each test program links
# most of the application: a sanitized link takes over 2 GB, so as many links
# as cores at once can exhaust an 8-core, 24 GB machine and get the linker
# killed. Compiles keep every core.
cmake_host_system_information(RESULT RUMMY_HOST_MEMORY_MB QUERY TOTAL_PHYSICAL_MEMORY)
if(RUMMY_SANITIZE OR RUMMY_FUZZ)
  set(RUMMY_MB_PER_LINK 5000)
else()
  set(RUMMY_MB_PER_LINK 3000)
endif()
math(EXPR RUMMY_LINK_JOBS "${RUMMY_HOST_MEMORY_MB} / ${RUMMY_MB_PER_LINK}")
if(RUMMY_LINK_JOBS LESS 1)
  set(RUMMY_LINK_JOBS 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS rummy_link=${RUMMY_LINK_JOBS})
set(CMAKE_JOB_POOL_LINK rummy_link)

# Applies our warning policy to a target we own.
function(rummy_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Werror -Wnon-virtual-dtor -Wno-unused-parameter
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
    $<$<CXX_COMPILER_ID:Clang>:-Wshadow-uncaptured-local>)
endfunction()

# Thread checks of a library that offers them: AUTO turns them on where
# NDEBUG is off (Debug) and in sanitizer builds; ON and OFF force them. The
# value reaches every user of the library, so callers and the library agree.
set(RUMMY_THREAD_CHECKS AUTO CACHE STRING "Loud thread checks: AUTO (Debug and sanitizer builds), ON or OFF")
set_property(CACHE RUMMY_THREAD_CHECKS PROPERTY STRINGS AUTO ON OFF)
function(rummy_thread_checks target)
  if(RUMMY_THREAD_CHECKS STREQUAL "AUTO")
    if(RUMMY_SANITIZE OR RUMMY_FUZZ)
      target_compile_definitions(${target} PUBLIC RUMMY_THREAD_CHECKS=1)
    endif()
  elseif(RUMMY_THREAD_CHECKS)
    target_compile_definitions(${target} PUBLIC RUMMY_THREAD_CHECKS=1)
  else()
    target_compile_definitions(${target} PUBLIC RUMMY_THREAD_CHECKS=0)
  endif()
endfunction()

# rummy_library(NAME SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [INCLUDE_DIRS ...])
# A static library. Platform libraries are included from the platform root;
# the game's folders (velmo, xmpp, Classes) pass their own folder in INCLUDE_DIRS.
function(rummy_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS;INCLUDE_DIRS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  rummy_warnings(${name})
  target_include_directories(${name} PUBLIC ${RUMMY_PLATFORM_INCLUDE} ${ARG_INCLUDE_DIRS})
  target_compile_definitions(${name} PRIVATE
    RUMMY_RESOURCES_DIR="${RUMMY_RESOURCES_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

# rummy_test(NAME SOURCES ... LIBS ... [LABELS ...] [ENV ...])
# A GoogleTest program; each test case becomes one CTest test.
function(rummy_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  rummy_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} rummy_test_headers GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    RUMMY_SOURCE_ROOT="${RUMMY_SOURCE_ROOT}"
    RUMMY_RESOURCES_DIR="${RUMMY_RESOURCES_DIR}"
    RUMMY_BINARY_ROOT="${CMAKE_BINARY_DIR}")
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set(props TIMEOUT ${ARG_TIMEOUT})
  # The properties reach set_tests_properties as one flat list, so the
  # labels (which may be several) come last: an environment after them
  # would be read as more labels and lost.
  if(ARG_ENV)
    list(APPEND props ENVIRONMENT "${ARG_ENV}")
  endif()
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  # Case names as the tests name them (no value or type dumps after them).
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES NO_PRETTY_TYPES
    PROPERTIES ${props})
endfunction()

# rummy_fuzz(NAME SOURCES ... LIBS ...)
# A libFuzzer target (LLVMFuzzerTestOneInput). Built only with RUMMY_FUZZ.
function(rummy_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT RUMMY_FUZZ)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  rummy_warnings(${name})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} rummy_test_headers)
  set_property(GLOBAL APPEND PROPERTY RUMMY_FUZZ_TARGETS ${name})
endfunction()

# rummy_bench(NAME SOURCES ... LIBS ...)
function(rummy_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  rummy_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE
    RUMMY_SOURCE_ROOT="${RUMMY_SOURCE_ROOT}"
    RUMMY_RESOURCES_DIR="${RUMMY_RESOURCES_DIR}")
endfunction()
