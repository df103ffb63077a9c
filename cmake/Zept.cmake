# Helpers shared by every layer.
include(${CMAKE_CURRENT_LIST_DIR}/ExportNames.cmake)

# zept_layer(NAME DIR...): a static library of the driver's own code from every .cpp under each
# DIR (relative to the project's top folder, or absolute). A folder that does not exist yet adds
# nothing, and its first sources are picked up by the next build. A layer with no sources at all
# makes no target, and the deliverables and tests leave it out.
function(zept_layer name)
  set(srcs)
  foreach(dir ${ARGN})
    cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    file(GLOB_RECURSE dir_srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND srcs ${dir_srcs})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE -fvisibility=hidden -fvisibility-inlines-hidden)
  target_link_libraries(${name} PUBLIC zeptwin)
endfunction()

# zept_deliverable(NAME SOURCES... LAYERS ...): one of the three shared libraries. Only the
# names listed in exports.map beside the sources are exported; every layer is linked in
# privately so each library keeps its own statics.
function(zept_deliverable name)
  cmake_parse_arguments(D "" "MAP" "SOURCES;LAYERS" ${ARGN})
  set(layers)
  foreach(layer ${D_LAYERS})
    if(TARGET ${layer})
      list(APPEND layers ${layer})
    endif()
  endforeach()
  if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    # A DLL exports what a .def file lists: the global names of the same version script. The C++
    # runtime is linked in, so the DLL imports only system DLLs, and every name must resolve.
    zept_map_globals(${D_MAP} exports)
    list(JOIN exports "\n  " def)
    set(def "LIBRARY ${name}.dll\nEXPORTS\n  ${def}\n")
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.def CONTENT "${def}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${D_MAP})
    add_library(${name} SHARED ${D_SOURCES} ${CMAKE_CURRENT_BINARY_DIR}/${name}.def)
    set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name})
    target_link_libraries(${name} PRIVATE ${layers} zeptwin)
    target_link_options(${name} PRIVATE -static -Wl,--no-undefined)
    add_test(NAME ${name}_exports COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP}
      -DDLL=$<TARGET_FILE:${name}> -DMAP=${D_MAP} -P ${PROJECT_SOURCE_DIR}/cmake/check_dll_exports.cmake)
    return()
  endif()
  add_library(${name} SHARED ${D_SOURCES})
  set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${name})
  target_compile_options(${name} PRIVATE -fvisibility=hidden -fvisibility-inlines-hidden)
  target_link_libraries(${name} PRIVATE ${layers} zeptwin)
  target_link_options(${name} PRIVATE
    -Wl,--exclude-libs,ALL -Wl,-Bsymbolic
    -Wl,--version-script=${D_MAP})
  set_target_properties(${name} PROPERTIES LINK_DEPENDS ${D_MAP})
endfunction()

# zept_companion(TARGET WINNAME SOURCES...): a stand-in of one of the maker's libraries, built
# as a loadable module and installed on a machine's drive under its Windows name WINNAME by
# 'zeptsim printer add'. Every companion is recorded in the global property ZEPT_COMPANIONS as
# "target=WINNAME".
function(zept_companion target winname)
  add_library(${target} MODULE ${ARGN})
  set_target_properties(${target} PROPERTIES PREFIX "")
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE -fvisibility=hidden)
  target_link_libraries(${target} PRIVATE zeptwin)
  set_property(GLOBAL APPEND PROPERTY ZEPT_COMPANIONS "${target}=${winname}")
endfunction()

# zept_loaded_module(TARGET): a module that the machine's loader maps at a LoadLibrary that finds
# it unloaded, and that is kept loaded after its last FreeLibrary when that can stand for a new
# load (platform/kernel32/module.cpp). It is compiled small and linked to load cheaply
# (ZEPT_MODULE_COMPILE_OPTIONS, ZEPT_MODULE_LINK_OPTIONS), and it
# takes its imports from the platform library that every program of the machine is linked with,
# built against its headers without naming it as a dependency: a load then does not walk the
# platform library's own dependencies again. What a module imports still binds to the same
# definitions, and an import nothing defines still fails the load.
function(zept_loaded_module target)
  get_property(options GLOBAL PROPERTY ZEPT_MODULE_LINK_OPTIONS)
  target_link_options(${target} PRIVATE ${options})
  get_property(options GLOBAL PROPERTY ZEPT_MODULE_COMPILE_OPTIONS)
  target_compile_options(${target} PRIVATE ${options})
  get_target_property(libraries ${target} LINK_LIBRARIES)
  if(libraries)
    list(REMOVE_ITEM libraries zeptwin)
    set_property(TARGET ${target} PROPERTY LINK_LIBRARIES ${libraries})
  endif()
  target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:zeptwin,INTERFACE_INCLUDE_DIRECTORIES>)
  add_dependencies(${target} zeptwin)
endfunction()
