# Writes the first section of DOCUMENT as a MIDI file into WORK: it must be a format-1 file of
# 384 ticks per quarter note whose first track begins with its notice, and a missing section fails;
# the file then opens through the import.
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${INSPECT} ${DOCUMENT} --midi ${WORK}/section1.mid --section 1
                OUTPUT_QUIET RESULT_VARIABLE written)
if(NOT written EQUAL 0)
    message(FATAL_ERROR "velmaro-inspect --midi failed: ${written}")
endif()
# "MThd", length 6, format 1, some tracks, division 384, then "MTrk".
file(READ ${WORK}/section1.mid start LIMIT 22 HEX)
if(NOT start MATCHES "^4d546864000000060001....01804d54726b")
    message(FATAL_ERROR "not a format-1 Standard MIDI File of 384 ticks per quarter: ${start}")
endif()
execute_process(COMMAND ${INSPECT} ${DOCUMENT} --midi ${WORK}/none.mid --section 999
                OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE missing)
if(missing EQUAL 0)
    message(FATAL_ERROR "a section that does not exist was written")
endif()
# The written file opens again through the program's import, prints as a document with staves and
# is resaved as one.
execute_process(COMMAND ${INSPECT} ${WORK}/section1.mid --resave ${WORK}/section1-imported.qv3
                OUTPUT_VARIABLE imported RESULT_VARIABLE importedResult)
if(NOT importedResult EQUAL 0 OR NOT imported MATCHES "\"staves\": \\[")
    message(FATAL_ERROR "velmaro-inspect could not import its own MIDI file: ${importedResult}")
endif()
execute_process(COMMAND ${INSPECT} ${WORK}/section1-imported.qv3 OUTPUT_QUIET RESULT_VARIABLE reread)
if(NOT reread EQUAL 0)
    message(FATAL_ERROR "the imported section was not resaved as a document: ${reread}")
endif()
# The same file imported as staff notation, two layers per staff, quantized to 1/16: its staves
# are staff-notation staves; an option value the import does not know is refused.
execute_process(COMMAND ${INSPECT} ${WORK}/section1.mid --import notation --two-layers --quantize 1/16 --lyrics
                OUTPUT_VARIABLE notation RESULT_VARIABLE notationResult)
if(NOT notationResult EQUAL 0 OR NOT notation MATCHES "\"kind\": 1" OR notation MATCHES "\"kind\": 0")
    message(FATAL_ERROR "velmaro-inspect did not import its MIDI file as staff notation: ${notationResult}")
endif()
execute_process(COMMAND ${INSPECT} ${WORK}/section1.mid --grand-staff H
                OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE refused)
if(NOT refused EQUAL 2)
    message(FATAL_ERROR "velmaro-inspect took a split note it does not know: ${refused}")
endif()
