# What the Windows build is made of: the foundation, Keelset, Multithreading,
# Diskward, the Vidlay core and the Direct3D 9 back-end, linked statically,
# on the platform's own Direct3D 9. Debian builds none of SDL2, GLEW or SOIL
# for Windows, so the OpenGL back-end, the OS library and the host program
# are left out.
set(BUILD_SHARED_LIBS OFF)
find_package(Threads REQUIRED)

# rapidxml is headers alone: the host's copy is shown to the cross compiler
# by itself, without the rest of the host's include folder.
find_path(RAPIDXML_HOST_DIR rapidxml/rapidxml.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(rapidxml_staging ${CMAKE_BINARY_DIR}/rapidxml-include)
file(MAKE_DIRECTORY ${rapidxml_staging})
file(CREATE_LINK ${RAPIDXML_HOST_DIR}/rapidxml ${rapidxml_staging}/rapidxml SYMBOLIC)
add_library(rapidxml INTERFACE)
target_include_directories(rapidxml SYSTEM INTERFACE ${rapidxml_staging})

# GoogleTest built for Windows from Debian's sources.
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# Found before the stand-in's header of the same name, by every target.
include_directories(BEFORE ${CMAKE_SOURCE_DIR}/platform/windows/include)
add_library(Direct3D9 INTERFACE)
target_link_libraries(Direct3D9 INTERFACE d3d9 d3dx9 dxerr9)
