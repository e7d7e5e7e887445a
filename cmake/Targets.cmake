# Owns the one precompiled header, which every other target reuses.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_link_libraries(precompiled PRIVATE PkgConfig::Libraries)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
  <optional> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <fmt/core.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)

function(pawvale_configure target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE PkgConfig::Libraries)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# pawvale_library(NAME FOLDER...): every source under the folders, except a program's Main.cpp.
# An object library, because nothing refers to a component that registers itself and an archive would drop it.
function(pawvale_library name)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  add_library(${name} OBJECT ${sources})
  pawvale_configure(${name})
endfunction()

# pawvale_program(NAME SOURCE...): a program in bin/ that holds the whole game.
function(pawvale_program name)
  add_executable(${name} ${ARGN})
  pawvale_configure(${name})
  target_link_libraries(${name} PRIVATE pawvale-code)
endfunction()
