# Checks that a DLL exports exactly the global names of its version script (the names the Linux
# library exports), no more and no fewer, as objdump -p lists its export table, and that it
# imports only system DLLs.
# Arguments: -DOBJDUMP=... -DDLL=... -DMAP=...
execute_process(COMMAND ${OBJDUMP} -p ${DLL} RESULT_VARIABLE rc OUTPUT_VARIABLE dump)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${DLL} failed (${rc})")
endif()
string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n(([^\n]+\n)*)" table "${dump}")
string(REPLACE "\n" ";" rows "${CMAKE_MATCH_1}")
set(got)
foreach(row ${rows})
  if(row MATCHES "\\] ([A-Za-z_][A-Za-z0-9_]*)$")
    list(APPEND got ${CMAKE_MATCH_1})
  endif()
endforeach()
list(SORT got)

include(${CMAKE_CURRENT_LIST_DIR}/ExportNames.cmake)
zept_map_globals(${MAP} want)
list(SORT want)
if(NOT want)
  message(FATAL_ERROR "${MAP} lists no global name")
endif()
if(NOT got STREQUAL want)
  message(FATAL_ERROR "${DLL} exports\n  ${got}\nits version script ${MAP} lists\n  ${want}")
endif()
message(STATUS "${DLL}: ${got}")

# It imports system DLLs only: the C++ runtime and the threads library are linked in.
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
foreach(entry ${imports})
  string(REGEX REPLACE "^DLL Name: " "" dll "${entry}")
  string(TOLOWER "${dll}" dll)
  if(NOT dll MATCHES "^(advapi32|comctl32|comdlg32|compstui|crypt32|gdi32|kernel32|mscms|msvcrt|ntdll|ole32|shell32|shlwapi|spoolss|user32|userenv|uxtheme)\\.dll$|^winspool\\.drv$")
    message(FATAL_ERROR "${DLL} imports ${dll}, which is not a system DLL")
  endif()
endforeach()
