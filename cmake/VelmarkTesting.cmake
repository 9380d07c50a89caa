# velmark_add_tests(<target> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable per test folder; every case becomes its own CTest test.
# Tests get a private documents and configuration folder so that nothing touches the real home folder.
function(velmark_add_tests target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${target} PRIVATE
    VELMARK_CORPUS_DIR="${VELMARK_CORPUS_DIR}"
    VELMARK_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  set(home ${CMAKE_BINARY_DIR}/test-home/${target})
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      TIMEOUT 300
      ENVIRONMENT "VELMARK_DOCUMENTS_DIR=${home}/Documents;XDG_CONFIG_HOME=${home}/config;HOME=${home}")
endfunction()
