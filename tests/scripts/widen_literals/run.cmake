# Runs scripts/widen-literals on a copy of input.cpp: the rewrite must give expected.cpp, a second
# run must change nothing, and --check must fail on the input (naming its lines) and pass on the
# result. Arguments: -DPYTHON=... -DSCRIPT=... -DDIR=<this folder> -DWORK=<scratch folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
configure_file(${DIR}/input.cpp ${WORK}/sample.cpp COPYONLY)

execute_process(COMMAND ${PYTHON} ${SCRIPT} --check ${WORK}/sample.cpp
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "--check on wide literals answered ${rc}, not 1")
endif()
foreach(line 3 7 8 9 14)
  if(NOT out MATCHES "sample.cpp:${line}: ")
    message(FATAL_ERROR "--check does not name line ${line}:\n${out}")
  endif()
endforeach()
if(out MATCHES "sample.cpp:(1|2|4|5|6|10|11|12|13): ")
  message(FATAL_ERROR "--check names a line without wide text:\n${out}")
endif()

foreach(pass 1 2)
  execute_process(COMMAND ${PYTHON} ${SCRIPT} ${WORK}/sample.cpp RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "rewrite pass ${pass} answered ${rc}")
  endif()
  file(READ ${WORK}/sample.cpp got)
  file(READ ${DIR}/expected.cpp want)
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "rewrite pass ${pass} gave:\n${got}")
  endif()
endforeach()

execute_process(COMMAND ${PYTHON} ${SCRIPT} --check ${WORK}/sample.cpp RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--check on the rewritten file answered ${rc}, not 0")
endif()
