# Prints DOCUMENT, writes it back into WORK and prints the copy: both prints must be equal.
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${INSPECT} ${DOCUMENT} --resave ${WORK}/resaved.qv3
                OUTPUT_FILE ${WORK}/original.json RESULT_VARIABLE first)
execute_process(COMMAND ${INSPECT} ${WORK}/resaved.qv3 OUTPUT_FILE ${WORK}/resaved.json RESULT_VARIABLE second)
if(NOT first EQUAL 0 OR NOT second EQUAL 0)
    message(FATAL_ERROR "velmaro-inspect failed: ${first}, ${second}")
endif()
file(READ ${WORK}/original.json original)
file(READ ${WORK}/resaved.json resaved)
if(NOT original STREQUAL resaved)
    message(FATAL_ERROR "the resaved document prints differently: see ${WORK}")
endif()
