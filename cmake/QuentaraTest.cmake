# quentara_add_test(NAME <name> SOURCES <files...> LIBS <libs...>)
#
# One Qt Test program per subject, registered with CTest. Every test runs with the offscreen
# platform, a fixed locale and a fresh temporary program folder in QUENTARA_TEST_DIR.
function(quentara_add_test)
    cmake_parse_arguments(ARG "" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE Qt6::Test testmock ${ARG_LIBS})
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    set(test_dir ${CMAKE_BINARY_DIR}/testdirs/${ARG_NAME})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    set_tests_properties(${ARG_NAME} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;TZ=Europe/Zurich;QUENTARA_TEST_DIR=${test_dir};QUENTARA_SOURCE_DIR=${CMAKE_SOURCE_DIR};QUENTARA_PROGRAM_DIR=${QUENTARA_PROGRAM_DIR}"
        LABELS "${ARG_LABELS}")
endfunction()

# Every tst_*.cpp directly in the calling folder becomes its own test program.
function(quentara_add_tests_in_folder)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB test_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(test_file ${test_files})
        get_filename_component(test_name ${test_file} NAME_WE)
        quentara_add_test(NAME ${test_name} SOURCES ${test_file} LIBS ${ARG_LIBS})
    endforeach()
endfunction()
