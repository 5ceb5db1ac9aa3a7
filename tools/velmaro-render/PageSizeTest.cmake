# Draws a page of DOCUMENT (a page of landscape paper) into WORK with velmaro-render --page: the
# picture has the size given with --size, else that of a landscape page, 1200 x 900, with the
# full-page view's window fitted once its scroll bars are gone.
file(MAKE_DIRECTORY ${WORK})

# The width and height of a PNG file, from its header.
function(png_size png result)
    file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING ${header} 0 8 width)
    string(SUBSTRING ${header} 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    set(${result} "${width}x${height}" PARENT_SCOPE)
endfunction()

foreach(case "pavana-page-8.png;;1200x900" "pavana-page-8-small.png;--size;640x480")
    list(GET case 0 picture)
    list(GET case 1 sizeSwitch)
    list(GET case 2 expected)
    set(sizeArguments "")
    if(sizeSwitch)
        set(sizeArguments ${sizeSwitch} ${expected})
    endif()
    execute_process(COMMAND ${RENDER} ${DOCUMENT} --page 8 ${sizeArguments} --out ${WORK}/${picture}
                    RESULT_VARIABLE drawn)
    if(NOT drawn EQUAL 0)
        message(FATAL_ERROR "velmaro-render --page 8 ${sizeArguments} failed: ${drawn}")
    endif()
    png_size(${WORK}/${picture} size)
    if(NOT size STREQUAL expected)
        message(FATAL_ERROR "${picture} is ${size}, not ${expected}")
    endif()
endforeach()
