find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(GTest CONFIG REQUIRED)
find_package(benchmark CONFIG REQUIRED)
find_package(meshoptimizer CONFIG REQUIRED)
find_program(FLATC flatc REQUIRED)

# Makes the pkg-config modules linkable as lib::<name>. Only their include folders and libraries are
# taken: other flags would stop a target from sharing the precompiled header.
function(find_system_library name)
  pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
  add_library(lib::${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(lib::${name} INTERFACE ${${name}_INCLUDE_DIRS})
  target_link_libraries(lib::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

find_system_library(box2d box2d)
find_system_library(curl libcurl)
find_system_library(ffmpeg libavformat libavcodec libswscale libavutil)
find_system_library(flatbuffers flatbuffers)
find_system_library(fmt fmt)
find_system_library(freetype freetype2)
find_system_library(geom 2geom)
find_system_library(gles glesv2)
find_system_library(httplib cpp-httplib)
find_system_library(openal openal)
find_system_library(png libpng)
find_system_library(pugixml pugixml)
find_system_library(rsvg librsvg-2.0)
find_system_library(sdl sdl2)
find_system_library(utf8proc libutf8proc)

# The layout of httplib's classes depends on the options that it was built with.
target_compile_options(lib::httplib INTERFACE ${httplib_CFLAGS_OTHER})
