# velmark_add_tests(<target> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable per test folder; every case becomes its own CTest test.
# Tests get a private documents and configuration folder so that nothing touches the real home folder.
function(velmark_add_tests target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  target_compile_definitions(${target} PRIVATE
    VELMARK_CORPUS_DIR="${VELMARK_CORPUS_DIR}"
    VELMARK_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  set(home ${CMAKE_BINARY_DIR}/test-home/${target})
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300)
  # The environment goes on in a file that CTest reads after discovery: a list of variables passed through
  # gtest_discover_tests' PROPERTIES is split apart on the way, and only the first would arrive.
  set(environment_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_environment.cmake)
  file(WRITE ${environment_file} "set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT \
[==[VELMARK_DOCUMENTS_DIR=${home}/Documents;XDG_CONFIG_HOME=${home}/config;HOME=${home}]==])\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment_file})
endfunction()
