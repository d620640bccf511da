# Flags every target we compile links, instead of directory-wide options:
# quorvel_warnings (warnings, errors with QUORVEL_WERROR) for the content
# tools, and quorvel_checked (the warnings and, with QUORVEL_SANITIZE or
# QUORVEL_TSAN, the sanitizers) for the game's libraries, tests and benchmarks.
function(quorvel_flag_targets)
  add_library(quorvel_warnings INTERFACE)
  # Clang's -Wshadow-all warns of what GCC's -Wshadow does: a member shadowed
  # by a constructor's parameter or a local, a local by a lambda's.
  target_compile_options(quorvel_warnings INTERFACE -Wall -Wextra -Wshadow $<$<CXX_COMPILER_ID:Clang>:-Wshadow-all>
                                                    $<$<BOOL:${QUORVEL_WERROR}>:-Werror>)
  add_library(quorvel_checked INTERFACE)
  target_link_libraries(quorvel_checked INTERFACE quorvel_warnings)
  if(QUORVEL_SANITIZE)
    target_compile_options(quorvel_checked INTERFACE
      -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
      # Line tables are all the reports need; full debug information would
      # triple the build's size on disk.
      -g1)
    target_link_options(quorvel_checked INTERFACE -fsanitize=address,undefined)
  endif()
  if(QUORVEL_TSAN)
    target_compile_options(quorvel_checked INTERFACE -fsanitize=thread)
    target_link_options(quorvel_checked INTERFACE -fsanitize=thread)
  endif()
endfunction()

# One static library per folder of src/, each with the standard headers of
# QUORVEL_PRECOMPILED_STANDARD parsed once, from the table of entries
# "name:used,used": each links the libraries it uses and sees only their
# folders and its own (its include folder layers/<name>/ of the build holds
# links to just those). Sources are picked up from the folder, so adding a
# file needs no edit here. src/host/sdl/ is not in the table: it is the SDL
# library, linked only by the game and the SDL tests.
function(quorvel_libraries)
  set(built "")
  set(targets "")
  set(all "")
  foreach(entry IN LISTS ARGN)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 name)
    set(used "")
    list(LENGTH parts count)
    if(count GREATER 1)
      list(GET parts 1 usedText)
      string(REPLACE "," ";" used "${usedText}")
    endif()
    foreach(dependency IN LISTS used)
      if(NOT dependency IN_LIST all)
        message(FATAL_ERROR "library ${name} uses ${dependency}, which is not listed before it")
      endif()
    endforeach()
    list(APPEND all ${name})
    set(dir ${PROJECT_SOURCE_DIR}/src/${name})
    if(NOT IS_DIRECTORY ${dir})
      continue()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/src/host/sdl/")
    if(NOT sources)
      continue()
    endif()
    set(view ${PROJECT_BINARY_DIR}/layers/${name})
    file(REMOVE_RECURSE ${view})
    file(MAKE_DIRECTORY ${view})
    set(links "")
    foreach(seen IN LISTS used name)
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${seen} ${view}/${seen} SYMBOLIC)
      if(NOT seen STREQUAL name AND seen IN_LIST built)
        list(APPEND links quorvel_${seen})
      endif()
    endforeach()
    add_library(quorvel_${name} STATIC ${sources})
    target_precompile_headers(quorvel_${name} PRIVATE ${QUORVEL_PRECOMPILED_STANDARD})
    target_include_directories(quorvel_${name} PUBLIC ${view})
    target_link_libraries(quorvel_${name} PUBLIC ${links} PRIVATE quorvel_checked)
    list(APPEND built ${name})
    list(APPEND targets quorvel_${name})
  endforeach()
  # Every library built, for the game, the content tools and the benchmarks.
  set(QUORVEL_ALL_LIBRARIES ${targets} PARENT_SCOPE)
  set(QUORVEL_BUILT_LIBRARIES ${built} PARENT_SCOPE)
endfunction()

# Sources that must compile (probe 0) or must not (every other probe): each
# of tests/<name>/compile_probes/<probe>.cpp is compiled once per probe
# number with the include view of the library, as test <name>.<probe>.<n>.
function(quorvel_compile_probe name probe count)
  set(source ${PROJECT_SOURCE_DIR}/tests/${name}/compile_probes/${probe}.cpp)
  foreach(n RANGE 0 ${count})
    add_test(NAME ${name}.${probe}.${n}
             COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -DPROBE=${n}
                     -I${PROJECT_BINARY_DIR}/layers/${name} ${source})
    if(n EQUAL 0)
      set(fails FALSE)
    else()
      set(fails TRUE)
    endif()
    set_tests_properties(${name}.${probe}.${n} PROPERTIES LABELS ${name} WILL_FAIL ${fails}
                         TIMEOUT ${QUORVEL_TEST_TIMEOUT})
  endforeach()
endfunction()

# The SDL library: the window, its message boxes and the SDL2_mixer device.
# SDL2_mixer is opened at run time (mixer_library.h): only its headers here.
function(quorvel_sdl_library)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/host/sdl/*.cpp)
  add_library(quorvel_sdl STATIC ${sources})
  target_include_directories(quorvel_sdl SYSTEM PUBLIC ${SDL2_MIXER_INCLUDE_DIRS})
  target_link_libraries(quorvel_sdl PUBLIC quorvel_host PkgConfig::SDL2 ${CMAKE_DL_LIBS} PRIVATE quorvel_checked)
endfunction()

# One test program per folder of tests/ that mirrors a library; every test is
# labelled with that folder's name. tests/fixtures/ holds data, not code.
function(quorvel_tests)
  foreach(name IN LISTS QUORVEL_BUILT_LIBRARIES)
    quorvel_test_program(${name} quorvel_${name})
  endforeach()
endfunction()

# The test program of tests/<name>/, linked to the given libraries and
# labelled <name>, its tests given the properties QUORVEL_TEST_PROPERTIES_<name>
# lists, if any; nothing when the folder holds no tests. The tests in sdl/
# sub-folders belong to the SDL test program instead.
function(quorvel_test_program name)
  set(dir ${PROJECT_SOURCE_DIR}/tests/${name})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/sdl/|/compile_probes/")
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(test_${name} PRIVATE QUORVEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(test_${name} PRIVATE ${ARGN} GTest::gtest_main GTest::gmock)
  quorvel_test_flags(test_${name})
  quorvel_register_tests(test_${name} ${name} ${QUORVEL_TEST_PROPERTIES_${name}})
endfunction()

# The whole test program as one test, labelled <label>: each test program
# starts once (a sanitized start costs more than most of its tests); a
# program whose tests take long is split into QUORVEL_TEST_SHARDS_<label>
# tests that run side by side, each a share of its tests. Each test is
# stopped after QUORVEL_TEST_TIMEOUT_<label> seconds, or QUORVEL_TEST_TIMEOUT.
# Further arguments are more test properties, as name value pairs. A single
# test runs through the program, with --gtest_filter.
function(quorvel_register_tests target label)
  set(shards 1)
  if(QUORVEL_TEST_SHARDS_${label})
    set(shards ${QUORVEL_TEST_SHARDS_${label}})
  endif()
  set(timeout ${QUORVEL_TEST_TIMEOUT})
  if(QUORVEL_TEST_TIMEOUT_${label})
    set(timeout ${QUORVEL_TEST_TIMEOUT_${label}})
  endif()
  if(shards EQUAL 1)
    add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
    set_tests_properties(${target} PROPERTIES LABELS ${label} TIMEOUT ${timeout} ${ARGN})
    return()
  endif()
  math(EXPR last "${shards} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${target}.${shard} COMMAND ${target} WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
    set_tests_properties(${target}.${shard} PROPERTIES LABELS ${label} TIMEOUT ${timeout} ${ARGN}
                         ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# The flags of a test program: the checks of quorvel_checked, and its own
# code compiled without optimization. The tests mostly call the game, whose
# libraries keep the build's level, and compile in half the time. A program
# listed in QUORVEL_OPTIMIZED_TESTS, and sources matching the regex
# QUORVEL_OPTIMIZED_TEST_SOURCES, keep the build's level.
# The headers of QUORVEL_PRECOMPILED_HEADERS and QUORVEL_PRECOMPILED_<name>
# (for test_<name>) are parsed once per program instead of once per source;
# the sources that keep the build's level parse them themselves.
function(quorvel_test_flags target)
  target_link_libraries(${target} PRIVATE quorvel_checked)
  string(REGEX REPLACE "^test_" "" name ${target})
  target_precompile_headers(${target} PRIVATE ${QUORVEL_PRECOMPILED_HEADERS} ${QUORVEL_PRECOMPILED_${name}})
  if(target IN_LIST QUORVEL_OPTIMIZED_TESTS)
    return()
  endif()
  target_compile_options(${target} PRIVATE -O0)
  if(NOT QUORVEL_OPTIMIZED_TEST_SOURCES)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "${QUORVEL_OPTIMIZED_TEST_SOURCES}")
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  string(REGEX MATCH "-O[^ ]*" level "${CMAKE_CXX_FLAGS_${config}}")
  if(sources AND level)
    set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS ${level} SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()
