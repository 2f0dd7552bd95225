set(VANTRY_COMMON_HEADERS
  <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
  <unordered_map> <utility> <vector> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>
  <glm/vec4.hpp>)

# Sets `variable` to the sources in and below the given folders. A main.cpp belongs to its program alone.
function(vantry_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# vantry_library(folder [PUBLIC ...] [PRIVATE ...]): the library vantry_<folder>, from src/<folder>.
function(vantry_library folder)
  vantry_sources(sources src/${folder})
  add_library(vantry_${folder} STATIC ${sources})
  target_include_directories(vantry_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(vantry_${folder} ${ARGN})
  target_precompile_headers(vantry_${folder} PRIVATE ${VANTRY_COMMON_HEADERS})
endfunction()
