# Draws DESIGN in 3D without a display of its own (the tool starts an X
# server) into OUT at 320 x 200 and checks the PNG's header: its size.
file(REMOVE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=QT_QPA_PLATFORM
  ${TOOL} render3d ${DESIGN} -o ${OUT} --size 320x200 --camera 30,35,0 --dir ${DIR}
  --default-heights
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "exit code ${result}: ${errors}")
endif()
file(READ ${OUT} content LIMIT 24 HEX)
# Signature, the header chunk's length and name, width 320, height 200.
if(NOT content STREQUAL "89504e470d0a1a0a0000000d4948445200000140000000c8")
  message(FATAL_ERROR "${OUT} is not a 320 x 200 PNG: ${content}")
endif()
