include(GoogleTest)

# yarrim_add_test(<name> [WINDOWED] SOURCES <files...> LIBRARIES <targets...> [LABELS <label>])
# One GoogleTest executable; its cases are registered with CTest at test time,
# so discovery runs inside the test environment, where the X server is.
# Its cases carry the label given, or else the executable's name; the label
# "nosanitize" keeps them out of the sanitizer run.
# WINDOWED cases open windows: each runs on an X server of its own, so they
# never show on the user's desktop and always meet the 1024x768 screen they
# expect, whatever the size of the user's display.
function(yarrim_add_test name)
  cmake_parse_arguments(ARG "WINDOWED" "" "SOURCES;LIBRARIES;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_WINDOWED)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${CMAKE_SOURCE_DIR}/scripts/with-xvfb;--private")
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  # A list value would be split into separate properties here: one label,
  # one variable (scripts/with-xvfb sets the D-Bus one).
  set(label ${name})
  if(ARG_LABELS)
    set(label ${ARG_LABELS})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    # A test's name is its case's name alone, never the printed parameter.
    NO_PRETTY_VALUES
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT SDL_AUDIODRIVER=dummy
               LABELS ${label})
endfunction()
