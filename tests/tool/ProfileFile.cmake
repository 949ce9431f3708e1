# Writes the side view of DESIGN's track 1 into OUT and finds EXPECTED in it
# (in its first 32 bytes as hex for a picture).
file(REMOVE ${OUT})
execute_process(COMMAND ${TOOL} profile ${DESIGN} --track 1 -o ${OUT} --dir ${DIR}
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "exit code ${result}: ${errors}")
endif()
if(OUT MATCHES "\\.png$")
  file(READ ${OUT} content LIMIT 32 HEX)
else()
  file(READ ${OUT} content)
endif()
string(FIND "${content}" "${EXPECTED}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "${OUT} lacks ${EXPECTED}:\n${content}")
endif()
