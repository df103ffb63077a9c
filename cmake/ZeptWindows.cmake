# The Windows cross build (cmake/mingw-w64-x86_64.cmake): the driver's layers and its three
# libraries as DLLs against the toolchain's Windows headers and import libraries. The simulated
# machine, the tools, the companions, the tests and the benchmarks are Linux programs and are not
# built here.

# What every layer compiles and links against in place of the machine's library: the system
# headers through core/system/windows/supplement.h, and the system DLLs' import libraries.
add_library(zeptwin INTERFACE)
target_include_directories(zeptwin INTERFACE ${PROJECT_SOURCE_DIR}/core/system/windows)
target_compile_definitions(zeptwin INTERFACE UNICODE _UNICODE NOMINMAX)
target_compile_options(zeptwin INTERFACE
  "SHELL:-include ${PROJECT_SOURCE_DIR}/core/system/windows/supplement.h")
target_link_libraries(zeptwin INTERFACE
  winspool compstui comctl32 comdlg32 shell32 shlwapi userenv uxtheme mscms crypt32 advapi32
  spoolss gdi32 user32 ole32 kernel32 ntdll)

# The resource libraries: zeptres, built for the build machine in a tree of its own, writes each
# source of data/resources as a resource script (build-win/resources/NAME.rc, with the icon and
# cursor files it names); windres compiles
# it and the linker makes NAME.dll of it, a library of resources only (no code, no entry point),
# which the driver loads as a data file.
include(ExternalProject)
set(ZEPT_HOST_ZEPTRES ${CMAKE_BINARY_DIR}/zeptres-host/zeptres)
ExternalProject_Add(zeptreshost
  SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/zeptres/host
  BINARY_DIR ${CMAKE_BINARY_DIR}/zeptres-host
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON  # its own build decides what changed
  BUILD_BYPRODUCTS ${ZEPT_HOST_ZEPTRES})
file(GLOB ZEPT_RESOURCE_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/resources/*.txt)
file(GLOB_RECURSE ZEPT_RESOURCE_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/resources/*)
set(ZEPT_RESOURCE_LIBRARIES)
foreach(src ${ZEPT_RESOURCE_SOURCES})
  get_filename_component(stem ${src} NAME_WE)
  set(out ${CMAKE_BINARY_DIR}/resources/${stem})
  add_custom_command(OUTPUT ${out}.dll
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/resources
    COMMAND ${ZEPT_HOST_ZEPTRES} ${src} ${out}.rc
    COMMAND ${CMAKE_RC_COMPILER} -O coff --include-dir ${CMAKE_BINARY_DIR}/resources -i ${out}.rc -o ${out}.res.o
    COMMAND ${CMAKE_C_COMPILER} -shared -nostdlib -Wl,--entry=0 -o ${out}.dll ${out}.res.o
    DEPENDS zeptreshost ${ZEPT_HOST_ZEPTRES} ${ZEPT_RESOURCE_FILES}
    COMMENT "Building resource library ${stem}.dll")
  list(APPEND ZEPT_RESOURCE_LIBRARIES ${out}.dll)
endforeach()
add_custom_target(zeptresources ALL DEPENDS ${ZEPT_RESOURCE_LIBRARIES})
