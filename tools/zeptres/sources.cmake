# The sources of zeptres, for both of its builds: tools/zeptres/CMakeLists.txt and, for the
# Windows cross build, tools/zeptres/host/CMakeLists.txt.
get_filename_component(ZEPTRES_ROOT ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
# The writers (a library of their own in the Linux build, so that tests build bundles with them).
set(ZEPTRES_WRITER_SOURCES ${CMAKE_CURRENT_LIST_DIR}/bundle_writer.cpp ${CMAKE_CURRENT_LIST_DIR}/script_writer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/control_rows_writer.cpp)
# The tool: it resolves the symbol names of the page templates through the symbol catalogue.
set(ZEPTRES_TOOL_SOURCES ${CMAKE_CURRENT_LIST_DIR}/main.cpp ${ZEPTRES_ROOT}/core/catalogue/symbol_catalogue.cpp)
set(ZEPTRES_INCLUDE_DIRS ${ZEPTRES_ROOT} ${ZEPTRES_ROOT}/platform/include)
