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
