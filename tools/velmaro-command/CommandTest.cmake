# Runs velmaro-command on DOCUMENT in WORK and checks what it printed and saved, reading the saved
# documents back with velmaro-inspect.
file(MAKE_DIRECTORY ${WORK})

# Runs velmaro-command with the arguments after the expected exit code; the output in `printed`.
function(run_command expected)
    execute_process(COMMAND ${COMMAND} ${DOCUMENT} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err
                    RESULT_VARIABLE code)
    if(NOT code EQUAL expected)
        message(FATAL_ERROR "velmaro-command ${ARGN}: exit ${code}, not ${expected}\n${out}${err}")
    endif()
    set(printed "${out}" PARENT_SCOPE)
endfunction()

# The JSON that velmaro-inspect prints of a document, in `json`.
function(inspect path)
    execute_process(COMMAND ${INSPECT} ${path} OUTPUT_VARIABLE out RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "velmaro-inspect ${path} failed: ${code}")
    endif()
    set(json "${out}" PARENT_SCOPE)
endfunction()

function(expect_equal what actual wanted)
    if(NOT "${actual}" STREQUAL "${wanted}")
        message(FATAL_ERROR "${what}: ${actual}, not ${wanted}")
    endif()
endfunction()

inspect(${DOCUMENT})
set(original "${json}")
string(JSON bars LENGTH "${original}" sections 0 staves 0 layers 0)

# Insert New Measure, undone and done again; Printer Setup answered with the paper turned.
run_command(0 --caret 1,1,1,3 --run 32769 --run 57643 --run 57644 --dialog printer-setup=orientation:landscape
            --run 57606 --out ${WORK}/inserted-measure.qv3)
inspect(${WORK}/inserted-measure.qv3)
string(JSON measures LENGTH "${json}" sections 0 staves 0 layers 0)
math(EXPR wanted "${bars} + 1")
expect_equal("measures after Insert New Measure" ${measures} ${wanted})
string(JSON orientation GET "${json}" header orientation)
expect_equal("orientation after Printer Setup" ${orientation} 1)

# Typing on the lute: a new chord beyond the first measure's column, its fret typed over, and
# Enter at the last measure appending one; on the voice a quarter note beyond the measure.
run_command(0 --caret 1,1,2,3 --type "ac\\n" --out ${WORK}/typed.qv3)
inspect(${WORK}/typed.qv3)
string(JSON measures LENGTH "${json}" sections 0 staves 0 layers 0)
expect_equal("measures after Enter" ${measures} ${wanted})
string(JSON chord GET "${json}" sections 0 staves 0 layers 0 0 columns 1)
string(SUBSTRING "${chord}" 4 2 fret)
expect_equal("the first course of the typed chord" ${fret} 32)
run_command(0 --caret 2,1,2,5 --type 4 --out ${WORK}/note.qv3)
inspect(${WORK}/note.qv3)
string(JSON note GET "${json}" sections 0 staves 1 layers 0 0 columns 1)
string(SUBSTRING "${note}" 0 2 sign)
expect_equal("the rhythm sign of the typed note" ${sign} 34)

# Verify Measure Length tells what it found (or asks about a meter, answered 3/4) and changes no
# measure.
run_command(0 --dialog verification-meter=3/4 --answer yes --run 32835 --out ${WORK}/verified.qv3)
if(NOT printed MATCHES "message: [^\n]+ -> [a-z]+\n")
    message(FATAL_ERROR "Verify Measure Length printed no message:\n${printed}")
endif()
inspect(${WORK}/verified.qv3)
string(JSON measures LENGTH "${json}" sections 0 staves 0 layers 0)
expect_equal("measures after Verify Measure Length" ${measures} ${bars})

# Insert File answered with a file that cannot be read: the reader's message is printed and
# answered, and the document keeps its sections.
run_command(0 --dialog insert-files=${WORK}/missing.qv3 --answer ok --run 32902 --out ${WORK}/inserted.qv3)
if(NOT printed MATCHES "message: [^\n]+ -> ok\n")
    message(FATAL_ERROR "no message printed for the missing file:\n${printed}")
endif()
inspect(${WORK}/inserted.qv3)
string(JSON sections LENGTH "${json}" sections)
expect_equal("sections after a failed Insert File" ${sections} 1)

# The option sheets F5 to F8 answered with OK on the values they show leave the document as a
# plain save leaves it.
run_command(0 --out ${WORK}/saved.qv3)
inspect(${WORK}/saved.qv3)
set(saved "${json}")
run_command(0 --dialog section-options=ok --run 32825 --dialog page-layout-options=ok --run 32795
            --dialog notation-styles=ok --run 32984 --dialog fonts=ok --run 32983 --out ${WORK}/options.qv3)
inspect(${WORK}/options.qv3)
string(JSON unchanged EQUAL "${saved}" "${json}")
if(NOT unchanged)
    message(FATAL_ERROR "the option sheets answered OK changed the document")
endif()

# A blank column inserted on the lute and taken away again when Go To End lays its measure out
# takes its undo step with it: the document is the one saved at once, and Undo has nothing left
# to take back.
run_command(0 --caret 2,1,2,5 --run 32813 --run 32804 --out ${WORK}/blank-column.qv3)
inspect(${WORK}/blank-column.qv3)
string(JSON unchanged EQUAL "${saved}" "${json}")
if(NOT unchanged)
    message(FATAL_ERROR "a blank column laid out again changed the document")
endif()
run_command(3 --caret 2,1,2,5 --run 32813 --run 32804 --run 57643 --out ${WORK}/blank-column-undone.qv3)

# A disabled command (Split Measure at the first column) stops the run before anything is saved;
# so does a caret outside the section.
file(REMOVE ${WORK}/refused.qv3)
run_command(3 --caret 1,1,1,3 --run 32797 --out ${WORK}/refused.qv3)
math(EXPR outside "${bars} + 1")
run_command(2 --caret 1,${outside},1,3 --out ${WORK}/refused.qv3)
if(EXISTS ${WORK}/refused.qv3)
    message(FATAL_ERROR "a refused run saved the document")
endif()

# Tablature to Mensural on the lute, through the program's MIDI import: a staff-notation staff
# after the last.
run_command(0 --caret 1,1,1,1 --dialog transcription-options=polyphonic:0 --run 32976 --out ${WORK}/transcribed.qv3)
inspect(${WORK}/transcribed.qv3)
string(JSON staves LENGTH "${json}" sections 0 staves)
string(JSON stavesBefore LENGTH "${original}" sections 0 staves)
math(EXPR wanted "${stavesBefore} + 1")
expect_equal("staves after Tablature to Mensural" ${staves} ${wanted})
