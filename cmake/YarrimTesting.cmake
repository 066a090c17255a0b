include(GoogleTest)

# yarrim_add_test(<name> SOURCES <files...> LIBRARIES <targets...> [LABELS <labels...>])
# One GoogleTest executable; its cases are registered with CTest at test time,
# so discovery runs inside the test environment, where the X server is.
# The label "nosanitize" keeps a test out of the sanitizer run.
function(yarrim_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;DBUS_SESSION_BUS_ADDRESS=disabled:"
               LABELS "${name};${ARG_LABELS}")
endfunction()
