# One precompiled header serves every target. JSON, fmt and GoogleTest stay out of it: every file
# would instantiate their templates, which costs more than parsing them where they are used.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <atomic> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex>
  <optional> <set> <span> <stdexcept> <string> <unordered_map> <utility> <variant> <vector>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Sets `result` to one generated source for each folder of `files`, which includes that folder's.
# Neighbours use the same headers and templates, so this builds several times faster. The price is
# that names private to a file must differ within its folder.
function(merge_by_folder result target files)
  set(folders)
  foreach(file ${files})
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    cmake_path(NORMAL_PATH file)
    cmake_path(GET file PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER ${folder} folder)
    list(APPEND folders ${folder})
    string(APPEND includes_${folder} "#include \"${file}\"\n")
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(merged)
  foreach(folder ${folders})
    list(APPEND merged ${PROJECT_BINARY_DIR}/merged/${target}/${folder}.cpp)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/merged/${target}/${folder}.cpp
         CONTENT "${includes_${folder}}")
  endforeach()
  set(${result} ${merged} PARENT_SCOPE)
endfunction()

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
    if(HUEVELLA_MERGE_SOURCES)
      merge_by_folder(found ${target} "${found}")
    endif()
    target_sources(${target} PRIVATE ${found})
  endforeach()
  target_sources(${target} PRIVATE ${ARG_FILES} ${PROJECT_BINARY_DIR}/Precompiled.cpp)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src PRIVATE ${PROJECT_SOURCE_DIR})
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
  if(HUEVELLA_SANITIZE)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerHooks.cpp)
  endif()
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
