# quentara_subsystem(NAME <name> LOGIC_LIBS <libs...> UI_LIBS <libs...>)
#
# Builds the two static libraries of a subsystem folder: <name> from the files directly in it
# (never Qt Widgets, so that a widget include in logic code fails to compile) and <name>_ui from
# its ui/ folder. Either is skipped while its folder holds no source yet; such a library may be
# named in a link list and is left out of it. Any other name that is no target stops the
# configuration, so that a misspelt library cannot go unnoticed.
function(quentara_subsystem)
    cmake_parse_arguments(ARG "" "NAME" "LOGIC_LIBS;UI_LIBS" ${ARGN})
    get_property(empty_libraries GLOBAL PROPERTY QUENTARA_EMPTY_LIBRARIES)
    foreach(list_name LOGIC_LIBS UI_LIBS)
        set(kept "")
        foreach(lib ${ARG_${list_name}})
            if(TARGET ${lib} OR lib MATCHES "::")
                list(APPEND kept ${lib})
            elseif(NOT lib IN_LIST empty_libraries)
                message(FATAL_ERROR "Subsystem ${ARG_NAME} links ${lib}, which is no library of the project")
            endif()
        endforeach()
        set(ARG_${list_name} ${kept})
    endforeach()
    file(GLOB logic_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    file(GLOB ui_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.qrc)
    if(logic_sources)
        add_library(${ARG_NAME} STATIC ${logic_sources})
        target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${ARG_NAME} PUBLIC Qt6::Core ${ARG_LOGIC_LIBS})
    else()
        set_property(GLOBAL APPEND PROPERTY QUENTARA_EMPTY_LIBRARIES ${ARG_NAME})
    endif()
    if(ui_sources)
        add_library(${ARG_NAME}_ui STATIC ${ui_sources})
        target_include_directories(${ARG_NAME}_ui PUBLIC ${CMAKE_SOURCE_DIR}/src)
        if(logic_sources)
            target_link_libraries(${ARG_NAME}_ui PUBLIC ${ARG_NAME})
        endif()
        target_link_libraries(${ARG_NAME}_ui PUBLIC Qt6::Widgets ${ARG_UI_LIBS})
    else()
        set_property(GLOBAL APPEND PROPERTY QUENTARA_EMPTY_LIBRARIES ${ARG_NAME}_ui)
    endif()
endfunction()
