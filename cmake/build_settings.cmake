# The language, the warnings and the one way in which a layer becomes a library.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# They save a third of a fresh build, but ccache cannot keep what was compiled with them.
string(COMPARE EQUAL "${CMAKE_CXX_COMPILER_LAUNCHER}" "" without_ccache)
option(BAIZE_PRECOMPILE "Precompile the library headers that nearly every file includes" ${without_ccache})

# The arguments after the target are further headers that most of its files include.
function(baize_precompile target)
  if(BAIZE_PRECOMPILE)
    target_precompile_headers(${target} PRIVATE
      <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
      <unordered_map> <variant> <vector> ${ARGN})
  endif()
endfunction()

if(MSVC)
  add_compile_options(/W4 /WX /utf-8)
else()
  add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
  # At -O3, GCC 12 reports overlaps that do not exist inside std::string, and the client gains nothing from it.
  string(REPLACE "-O3" "-O2" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
endif()

# Every program of the project. A sanitized one carries its leak suppressions, which a program started by hand needs too.
function(baize_add_program name)
  add_executable(${name} ${ARGN})
  if(CMAKE_BUILD_TYPE STREQUAL "Sanitize")
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_defaults.cpp)
  endif()
endfunction()

# Every build first makes sure that includes between the layers point one way.
add_custom_target(baize_layer_check
  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake
  COMMENT "Checking the includes between layers" VERBATIM)

# Makes a library of every source file in and below the current folder, apart from a program's main.cpp.
# The arguments after the name are the libraries that it builds on, which its users get too.
function(baize_add_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
  baize_precompile(${name})
  add_dependencies(${name} baize_layer_check)
  set_property(GLOBAL APPEND PROPERTY BAIZE_LAYERS ${name})
endfunction()
