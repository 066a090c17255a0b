include(GoogleTest)

# yarrim_test_launcher: what a test program is started with. In the
# sanitizer build LeakSanitizer looks for leaks as the process ends, after
# libGL has unloaded Mesa's driver: what the driver still holds then looks
# leaked, from a module that can no longer be named, so no suppression can
# reach it. Loaded with the program (the sanitizer's runtime first, as it
# must come first), the driver stays to the end. The suppressions name what
# is kept until the process ends; any other leak fails the test.
set(yarrim_test_launcher)
if(YARRIM_SANITIZE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                  OUTPUT_VARIABLE yarrim_asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(yarrim_preload)
  if(IS_ABSOLUTE "${yarrim_asan_runtime}" AND EXISTS "${yarrim_asan_runtime}")
    list(APPEND yarrim_preload ${yarrim_asan_runtime})
  endif()
  set(yarrim_lib_dirs /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE} /usr/lib64 /usr/lib)
  find_file(YARRIM_MESA_DRI_DRIVER swrast_dri.so PATHS ${yarrim_lib_dirs} PATH_SUFFIXES dri NO_DEFAULT_PATH)
  find_file(YARRIM_MESA_GLX libGLX_mesa.so.0 PATHS ${yarrim_lib_dirs} NO_DEFAULT_PATH)
  find_file(YARRIM_MESA_EGL libEGL_mesa.so.0 PATHS ${yarrim_lib_dirs} NO_DEFAULT_PATH)
  foreach(library YARRIM_MESA_DRI_DRIVER YARRIM_MESA_GLX YARRIM_MESA_EGL)
    if(${library})
      list(APPEND yarrim_preload ${${library}})
    endif()
  endforeach()
  string(REPLACE ";" ":" yarrim_preload "${yarrim_preload}")
  set(yarrim_test_launcher env LD_PRELOAD=${yarrim_preload}
      LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/leak-suppressions.txt)
endif()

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
  set(launcher ${yarrim_test_launcher})
  if(ARG_WINDOWED)
    set(launcher ${CMAKE_SOURCE_DIR}/scripts/with-xvfb --private ${launcher})
  endif()
  if(launcher)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${launcher}")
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
