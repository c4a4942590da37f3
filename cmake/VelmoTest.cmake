# velmo_test(NAME <folder>_<what> SOURCES <files...> [LIBS <targets...>] [TIMEOUT <seconds>])
#
# One Qt Test executable and its ctest entry of the same name. The name starts
# with the name of the test folder it is declared in, so `ctest -R <folder>_`
# runs one subsystem's tests. Every test runs on the offscreen platform with
# the software renderer, whether it shows QML or not.
set(VELMO_TEST_TIMEOUT 120 CACHE STRING "Seconds a single test may run before ctest stops it")

function(velmo_test)
    cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    if(T_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "velmo_test: unknown arguments ${T_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT T_NAME OR NOT T_SOURCES)
        message(FATAL_ERROR "velmo_test: NAME and SOURCES are required")
    endif()
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    if(NOT T_NAME MATCHES "^${folder}_[a-z0-9_]+$")
        message(FATAL_ERROR "velmo_test: test '${T_NAME}' in tests/${folder} must be named ${folder}_<what>")
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT ${VELMO_TEST_TIMEOUT})
    endif()
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE Qt6::Test ${T_LIBS})
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software")
endfunction()
