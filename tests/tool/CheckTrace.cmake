# The speed trace FILE of a closed track: both lanes numbered from 1, pieces
# from 1, the lap starting at distance 0.
file(READ ${FILE} trace)
string(FIND "${trace}" "track,lane,distance_m,speed_mps,piece\n1,1,0.0000," first)
string(FIND "${trace}" "\n1,2,0.0000," second)
string(REGEX MATCH "\n[0-9]+,0,|,0\n" zero "${trace}")
if(NOT first EQUAL 0 OR second EQUAL -1 OR zero)
  message(FATAL_ERROR "the trace does not number lanes and pieces from 1:\n${trace}")
endif()
