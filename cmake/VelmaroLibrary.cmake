# One static library per source folder; every .cpp and .h of the folder belongs to it, and with
# ROOMS also those of its subfolders (its rooms), so adding a file needs no edit here.
function(velmaro_library name folder)
    cmake_parse_arguments(ARG "ROOMS" "" "PUBLIC_LIBS" ${ARGN})
    if(ARG_ROOMS)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    else()
        file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    endif()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARG_PUBLIC_LIBS})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS})
endfunction()

# One GoogleTest executable per test folder with its rooms, run by CTest headless.
function(velmaro_test_folder folder)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp
                                                ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
    if(NOT sources)
        return()
    endif()
    set(exe test_${folder})
    add_executable(${exe} ${sources})
    target_include_directories(${exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${exe} PRIVATE ${ARG_LIBS} velmaro_testsupport GTest::gtest GTest::gmock)
    target_compile_definitions(${exe} PRIVATE
        VELMARO_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
        VELMARO_TEST_OUTPUT="${CMAKE_BINARY_DIR}/test-artefacts")
    add_test(NAME ${folder} COMMAND ${exe})
    set_tests_properties(${folder} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
