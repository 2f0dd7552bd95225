set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Optimisation and debugging information come from CMAKE_CXX_FLAGS and the build type alone, so that a distribution's
# flags hold. The presets choose the project's own: -O1 for the rules, which gain little from more and compile much
# faster, and VANTRY_HOT_CODE_OPTIONS for the engine's per-particle work.
if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CXX_FLAGS AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "The build type, when no flags are given" FORCE)
endif()
set(VANTRY_HOT_CODE_OPTIONS "" CACHE STRING "Further options for the code that does the per-particle work")
separate_arguments(VANTRY_HOT_CODE_OPTIONS)

# Without fused multiply-adds, a recorded solution plays out the same on every processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(VANTRY_WERROR)
  add_compile_options(-Werror)
endif()

if(VANTRY_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${sanitizers} -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()
# g++ 12 reports these falsely inside the standard library once it is inlined.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-maybe-uninitialized -Wno-restrict -fpch-preprocess)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share the cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
