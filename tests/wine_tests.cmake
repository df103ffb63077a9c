# The Windows build's tests: test files that need no simulated machine, compiled for Windows into
# one program against the cross-built driver layers and run by ctest under wine64 (through
# CMAKE_CROSSCOMPILING_EMULATOR), labelled "wine" (ctest -L wine). GoogleTest is compiled from
# the source Debian's googletest package installs. Without wine64 or that source, nothing here is
# built.
find_program(ZEPT_WINE NAMES wine64 wine PATHS /usr/lib/wine)  # Debian keeps wine64 there
set(ZEPT_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source, compiled for Windows")
if(NOT ZEPT_WINE OR NOT EXISTS ${ZEPT_GTEST_SOURCE}/CMakeLists.txt)
  message(STATUS "No wine64 or no GoogleTest source: the Windows build runs no test program")
  return()
endif()

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${ZEPT_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# Files that use only the driver's own code, text as WCHAR and no machine.
set(ZEPT_WINE_TEST_FILES
  core/catalogue/test_sheet_page_controls.cpp
  core/catalogue/test_symbols.cpp
  core/items/test_option_tables.cpp
  core/model/test_model_arena.cpp
  core/model/test_model_names.cpp
  core/system/test_thread_values.cpp
  exclude/exclusion/test_command_table.cpp
  exclude/exclusion/test_option_table.cpp
  core/catalogue/test_devmode_layout.cpp
  core/devmode/test_layout_conformance.cpp
  core/items/test_control_rules.cpp
  core/items/test_devmode_history.cpp
  core/items/test_feature_dispatch.cpp
  core/items/test_units.cpp
  core/model/test_judge.cpp
  core/model/test_model_image_check.cpp
  core/model/test_model_regress.cpp
  core/model/test_model_rules.cpp
  core/model/test_node_options.cpp
  rules/test_available_values.cpp
  rules/test_computed_items.cpp
  rules/test_rule_exec.cpp
  rules/test_rule_tests.cpp
  rules/test_usable_node.cpp
  rules/computed/test_finish_side.cpp
  rules/computed/test_finisher_feed.cpp
  rules/computed/test_model_lists.cpp
  rules/computed/test_paper_lists.cpp
  rules/computed/test_print_orientation.cpp
  rules/computed/test_resolution_fallback.cpp
  rules/computed/test_staple_punch.cpp
  rules/computed/test_tray_tests.cpp
  exclude/api/test_api_ids.cpp)
list(TRANSFORM ZEPT_WINE_TEST_FILES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_executable(wine_tests ${ZEPT_WINE_TEST_FILES})
target_link_libraries(wine_tests PRIVATE zeptapi zeptdriver zeptwin gtest_main)
target_compile_definitions(wine_tests PRIVATE ZEPT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
target_link_options(wine_tests PRIVATE -static)
# As on Linux: the harness unoptimised, a few files compiled together (each keeps its names in a
# namespace of its own); the driver's layers keep the build's level.
target_compile_options(wine_tests PRIVATE -O0)
set_target_properties(wine_tests PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
set_target_properties(wine_tests PROPERTIES CROSSCOMPILING_EMULATOR "${ZEPT_WINE}")
add_test(NAME wine_tests COMMAND wine_tests --gtest_brief=1)
set_tests_properties(wine_tests PROPERTIES LABELS wine TIMEOUT 600
  ENVIRONMENT "WINEDEBUG=-all;WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix")

# The spooler smoke test: the DLLs and the resource libraries installed in Wine's spooler,
# DocumentPropertiesW's devmode checked against the driver's layout, written to wine_devmode.bin
# and compared with the machine's (tests/windows/spooler_smoke.cpp). Its own Wine folder, so its printer stays out of the others.
add_executable(spooler_smoke ${CMAKE_CURRENT_LIST_DIR}/windows/spooler_smoke.cpp)
target_include_directories(spooler_smoke PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(spooler_smoke PRIVATE zeptwin)
target_link_options(spooler_smoke PRIVATE -static)
set_target_properties(spooler_smoke PROPERTIES CROSSCOMPILING_EMULATOR "${ZEPT_WINE}")
add_dependencies(spooler_smoke zeptui zeptgr zeptexc zeptresources)
add_test(NAME wine_spooler_smoke COMMAND spooler_smoke $<TARGET_FILE:zeptui> $<TARGET_FILE:zeptgr>
  ${PROJECT_SOURCE_DIR}/data/models/zept148.zmd ${CMAKE_BINARY_DIR}/wine_devmode.bin
  ${CMAKE_CURRENT_LIST_DIR}/windows/office_devmode_en_gb.txt $<TARGET_FILE:zeptexc> ${ZEPT_RESOURCE_LIBRARIES})
# The machine's devmode was made under English (United Kingdom) (tests/tools/
# test_zeptsim_machine_locale.cpp keeps it true): Wine gets the same locale.
set_tests_properties(wine_spooler_smoke PROPERTIES LABELS wine TIMEOUT 300
  ENVIRONMENT "WINEDEBUG=-all;WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-spooler;LANG=en_GB.UTF-8;LC_ALL=en_GB.UTF-8")

# The resource libraries built with windres, loaded as data files and read as the driver reads
# them (tests/windows/resource_libraries.cpp).
add_executable(resource_libraries ${CMAKE_CURRENT_LIST_DIR}/windows/resource_libraries.cpp)
target_link_libraries(resource_libraries PRIVATE zeptwin)
target_link_options(resource_libraries PRIVATE -static)
set_target_properties(resource_libraries PROPERTIES CROSSCOMPILING_EMULATOR "${ZEPT_WINE}")
add_dependencies(resource_libraries zeptresources)
add_test(NAME wine_resource_libraries COMMAND resource_libraries ${CMAKE_BINARY_DIR}/resources)
# Its own Wine folder: ctest may start it beside wine_tests while that folder is being made.
set_tests_properties(wine_resource_libraries PROPERTIES LABELS wine TIMEOUT 300
  ENVIRONMENT "WINEDEBUG=-all;WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix-resources")
