# kavlen_add_test(NAME <name> SOURCES <files...> LIBS <targets...> LABELS <unit|service|gl|e2e|fuzz...>
#                 [ENVIRONMENT <VAR=value...>] [TIMEOUT <seconds>])
# A GoogleTest executable registered with CTest under the given labels.
# Every test runs with KAVLEN_FATAL_NO_DIALOG=1 so no fatal check can wait on a dialog;
# tests labelled gl or e2e run on a private Xvfb display.
function(kavlen_add_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  kavlen_link_layers(${T_NAME} ${T_LIBS})
  target_link_libraries(${T_NAME} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  # Tests that open windows run on a private Xvfb display each.
  if("gl" IN_LIST T_LABELS OR "e2e" IN_LIST T_LABELS)
    add_test(NAME ${T_NAME} COMMAND ${PROJECT_SOURCE_DIR}/tests/with-xvfb.sh $<TARGET_FILE:${T_NAME}>)
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  endif()
  # The time-out only stops a hang: a loaded 2-core machine runs the
  # sanitized GL tests many times slower than an idle one.
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 900)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}" TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "KAVLEN_FATAL_NO_DIALOG=1;KAVLEN_SOURCE_DIR=${PROJECT_SOURCE_DIR};LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;${T_ENVIRONMENT}")
endfunction()
