include(GoogleTest)

# kavlen_label_targets(<target> <labels...>)
# Adds the target to kavlen_tests_<label> for each label, so that a run of one
# label builds only what that label runs (test.sh -L <label>). What a test
# starts at run time (the program, the demo service) its executable depends on.
function(kavlen_label_targets target)
  foreach(label ${ARGN})
    if(NOT TARGET kavlen_tests_${label})
      add_custom_target(kavlen_tests_${label})
    endif()
    add_dependencies(kavlen_tests_${label} ${target})
  endforeach()
endfunction()

# kavlen_add_test(NAME <name> SOURCES <files...> LIBS <targets...> LABELS <unit|service|gl|e2e|fuzz...>
#                 [ENVIRONMENT <VAR=value...>] [TIMEOUT <seconds>])
# A GoogleTest executable registered with CTest under the given labels.
# Every test runs with KAVLEN_FATAL_NO_DIALOG=1 so no fatal check can wait on a dialog;
# tests labelled gl or e2e run on a private Xvfb display.
# An e2e executable's cases are entries of their own, found when ctest starts:
# the time-out then bounds one case, and ctest spreads the cases over the cores.
function(kavlen_add_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  kavlen_link_layers(${T_NAME} ${T_LIBS})
  target_link_libraries(${T_NAME} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  kavlen_label_targets(${T_NAME} ${T_LABELS})
  # The time-out only stops a hang: a loaded 2-core machine runs the
  # sanitized GL tests many times slower than an idle one.
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 900)
  endif()
  set(environment KAVLEN_FATAL_NO_DIALOG=1 KAVLEN_SOURCE_DIR=${PROJECT_SOURCE_DIR}
    LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0 ${T_ENVIRONMENT})

  if("e2e" IN_LIST T_LABELS)
    # The discovered entries take their properties as a flat list, which
    # cannot carry a list value: the environment goes on the command line
    # instead, and an e2e test has the one label.
    if(NOT T_LABELS STREQUAL "e2e")
      message(FATAL_ERROR "${T_NAME}: an e2e test has the one label e2e")
    endif()
    set_property(TARGET ${T_NAME} PROPERTY CROSSCOMPILING_EMULATOR
      ${CMAKE_COMMAND} -E env ${environment} ${PROJECT_SOURCE_DIR}/tests/with-xvfb.sh)
    gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300 TEST_PREFIX ${T_NAME}/
      PROPERTIES LABELS e2e TIMEOUT ${T_TIMEOUT})
    return()
  endif()

  # Tests that open windows run on a private Xvfb display each.
  if("gl" IN_LIST T_LABELS)
    add_test(NAME ${T_NAME} COMMAND ${PROJECT_SOURCE_DIR}/tests/with-xvfb.sh $<TARGET_FILE:${T_NAME}>)
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  endif()
  set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}" TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${environment}")
endfunction()
