set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The sample grids are built by repeated addition, and must come out the same on every processor.
add_compile_options(-ffp-contract=off)

# Leaving a field out of a designated initialiser is how we ask for its default.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# GCC takes a merged source for a header, and would warn about its private types.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
if(HUEVELLA_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

if(HUEVELLA_SANITIZE)
  add_compile_options(-fsanitize=${HUEVELLA_SANITIZE} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${HUEVELLA_SANITIZE})
endif()

add_link_options(LINKER:--as-needed)
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    add_compile_options(-fpch-preprocess)
  endif()
endif()
