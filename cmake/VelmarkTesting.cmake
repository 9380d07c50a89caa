# velmark_add_tests(<target> [DISPLAY] [PROCESSORS <n> | ALONE] [TIMEOUT <s>] SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable per test folder; every case becomes its own CTest test.
# Tests get a private documents and configuration folder so that nothing touches the real home folder.
# DISPLAY: each case runs on a display server of its own (display_run), never shared with another test.
# Each case is labelled with its executable's name, so that a run can pick executables (ctest -L).
# PROCESSORS: the cores one case keeps busy (the program and its web processes), so that `ctest -j N`
# never starts more of them than the machine carries. ALONE: each case runs with no other test beside it.
function(velmark_add_tests target)
  cmake_parse_arguments(ARG "DISPLAY;ALONE" "PROCESSORS;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  target_compile_definitions(${target} PRIVATE
    VELMARK_CORPUS_DIR="${VELMARK_CORPUS_DIR}"
    VELMARK_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  if(ARG_DISPLAY)
    set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR $<TARGET_FILE:display_run>)
    add_dependencies(${target} display_run)
  endif()
  set(load "PROCESSORS 1")
  if(ARG_PROCESSORS)
    set(load "PROCESSORS ${ARG_PROCESSORS}")
  elseif(ARG_ALONE)
    set(load "RUN_SERIAL TRUE")
  endif()
  set(home ${CMAKE_BINARY_DIR}/test-home/${target})
  # Generous time-outs: a two-core machine runs the web views' tests several times slower than eight cores.
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  # The environment goes on in a file that CTest reads after discovery: a list of variables passed through
  # gtest_discover_tests' PROPERTIES is split apart on the way, and only the first would arrive.
  set(environment_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_environment.cmake)
  file(WRITE ${environment_file} "set_tests_properties(\${${target}_TESTS} PROPERTIES LABELS ${target} \
${load} ENVIRONMENT [==[VELMARK_DOCUMENTS_DIR=${home}/Documents;XDG_CONFIG_HOME=${home}/config;HOME=${home}]==])\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment_file})
endfunction()
