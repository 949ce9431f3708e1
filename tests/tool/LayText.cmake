# Lays TEXT with brand BRAND into OUT, then prints OUT's tracks as text: the
# line laid comes back, and laying a bad text leaves OUT as it was.
execute_process(COMMAND ${TOOL} lay --brand ${BRAND} ${TEXT} -o ${OUT} --dir ${DIR}
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lay ended with ${result}: ${errors}")
endif()
execute_process(COMMAND ${TOOL} text ${OUT} --dir ${DIR}
  RESULT_VARIABLE result OUTPUT_VARIABLE printed ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT printed STREQUAL "${TEXT}\n")
  message(FATAL_ERROR "text ended with ${result} and printed '${printed}' for '${TEXT}': ${errors}")
endif()
file(READ ${OUT} laid)
execute_process(COMMAND ${TOOL} lay --brand ${BRAND} "${TEXT} NOPE" -o ${OUT} --dir ${DIR}
  RESULT_VARIABLE result ERROR_VARIABLE errors)
file(READ ${OUT} after)
if(NOT result EQUAL 2 OR NOT after STREQUAL laid)
  message(FATAL_ERROR "a bad text ended with ${result} and changed the file: ${errors}")
endif()
