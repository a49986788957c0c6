# Runs `rummy --headless --seconds SECONDS --screenshot OUT`, checks that the
# tree it prints names EXPECT, and that OUT shows more than one colour
# (COLOURS is the rummy_screenshot_colours checker).
file(REMOVE ${OUT})
execute_process(COMMAND ${RUMMY} --headless --seconds ${SECONDS} --screenshot ${OUT}
                RESULT_VARIABLE status OUTPUT_VARIABLE tree)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "rummy exited with ${status}")
endif()
if(NOT tree MATCHES "${EXPECT}")
  message(FATAL_ERROR "the scene tree does not show ${EXPECT}:\n${tree}")
endif()
execute_process(COMMAND ${COLOURS} ${OUT} RESULT_VARIABLE blank)
if(NOT blank EQUAL 0)
  message(FATAL_ERROR "${OUT} is blank or unreadable")
endif()
