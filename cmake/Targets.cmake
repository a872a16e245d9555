# One precompiled header of standard and library headers serves every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
  <mutex> <optional> <set> <span> <stdexcept> <string> <thread> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

# Gives `target` every .cpp file below the FOLDERS, EXCEPT those in that one subfolder; the FILES;
# and the libraries that it USES.
function(fill_target target)
  cmake_parse_arguments(ARG "" "" "FOLDERS;EXCEPT;FILES;USES;HIDES" ${ARGN})
  foreach(folder ${ARG_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
    if(ARG_EXCEPT)
      list(FILTER found EXCLUDE REGEX "/${ARG_EXCEPT}/")
    endif()
    target_sources(${target} PRIVATE ${found})
  endforeach()
  target_sources(${target} PRIVATE ${ARG_FILES} ${PROJECT_BINARY_DIR}/Precompiled.cpp)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# A static library. What it USES is passed on to its users; what it HIDES is not.
function(huevella_library name)
  add_library(${name} STATIC)
  fill_target(${name} ${ARGN})
endfunction()

# A program in bin/. A main.cpp is never picked up from a folder: name it under FILES.
function(huevella_program name)
  add_executable(${name})
  fill_target(${name} ${ARGN})
endfunction()

# Copies the files that match `pattern` below `from` to the folder `to` of the built assets.
function(copy_assets to from pattern)
  file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${from} ${from}/${pattern})
  set(outputs)
  foreach(name ${names})
    add_custom_command(OUTPUT ${ASSETS_DIR}/${to}/${name}
      COMMAND ${CMAKE_COMMAND} -E copy ${from}/${name} ${ASSETS_DIR}/${to}/${name}
      DEPENDS ${from}/${name} COMMENT "Copying ${to}/${name}")
    list(APPEND outputs ${ASSETS_DIR}/${to}/${name})
  endforeach()
  string(MAKE_C_IDENTIFIER "copy_${to}_${pattern}" target)
  add_custom_target(${target} DEPENDS ${outputs})
  add_dependencies(assets ${target})
endfunction()
