set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Without fused multiply-adds, a recorded solution plays out the same on every processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off -g1)
if(VANTRY_WERROR)
  add_compile_options(-Werror)
endif()

# The engine does the per-particle work. The rules above it gain little from more than -O1, and compile much faster.
if(VANTRY_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${sanitizers} -Og -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
  set(VANTRY_HOT_CODE_OPTIONS -O1)
else()
  add_compile_options(-O1)
  set(VANTRY_HOT_CODE_OPTIONS -O2)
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
