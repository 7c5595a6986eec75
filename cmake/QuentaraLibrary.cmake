# quentara_subsystem(NAME <name> LOGIC_LIBS <libs...> UI_LIBS <libs...>)
#
# Builds the two static libraries of a subsystem folder: <name> from the files directly in it
# (never Qt Widgets, so that a widget include in logic code fails to compile) and <name>_ui from
# its ui/ folder. Either is skipped while its folder holds no source yet; such a library may be
# named in a link list and is left out of it. Any other name that is no target stops the
# configuration, so that a misspelt library cannot go unnoticed.
#
# Each library shows only its own headers, under their paths in src/ (quentara_expose_headers), so
# that a file can include the headers of its own library and of the libraries its target links,
# and no others.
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
        quentara_expose_headers(${ARG_NAME} ${CMAKE_CURRENT_SOURCE_DIR} ${logic_sources})
        target_link_libraries(${ARG_NAME} PUBLIC Qt6::Core ${ARG_LOGIC_LIBS})
    else()
        set_property(GLOBAL APPEND PROPERTY QUENTARA_EMPTY_LIBRARIES ${ARG_NAME})
    endif()
    if(ui_sources)
        add_library(${ARG_NAME}_ui STATIC ${ui_sources})
        quentara_expose_headers(${ARG_NAME}_ui ${CMAKE_CURRENT_SOURCE_DIR}/ui ${ui_sources})
        if(logic_sources)
            target_link_libraries(${ARG_NAME}_ui PUBLIC ${ARG_NAME})
        endif()
        target_link_libraries(${ARG_NAME}_ui PUBLIC Qt6::Widgets ${ARG_UI_LIBS})
    else()
        set_property(GLOBAL APPEND PROPERTY QUENTARA_EMPTY_LIBRARIES ${ARG_NAME}_ui)
    endif()
endfunction()

# quentara_expose_headers(<library> <folder> <sources...>)
#
# Makes ${CMAKE_BINARY_DIR}/include/<library>/<folder relative to src>/ hold a symbolic link to each
# header among the sources (those directly in the folder) and makes it the library's public include
# folder: "results/RankingModel.h" is found by the targets that link results, and by no others. A
# header's siblings are beside its link, so that "Sibling.h" is found from either place. The folder
# is made anew at each configuration (the sources' globs bring one about when a header comes or
# goes), so that it holds no link to a header that is gone.
function(quentara_expose_headers library folder)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR}/src ${folder})
    if(relative MATCHES "^\\.\\.")
        message(FATAL_ERROR "Library ${library} is built from ${folder}, which is outside src/")
    endif()
    set(root ${CMAKE_BINARY_DIR}/include/${library})
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/${relative})
    foreach(source ${ARGN})
        if(source MATCHES "\\.h$")
            get_filename_component(name ${source} NAME)
            file(CREATE_LINK ${source} ${root}/${relative}/${name} SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${library} PUBLIC ${root})
endfunction()

# quentara_plugin(NAME <name> SOURCES <files...> LIBS <libs...> HEADERS_OF <libraries...>)
#
# Builds one of the program's plug-ins, libquentara_<name>.so in the program folder's plugins/
# (PluginLibrary loads it from there, or from the installed plug-in folder). A plug-in links the
# Qt modules that the program itself does without (LIBS), and sees the headers of the program's
# libraries named after HEADERS_OF without linking them: the program's libraries are static and
# would be copied into it, twice over. Its interface headers therefore hold pure virtual functions
# only. The program depends on every plug-in, so building the program builds them.
function(quentara_plugin)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS;HEADERS_OF" ${ARGN})
    set(target quentara_${ARG_NAME})
    add_library(${target} MODULE ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE Qt6::Core ${ARG_LIBS})
    foreach(library ${ARG_HEADERS_OF})
        target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${library},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()
    set_target_properties(${target} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${QUENTARA_PROGRAM_DIR}/plugins)
    install(TARGETS ${target} LIBRARY DESTINATION ${QUENTARA_INSTALL_PLUGINDIR})
    if(NOT TARGET quentara_plugins)
        add_custom_target(quentara_plugins)
    endif()
    add_dependencies(quentara_plugins ${target})
endfunction()
